// SPDX-License-Identifier: GPL-3.0-or-later
#include "HighScorePanels.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "GameEngine.h"
#include "NameCharacterFilter.h"
#include "PanelGeometry.h"
#include "PanelWidgets.h"
#include "ScoreNames.h"
#include "controls/ImageButton.h"

namespace rondelo {

namespace geo = panel_geometry;

namespace {

constexpr int ColumnGap = 8;  // between the longest name and the widest points
const QString LineBreak = QStringLiteral("\r\n");

int WidestLine(const QStringList& lines, const QFontMetrics& metrics) {
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Each row of the names column ends in an ellipsis before it would reach its points.
QString NamesBesidePoints(const QString& names, const QString& points, const QFont& font) {
    const QFontMetrics metrics(font);
    const int room = geo::ScorePoints.right() + 1 - WidestLine(points.split(LineBreak), metrics) -
                     ColumnGap - geo::ScoreList.left();
    QStringList rows = names.split(LineBreak);
    for (QString& row : rows) row = metrics.elidedText(row, Qt::ElideRight, room);
    return rows.join(LineBreak);
}

}  // namespace

void HighScorePanels::BuildList() {
    QWidget* w = frames_.Window();
    const QFont listFont = ArialPixels(16, true, false);
    ScoreList = MakeLabel(w, "ScoreList", geo::ScoreList, listFont, Qt::AlignLeft | Qt::AlignTop);
    ScorePoints =
        MakeLabel(w, "ScorePoints", geo::ScorePoints, listFont, Qt::AlignRight | Qt::AlignTop);
    ScoresNotKept = MakeLabel(w, "ScoresNotKept", geo::ScoresNotKept, ArialPixels(13, true, false),
                              Qt::AlignCenter);
    ScoresNotKept->setWordWrap(true);
}

void HighScorePanels::BuildNameText() {
    NewScoreText = MakeLabel(frames_.Window(), "NewScoreText", geo::NewScoreText,
                             ArialPixels(21, true, false), Qt::AlignCenter);
}

void HighScorePanels::BuildNameEdit() {
    NewScoreEdit = MakeEdit(frames_.Window(), "NewScoreEdit", geo::NewScoreEdit,
                            static_cast<int>(MaxScoreNameLength));
    NewScoreEdit->setValidator(new NameCharacterFilter(NewScoreEdit));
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
    ScoreList->show();
    ScorePoints->show();
    // Said for as long as it lasts: the list then differs from the file, which stays as it was.
    if (files_.ScoresKeptUnread()) frames_.ShowText(ScoresNotKept, TextId::ScoresNotKeptLine);
    ShowScores();
}

void HighScorePanels::OpenNameEntry() {
    frames_.Buttons().Show(frames_.Controls().NewScoreOK);
    frames_.OpenSmall(TextId::NewHighScoreCaption);
    frames_.ShowText(NewScoreText, TextId::NewHighScoreText);
    NewScoreEdit->setAccessibleName(NewScoreText->text());
    NewScoreEdit->show();
    NewScoreEdit->setFocus();
}

void HighScorePanels::ShowScores() {
    const HighScoreColumns columns = ShowHighScoresTexts(files_.Scores());
    const QString points = QString::fromStdString(columns.Points);
    ScoreList->setText(
        NamesBesidePoints(QString::fromStdString(columns.Names), points, ScoreList->font()));
    ScoreList->adjustSize();
    ScorePoints->setText(points);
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
    ShowScores();
    frames_.Okno2P1klik();
    ReturnToList();
}

void HighScorePanels::DeleteCancelled() {
    frames_.Okno2P1klik();
    ReturnToList();
}

void HighScorePanels::NameEntered() {
    files_.InsertScore(NewScoreEdit->text().toStdString(), engine_.Game().Score);
    frames_.CloseNote();
    NewScoreText->hide();
    NewScoreEdit->hide();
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
    ScoreList->hide();
    ScorePoints->hide();
    ScoresNotKept->hide();
    deleteHint_.clear();
    SetDeleteHint(true);
}

// The hint of ScoreDelete follows the panels: the delete question takes it away.
void HighScorePanels::SetDeleteHint(bool on) {
    frames_.Controls().ScoreDelete->setToolTip(on ? deleteHint_ : QString());
    frames_.Controls().ScoreDelete->setAccessibleName(deleteHint_);
}

}  // namespace rondelo
