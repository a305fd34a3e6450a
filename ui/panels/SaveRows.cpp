// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveRows.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <utility>

#include "PanelControls.h"
#include "PanelFrames.h"
#include "controls/FocusFrame.h"
#include "controls/ImageButton.h"
#include "controls/TGraphicHintWindow.h"
#include "sprites/SpriteSet.h"

namespace rondelo {

namespace {

const QColor HighlightBackground(163, 209, 166);
constexpr int RowMargin = 4;  // each side of a name cut to its row
constexpr int WheelNotch = 120;

}  // namespace

SaveRows::SaveRows(PanelFrames& frames, SaveRowEvents& events)
    : frames_(frames),
      events_(events),
      OSUp(frames.All().Get<ImageButton>(PanelControl::OSUp)),
      OSDown(frames.All().Get<ImageButton>(PanelControl::OSDown)) {
    for (int i = 0; i < RowCount; ++i) {
        // OS1 .. OS9 follow each other among the panel controls.
        QLabel* row = frames.All().Get<QLabel>(
            static_cast<PanelControl>(static_cast<int>(PanelControl::OS1) + i));
        row->installEventFilter(this);
        SetLook(row, false);
        OS_[i] = row;
    }
    for (ImageButton* arrow : {OSUp, OSDown}) arrow->installEventFilter(this);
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
    OSUp->show();
    OSDown->move(OSUp->x(), OS_[rowsInUse - 1]->y());
    OSDown->show();
    ShowNames();
    for (int i = 0; i < rowsInUse; ++i) OS_[i]->show();
}

void SaveRows::Close() {
    releaseEndsDoubleClick_ = false;
    wheelRest_ = 0;
    picked_ = nullptr;
    OSUp->hide();
    OSDown->hide();
    for (QLabel* row : OS_) row->hide();
    SaveNames.clear();
}

void SaveRows::SetArrowsEnabled(bool enabled) {
    OSUp->setEnabled(enabled);
    OSDown->setEnabled(enabled);
}

// A name wider than its row ends in an ellipsis; NameOf keeps it whole, and so does the row's
// tooltip, which also tells when the game was saved and its score.
void SaveRows::FillSaveRows() {
    for (int i = 0; i < rowsInUse_; ++i) {
        QLabel* row = OS_[i];
        const QString name = NameOf(row);
        row->setText(QFontMetrics(row->font())
                         .elidedText(name, Qt::ElideRight, row->width() - 2 * RowMargin));
        row->setAccessibleName(name);  // whole, as a cut one would be read with its ellipsis
        row->setToolTip(name.isEmpty() ? QString() : events_.TipFor(name));
        if (name.isEmpty()) SetLook(row, false);
    }
}

int SaveRows::IndexOf(const QLabel* row) const {
    return static_cast<int>(std::ranges::find(OS_, row) - OS_.begin());
}

QString SaveRows::NameOf(const QLabel* row) const {
    const int index = IndexOf(row);
    const auto name = static_cast<size_t>(upTag_ - 1 + index);  // upTag_ counts from 1
    return index < rowsInUse_ && name < SaveNames.size() ? SaveNames[name] : QString();
}

QLabel* SaveRows::Picked() const {
    auto* focused = qobject_cast<QLabel*>(frames_.Window()->focusWidget());
    return focused && IndexOf(focused) < rowsInUse_ ? focused : picked_.data();
}

QLabel* SaveRows::Remove(const QString& name) {
    const auto found = std::ranges::find(SaveNames, name);
    if (found == SaveNames.end()) return nullptr;
    SaveNames.erase(found);
    const int place = Picked() ? IndexOf(Picked()) : 0;
    upTag_ = std::min(upTag_, LastUpTag());
    ShowNames();
    const int lastNamed = std::min(NameCount() - upTag_, rowsInUse_ - 1);
    return lastNamed < 0 ? nullptr : OS_[std::min(place, lastNamed)];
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

// The wheel over the rows or the arrows scrolls the list; the rows hear the pointer, the mouse
// and the keys.
bool SaveRows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        Wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    if (watched == OSUp || watched == OSDown) return false;
    return RowEvent(static_cast<QLabel*>(watched), event);
}

// Qt follows a double click with one more release; it ends the double click, it is no click.
// That release never comes when the double click hid the row (a game loaded), so each new press
// forgets the double click: a later click on a row always counts.
bool SaveRows::RowEvent(QLabel* row, QEvent* event) {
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
                events_.SaveOSClick(row);
            break;
        case QEvent::MouseButtonDblClick:
            if (!leftButton()) break;
            releaseEndsDoubleClick_ = true;
            events_.SaveLoad(row);
            break;
        case QEvent::KeyPress:
            return KeyPressed(row, static_cast<QKeyEvent*>(event)->key());
        case QEvent::FocusIn:
            Pick(row);
            break;
        default:
            break;
    }
    return false;
}

