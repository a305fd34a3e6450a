// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardPlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

#include "Toolbar.h"
#include "ToolbarKeys.h"
#include "Unit1.h"
#include "board/BoardView.h"
#include "controls/ImageButton.h"

namespace rondelo {

namespace {

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

KeyboardPlay::KeyboardPlay(TForm1& window, const Toolbar& toolbar, BoardView& board)
    : QObject(&window), window_(window), toolbar_(toolbar), board_(board) {
    for (const ToolbarKey& key : ToolbarKeys) AddShortcut(QKeySequence(key.keys), key.imageNumber);
    // The keyboard starts on the window, not on a button a stray Space would press.
    window_.setFocus();
    qApp->installEventFilter(this);
}

// A shortcut is a click on its button, so a disabled button (a panel is open) ignores it too.
void KeyboardPlay::AddShortcut(const QKeySequence& keys, int imageNumber) {
    auto* shortcut = new QShortcut(keys, &window_);
    ImageButton* button = toolbar_.Image(imageNumber);
    connect(shortcut, &QShortcut::activated, button, &ImageButton::click);
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!key && !press) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_) return false;
    ShowKeyboardFocus(key);
    if (type != QEvent::KeyPress) return false;
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    const bool ctrlOrAlt = keyEvent.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if ((keyEvent.key() == Qt::Key_Tab || keyEvent.key() == Qt::Key_Backtab) && !ctrlOrAlt) {
        window_.TabStep(keyEvent.key() == Qt::Key_Tab &&
                        !(keyEvent.modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (widget == &window_) return WindowKey(static_cast<const QKeyEvent&>(*event));
    // A control hidden or disabled as a panel came or went keeps no keys: they go to the window,
    // and so does the keyboard.
    if (!widget->isVisible() || !widget->isEnabled()) {
        window_.setFocus();
        QCoreApplication::sendEvent(&window_, event);
        return true;
    }
    return false;
}

void KeyboardPlay::ShowKeyboardFocus(bool shown) {
    if (window_.testAttribute(Qt::WA_KeyboardFocusChange) == shown) return;
    window_.setAttribute(Qt::WA_KeyboardFocusChange, shown);
    if (QWidget* focus = window_.focusWidget()) focus->update();
    board_.RefreshFocusFrame();
}

bool KeyboardPlay::WindowKey(const QKeyEvent& key) {
    const int code = key.key();
    // A held key clicks once.
    if (key.isAutoRepeat() && (code == Qt::Key_Escape || code == Qt::Key_Space || IsEnter(code)))
        return true;
    return BoardKey(code);
}

bool KeyboardPlay::BoardKey(int key) {
    if (!board_.isEnabled() || !board_.isVisible() || !board_.HandleKey(key)) return false;
    board_.setFocus(Qt::OtherFocusReason);  // the frame shows as it takes the keyboard
    return true;
}

}  // namespace rondelo
