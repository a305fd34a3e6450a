// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveRows.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "PanelControls.h"
#include "PanelFrames.h"
#include "controls/ImageButton.h"
#include "sprites/SpriteSet.h"

namespace rondelo {

namespace {

const QColor HighlightBackground(163, 209, 166);
constexpr int RowMargin = 4;  // each side of a name cut to its row

}  // namespace

SaveRows::SaveRows(PanelFrames& frames, RowHandler clicked, RowHandler doubleClicked)
    : frames_(frames),
      clicked_(std::move(clicked)),
      doubleClicked_(std::move(doubleClicked)),
      OSUp(frames.All().Get<ImageButton>(PanelControl::OSUp)),
      OSDown(frames.All().Get<ImageButton>(PanelControl::OSDown)) {
    for (int i = 0; i < RowCount; ++i) {
        QLabel* row = frames.All().Get<QLabel>(
            static_cast<PanelControl>(static_cast<int>(PanelControl::OS1) + i));
        row->installEventFilter(this);
        SetLook(row, false);
        OS_[i] = row;
    }
    connect(OSUp, &ImageButton::mouseDown, this, &SaveRows::OSUpMouseDown);
    connect(OSUp, &ImageButton::mouseUp, this, &SaveRows::OSUpMouseUp);
    connect(OSDown, &ImageButton::mouseDown, this, &SaveRows::OSDownMouseDown);
    connect(OSDown, &ImageButton::mouseUp, this, &SaveRows::OSDownMouseUp);
}

void SaveRows::Open(std::vector<QString> names, int rowsInUse) {
    SaveNames = std::move(names);
    rowsInUse_ = rowsInUse;
    upTag_ = 1;
    OSUp->setAccessibleName(frames_.Text(TextId::ScrollUp));
    OSDown->setAccessibleName(frames_.Text(TextId::ScrollDown));
    SetArrow(OSUp, ArrowState::Grey);
    OSUp->show();
    SetArrow(OSDown, NameCount() > rowsInUse ? ArrowState::Normal : ArrowState::Grey);
    OSDown->move(OSUp->x(), OS_[rowsInUse - 1]->y());
    OSDown->show();
    FillSaveRows();
    for (int i = 0; i < rowsInUse; ++i) OS_[i]->show();
}

void SaveRows::Close() {
    releaseEndsDoubleClick_ = false;
    OSUp->hide();
    OSDown->hide();
    for (QLabel* row : OS_) row->hide();
    SaveNames.clear();
}

void SaveRows::SetArrowsEnabled(bool enabled) {
    OSUp->setEnabled(enabled);
    OSDown->setEnabled(enabled);
}

// A name wider than its row ends in an ellipsis; NameOf keeps it whole.
void SaveRows::FillSaveRows() {
    for (int i = 0; i < rowsInUse_; ++i) {
        QLabel* row = OS_[i];
        const QString name = NameOf(row);
        row->setText(QFontMetrics(row->font())
                         .elidedText(name, Qt::ElideRight, row->width() - 2 * RowMargin));
        row->setAccessibleName(name);  // whole, as a cut one would be read with its ellipsis
    }
}

QString SaveRows::NameOf(const QLabel* row) const {
    const auto index = std::ranges::find(OS_, row) - OS_.begin();
    const auto name = static_cast<size_t>(upTag_ - 1 + index);  // upTag_ counts from 1
    return index < rowsInUse_ && name < SaveNames.size() ? SaveNames[name] : QString();
}

void SaveRows::SetNormalLook(QLabel* row) {
    SetLook(row, false);
}

void SaveRows::SetLook(QLabel* row, bool highlighted) {
    QPalette palette = row->palette();
    palette.setColor(QPalette::Window, highlighted ? HighlightBackground : QColor(Qt::lightGray));
    palette.setColor(QPalette::WindowText, highlighted ? Qt::blue : Qt::black);
    row->setPalette(palette);
    QFont font = row->font();
    font.setItalic(highlighted);
    row->setFont(font);
}

// Rows without a name and rows under the small frame stay as they are.
void SaveRows::OSColor(QLabel* row, bool entered) {
    if (!row->text().isEmpty() && frames_.Controls().okno2->isHidden()) SetLook(row, entered);
}

// Qt follows a double click with one more release; it ends the double click, it is no click.
// That release never comes when the double click hid the row (a game loaded), so each new press
// forgets the double click: a later click on a row always counts.
bool SaveRows::eventFilter(QObject* watched, QEvent* event) {
    auto* row = static_cast<QLabel*>(watched);
    const auto leftButton = [event] {
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    };
    switch (event->type()) {
        case QEvent::Enter:
            OSColor(row, true);
            break;
        case QEvent::Leave:
            OSColor(row, false);
            break;
        case QEvent::MouseButtonPress:
            if (leftButton()) releaseEndsDoubleClick_ = false;
            break;
        case QEvent::MouseButtonRelease:
            if (!leftButton() || std::exchange(releaseEndsDoubleClick_, false)) break;
            if (row->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                clicked_(row);
            break;
        case QEvent::MouseButtonDblClick:
            if (!leftButton()) break;
            releaseEndsDoubleClick_ = true;
            doubleClicked_(row);
            break;
        case QEvent::KeyPress:
            return KeyPressed(row, static_cast<QKeyEvent*>(event)->key());
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (!row->text().isEmpty()) SetLook(row, event->type() == QEvent::FocusIn);
            break;
        default:
            break;
    }
    return false;
}

// Space or Enter on a row from the keyboard picks it as a double click does.
bool SaveRows::KeyPressed(QLabel* row, int key) {
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        StepFrom(row, key == Qt::Key_Down ? 1 : -1);
        return true;
    }
    const bool picks = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!picks || row->text().isEmpty()) return false;
    clicked_(row);
    doubleClicked_(row);
    return true;
}

