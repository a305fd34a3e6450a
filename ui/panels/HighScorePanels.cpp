// SPDX-License-Identifier: GPL-3.0-or-later
#include "HighScorePanels.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "GameEngine.h"
#include "NameCharacterFilter.h"
#include "PanelGeometry.h"
#include "PanelWidgets.h"
#include "ScoreNames.h"
#include "app/UserAccount.h"
#include "controls/ImageButton.h"

namespace rondelo {

namespace geo = panel_geometry;

namespace {

constexpr int ColumnGap = 8;  // between the longest name and the widest points
const QString LineBreak = QStringLiteral("\r\n");
constexpr QColor MarkEdge(0, 0, 255);
constexpr QColor MarkFill(234, 234, 255);  // the name box's background
constexpr int MarkReach = 4;               // beyond the columns on each side

// A framed band one row high across both columns: its outline tells the row apart without its
// colour.
QImage RowMarkPicture(QSize size, qreal ratio) {
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(MarkEdge, 1));
    painter.setBrush(MarkFill);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5), 4,
                            4);
    return picture;
}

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
    const int rowHeight = QFontMetrics(listFont).lineSpacing();
    const QRect mark(geo::ScoreList.left() - MarkReach, geo::ScoreList.top() - 1,
                     geo::ScorePoints.right() + 1 + MarkReach - (geo::ScoreList.left() - MarkReach),
                     rowHeight + 2);
    NewScoreMark = MakeDecoration(w, "NewScoreMark", mark);
    NewScoreMark->setPicture(RowMarkPicture(mark.size(), w->devicePixelRatioF()), true);
    ScoreList = MakeLabel(w, "ScoreList", geo::ScoreList, listFont, Qt::AlignLeft | Qt::AlignTop);
    ScorePoints =
        MakeLabel(w, "ScorePoints", geo::ScorePoints, listFont, Qt::AlignRight | Qt::AlignTop);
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
    ShowScores();
    MarkNewRow(newRow_);
}

// The name typed last time is offered, chosen whole so that typing replaces it; the box shows
// what an empty name would become.
void HighScorePanels::OpenNameEntry() {
    frames_.Buttons().Show(frames_.Controls().NewScoreOK);
    frames_.OpenSmall(TextId::NewHighScoreCaption);
    frames_.ShowText(NewScoreText, TextId::NewHighScoreText);
    const QString offered = QString::fromStdString(files_.ScoreName());
    emptyNameIs_ = offered.isEmpty() ? QString::fromStdString(NameFromFile(LoginName())) : offered;
    NewScoreEdit->setText(offered);
    NewScoreEdit->setPlaceholderText(emptyNameIs_);
    NewScoreEdit->selectAll();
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
    newRow_ = -1;
    MarkNewRow(newRow_);
    ShowScores();
    frames_.Okno2P1klik();
    ReturnToList();
}

void HighScorePanels::DeleteCancelled() {
    frames_.Okno2P1klik();
    ReturnToList();
}

void HighScorePanels::NameEntered() {
    const QString typed = NewScoreEdit->text();
    const std::string name = (typed.isEmpty() ? emptyNameIs_ : typed).toStdString();
    newRow_ = files_.InsertScore(name, engine_.Game().Score);
    files_.KeepScoreName(name);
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
    newRow_ = -1;
    MarkNewRow(newRow_);
    deleteHint_.clear();
    SetDeleteHint(true);
}

// Assistive tools hear the marked row as the selected one.
void HighScorePanels::MarkNewRow(int row) {
    ScoreList->setProperty(MarkedRowProperty, row);
    if (row < 0) {
        NewScoreMark->hide();
        return;
    }
    NewScoreMark->move(NewScoreMark->x(), geo::ScoreList.top() - 1 +
                                              row * QFontMetrics(ScoreList->font()).lineSpacing());
    NewScoreMark->show();
}

// The hint of ScoreDelete follows the panels: the delete question takes it away.
void HighScorePanels::SetDeleteHint(bool on) {
    frames_.Controls().ScoreDelete->setToolTip(on ? deleteHint_ : QString());
    frames_.Controls().ScoreDelete->setAccessibleName(deleteHint_);
}

}  // namespace rondelo
