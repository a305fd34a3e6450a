// SPDX-License-Identifier: GPL-3.0-or-later
#include "HighScorePanels.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "GameEngine.h"
#include "NameCharacterFilter.h"
#include "PanelControls.h"
#include "PanelFlow.h"
#include "PanelFrames.h"
#include "PlayerFiles.h"
#include "ScoreNames.h"
#include "app/UserAccount.h"
#include "controls/ImageButton.h"
#include "controls/RowLabel.h"

namespace rondelo {

namespace {

constexpr int ColumnGap = 8;  // between the longest name and the widest points
const QString LineBreak = QStringLiteral("\r\n");

int WidestLine(const QStringList& lines, const QFontMetrics& metrics) {
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Each row of the names column ends in an ellipsis before it would reach its points.
QString NamesBesidePoints(const QString& names, const QLabel& pointsColumn,
                          const QLabel& namesColumn) {
    const QFontMetrics metrics(namesColumn.font());
    const int room = pointsColumn.geometry().right() + 1 -
                     WidestLine(pointsColumn.text().split(LineBreak), metrics) - ColumnGap -
                     namesColumn.x();
    QStringList rows = names.split(LineBreak);
    for (QString& row : rows) row = metrics.elidedText(row, Qt::ElideRight, room);
    return rows.join(LineBreak);
}

}  // namespace

HighScorePanels::HighScorePanels(PanelFrames& frames, PanelFlow& flow, PlayerFiles& files,
                                 GameEngine& engine)
    : frames_(frames),
      flow_(flow),
      files_(files),
      engine_(engine),
      ScoreList(frames.All().Get<RowLabel>(PanelControl::ScoreList)),
      ScorePoints(frames.All().Get<QLabel>(PanelControl::ScorePoints)),
      ScoresNotKept(frames.All().Get<QLabel>(PanelControl::ScoresNotKept)),
      NewScoreText(frames.All().Get<QLabel>(PanelControl::NewScoreText)),
      NewScoreEdit(frames.All().Get<QLineEdit>(PanelControl::NewScoreEdit)) {
    NewScoreEdit->setMaxLength(static_cast<int>(MaxScoreNameLength));
    NewScoreEdit->setValidator(new NameCharacterFilter(NewScoreEdit));
    NewScoreText->setBuddy(NewScoreEdit);
}

void HighScorePanels::OpenDeleteQuestion() {
    frames_.OpenQuestion(TextId::Confirmation, TextId::DeleteScoresQuestion);
    frames_.SetLargeButtonsEnabled(false);
    SetDeleteHint(false);
}

void HighScorePanels::OpenList() {
    ScoreList->clear();
    ScorePoints->clear();
    frames_.OpenLarge(TextId::HighScoresCaption);
    frames_.ShowLargeButtons();
    deleteHint_ = frames_.Text(TextId::DeleteScoresHint);
    SetDeleteHint(true);
    frames_.All().Show(ControlGroup::ScoreList);
    // Said for as long as it lasts: the list then differs from the file, which stays as it was.
    if (files_.ScoresKeptUnread()) frames_.All().Show(PanelControl::ScoresNotKept);
    ShowScores();
    // A new score's row is marked, and the keyboard starts on it.
    ScoreList->SetMarkedRow(newRow_);
    ScoreList->SetCurrentRow(std::max(newRow_, 0));
}

// The name typed last time is offered, chosen whole so that typing replaces it; the box shows
// what an empty name would become.
void HighScorePanels::OpenNameEntry() {
    frames_.Buttons().Show(frames_.Controls().NewScoreOK);
    frames_.OpenSmall(TextId::NewHighScoreCaption);
    frames_.All().Show(ControlGroup::NameEntry);
    const QString offered = QString::fromStdString(files_.ScoreName());
    emptyNameIs_ = offered.isEmpty() ? QString::fromStdString(NameFromFile(LoginName())) : offered;
    NewScoreEdit->setText(offered);
    NewScoreEdit->setPlaceholderText(emptyNameIs_);
    NewScoreEdit->selectAll();
    NewScoreEdit->setAccessibleName(NewScoreText->text());
    // The frame shows no score; a screen reader tells it with the caption as the box takes the
    // keyboard.
    frames_.Controls().okno2->setAccessibleDescription(frames_.Text(TextId::ScoreLabel) +
                                                       QStringLiteral(": ") +
                                                       QString::number(engine_.Game().Score));
    NewScoreEdit->setFocus();
}

void HighScorePanels::ShowScores() {
    const HighScoreColumns columns = ShowHighScoresTexts(files_.Scores());
    ScorePoints->setText(QString::fromStdString(columns.Points));
    ScoreList->setText(
        NamesBesidePoints(QString::fromStdString(columns.Names), *ScorePoints, *ScoreList));
    ScoreList->adjustSize();
    // The keyboard's row is framed across both columns.
    ScoreList->resize(ScorePoints->geometry().right() + 1 + ScoreList->margin() - ScoreList->x(),
                      ScoreList->height());
}

void HighScorePanels::ListOk() {
    CloseList();
    if (engine_.Game().NewHighScore) {
        engine_.ClearNewHighScore();
        flow_.SetState(psGameOver);
        flow_.PokazOkno();
    } else {
        frames_.Resume();
    }
}

void HighScorePanels::DeleteAsked() {
    flow_.SetState(psConfirmDeleteScores);
    flow_.PokazOkno();
}

// Every change of the table is written at once, so the file never lags behind.
void HighScorePanels::DeleteConfirmed() {
    files_.ResetScores();
    newRow_ = -1;
    ScoreList->SetMarkedRow(newRow_);
    ShowScores();
    frames_.Okno2P1klik();
    ReturnToList();
}

void HighScorePanels::DeleteCancelled() {
    frames_.Okno2P1klik();
    ReturnToList();
}

// The list opens on the new row, so the player hears where the score went.
void HighScorePanels::NameEntered() {
    const QString typed = NewScoreEdit->text();
    const std::string name = (typed.isEmpty() ? emptyNameIs_ : typed).toStdString();
    newRow_ = files_.InsertScore(name, engine_.Game().Score);
    files_.KeepScoreName(name);
    frames_.CloseNote();
    frames_.Controls().okno2->setAccessibleDescription({});
    frames_.All().Hide(ControlGroup::NameEntry);
    flow_.SetState(psHighscores);
    flow_.PokazOkno();
}

void HighScorePanels::ReturnToList() {
    frames_.SetLargeButtonsEnabled(true);
    SetDeleteHint(true);
    flow_.SetState(psHighscores);
}

void HighScorePanels::CloseList() {
    frames_.HideLargeWithButtons();
    frames_.All().Hide(ControlGroup::ScoreList);
    ScoresNotKept->hide();
    newRow_ = -1;
    deleteHint_.clear();
    SetDeleteHint(true);
}

// The hint of ScoreDelete follows the panels: the delete question takes it away.
void HighScorePanels::SetDeleteHint(bool on) {
    frames_.Controls().ScoreDelete->setToolTip(on ? deleteHint_ : QString());
    frames_.Controls().ScoreDelete->setAccessibleName(deleteHint_);
}

}  // namespace rondelo