// Up and Down go from row to row; past the first or the last row in use the list scrolls as its
// arrows scroll it, and the row with the keyboard shows the next name.
void SaveRows::StepFrom(QLabel* row, int step) {
    const auto index = static_cast<int>(std::ranges::find(OS_, row) - OS_.begin()) + step;
    if (index >= 0 && index < rowsInUse_) {
        if (!OS_[index]->text().isEmpty()) OS_[index]->setFocus(Qt::OtherFocusReason);
    } else if (step > 0) {
        OSDownMouseDown();
        OSDownMouseUp();
    } else {
        OSUpMouseDown();
        OSUpMouseUp();
    }
}

void SaveRows::SetArrow(ImageButton* arrow, ArrowState state) {
    const ArrowDirection direction = arrow == OSUp ? ArrowDirection::Up : ArrowDirection::Down;
    arrow->setPicture(frames_.Sprites().Arrow(direction, state));
}

void SaveRows::OSUpMouseDown() {
    if (upTag_ > 1) SetArrow(OSUp, ArrowState::Pressed);
}

void SaveRows::OSUpMouseUp() {
    if (upTag_ > 1) {
        --upTag_;
        FillSaveRows();
        SetArrow(OSDown, ArrowState::Normal);
        if (upTag_ == 1) SetArrow(OSUp, ArrowState::Grey);
    }
    if (upTag_ > 1) SetArrow(OSUp, ArrowState::Normal);
}

void SaveRows::OSDownMouseDown() {
    if (NameCount() > DownTag()) SetArrow(OSDown, ArrowState::Pressed);
}

void SaveRows::OSDownMouseUp() {
    if (NameCount() > DownTag()) {
        if (upTag_ == 1) SetArrow(OSUp, ArrowState::Normal);
        ++upTag_;
        FillSaveRows();
        if (DownTag() == NameCount()) SetArrow(OSDown, ArrowState::Grey);
    }
    if (NameCount() > DownTag()) SetArrow(OSDown, ArrowState::Normal);
}

}  // namespace rondelo