// Space or Enter on a row from the keyboard picks it as a double click does; the arrow keys, the
// page keys, Home and End move through the names.
bool SaveRows::KeyPressed(QLabel* row, int key) {
    if (row->text().isEmpty()) return false;
    const int index = upTag_ - 1 + IndexOf(row);
    switch (key) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            events_.SaveOSClick(row);
            events_.SaveLoad(row);
            return true;
        case Qt::Key_Delete:
            events_.DeleteKey(row);
            return true;
        case Qt::Key_Up:
            MoveTo(index - 1);
            return true;
        case Qt::Key_Down:
            MoveTo(index + 1);
            return true;
        case Qt::Key_PageUp:
            MoveTo(index - rowsInUse_);
            return true;
        case Qt::Key_PageDown:
            MoveTo(index + rowsInUse_);
            return true;
        case Qt::Key_Home:
            MoveTo(0);
            return true;
        case Qt::Key_End:
            MoveTo(NameCount() - 1);
            return true;
        default:
            return false;
    }
}

void SaveRows::ScrollTo(int first) {
    const int to = std::clamp(first, 1, LastUpTag());
    if (to == upTag_) {
        ShowArrows();  // a press at the end leaves its arrow grey
        return;
    }
    upTag_ = to;
    ShowNames();
}

void SaveRows::ShowNames() {
    FillSaveRows();
    ShowArrows();
}

// A notch of the wheel moves the list by one name, as a press on an arrow does; a question over
// the list, which disables the arrows, keeps it where it is.
void SaveRows::Wheel(int delta) {
    if (!OSUp->isEnabled()) return;
    wheelRest_ += delta;
    const int notches = wheelRest_ / WheelNotch;
    wheelRest_ %= WheelNotch;
    if (notches != 0) ScrollTo(upTag_ - notches);
}

void SaveRows::MoveTo(int index) {
    index = std::clamp(index, 0, NameCount() - 1);
    if (index < upTag_ - 1) ScrollTo(index + 1);
    if (index > DownTag() - 1) ScrollTo(index - rowsInUse_ + 2);
    QLabel* row = OS_[index - (upTag_ - 1)];
    if (row->hasFocus()) {
        Pick(row);  // the same row, scrolled to another name
    } else {
        row->setFocus(Qt::OtherFocusReason);
    }
}

// The tip opens beside the frame, level with the row, where it hides none of the names.
void SaveRows::Pick(QLabel* row) {
    picked_ = row;
    if (!KeyboardInUse(*row) || row->toolTip().isEmpty()) return;
    const QPoint beside =
        frames_.Window()->mapToGlobal(QPoint(frames_.Controls().Okno1->geometry().right() + 1,
                                             row->y() - TGraphicHintWindow::PointerHeight));
    QHelpEvent tip(QEvent::ToolTip, row->mapFromGlobal(beside), beside);
    QCoreApplication::sendEvent(row, &tip);
}

void SaveRows::ShowArrows() {
    SetArrow(OSUp, upTag_ > 1 ? ArrowState::Normal : ArrowState::Grey);
    SetArrow(OSDown, NameCount() > DownTag() ? ArrowState::Normal : ArrowState::Grey);
}

void SaveRows::SetArrow(ImageButton* arrow, ArrowState state) {
    const ArrowDirection direction = arrow == OSUp ? ArrowDirection::Up : ArrowDirection::Down;
    arrow->setPicture(frames_.Sprites().Arrow(direction, state));
}

void SaveRows::OSUpMouseDown() {
    if (upTag_ > 1) SetArrow(OSUp, ArrowState::Pressed);
}

void SaveRows::OSUpMouseUp() {
    ScrollTo(upTag_ - 1);
}

void SaveRows::OSDownMouseDown() {
    if (NameCount() > DownTag()) SetArrow(OSDown, ArrowState::Pressed);
}

void SaveRows::OSDownMouseUp() {
    ScrollTo(upTag_ + 1);
}

}  // namespace rondelo
