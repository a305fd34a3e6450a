// SPDX-License-Identifier: GPL-3.0-or-later
#include "HighScorePanels.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "GameEngine.h"
#include "NameCharacterFilter.h"
#include "PanelGeometry.h"
#include "PanelWidgets.h"
#include "ScoreNames.h"
#include "controls/ImageButton.h"
#include "controls/RowLabel.h"

namespace rondelo {

namespace geo = panel_geometry;

namespace {

constexpr int ColumnGap = 8;  // between the longest name and the widest points
constexpr int HighScoreRows = std::tuple_size_v<decltype(HighScoreTable::Rows)>;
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

// Rows above a new score have more points; one with as many lies below it.
int RowOfNewScore(const HighScoreTable& table, int32_t score) {
    const auto found = std::ranges::find(table.Rows, std::to_string(score), &HighScoreRow::Points);
    return found == table.Rows.end() ? 0 : static_cast<int>(found - table.Rows.begin());
}

}  // namespace

void HighScorePanels::BuildList() {
    QWidget* w = frames_.Window();
    const QFont listFont = ArialPixels(16, true, false);
    ScoreList = MakeRowLabel(w, "ScoreList", geo::ScoreList, listFont, HighScoreRows,
                             {.part = ControlPart::ScoreTable});
    // The list's table holds the points: assistive tools see no control of their own here.
    ScorePoints = MakeLabel(w, "ScorePoints", geo::ScorePoints, listFont,
                            Qt::AlignRight | Qt::AlignTop, {.part = ControlPart::Decoration});
}

void HighScorePanels::BuildNameText() {
    NewScoreText = MakeLabel(frames_.Window(), "NewScoreText", geo::NewScoreText,
                             ArialPixels(21, true, false), Qt::AlignCenter);
}

void HighScorePanels::BuildNameEdit() {
    NewScoreEdit = MakeEdit(frames_.Controls().okno2, "NewScoreEdit", geo::NewScoreEdit,
                            static_cast<int>(MaxScoreNameLength));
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
    ScoreList->show();
    ScorePoints->show();
    ShowScores();
    ScoreList->SetCurrentRow(std::exchange(listRow_, 0));
}

void HighScorePanels::OpenNameEntry() {
    frames_.Buttons().Show(frames_.Controls().NewScoreOK);
    frames_.OpenSmall(TextId::NewHighScoreCaption);
    frames_.ShowText(NewScoreText, TextId::NewHighScoreText);
    NewScoreEdit->setAccessibleName(NewScoreText->text());
    // The frame shows no score; a screen reader tells it with the caption as the box takes the
    // keyboard.
    frames_.Controls().okno2->setAccessibleDescription(frames_.Text(TextId::ScoreLabel) +
                                                       QStringLiteral(": ") +
                                                       QString::number(engine_.Game().Score));
    NewScoreEdit->show();
    NewScoreEdit->setFocus();
}

void HighScorePanels::ShowScores() {
    const HighScoreColumns columns = ShowHighScoresTexts(files_.Scores());
    const QString points = QString::fromStdString(columns.Points);
    ScoreList->setText(
        NamesBesidePoints(QString::fromStdString(columns.Names), points, ScoreList->font()));
    ScoreList->adjustSize();
    // The keyboard's row is framed across both columns.
    ScoreList->resize(geo::ScorePoints.right() + 1 + RowLabel::FrameMargin() - ScoreList->x(),
                      ScoreList->height());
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

// The list opens on the new row, so the player hears where the score went.
void HighScorePanels::NameEntered() {
    const int32_t score = engine_.Game().Score;
    files_.InsertScore(NewScoreEdit->text().toStdString(), score);
    listRow_ = RowOfNewScore(files_.Scores(), score);
    frames_.CloseNote();
    frames_.Controls().okno2->setAccessibleDescription({});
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
    deleteHint_.clear();
    SetDeleteHint(true);
}

// The hint of ScoreDelete follows the panels: the delete question takes it away.
void HighScorePanels::SetDeleteHint(bool on) {
    frames_.Controls().ScoreDelete->setToolTip(on ? deleteHint_ : QString());
    frames_.Controls().ScoreDelete->setAccessibleName(deleteHint_);
}

}  // namespace rondelo
