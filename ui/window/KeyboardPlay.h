// SPDX-License-Identifier: GPL-3.0-or-later
// The game from the keyboard: the toolbar's shortcuts, the arrows, Space and Enter for the board,
// and the focus frames, shown once a key is used. The open panel answers Enter and Escape itself
// (PanelManager).
#pragma once

#include <QObject>

class QKeyEvent;
class QKeySequence;
class QWidget;

namespace rondelo {

class BoardView;
class TForm1;
class Toolbar;

class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    KeyboardPlay(TForm1& window, const Toolbar& toolbar, BoardView& board);

protected:
    // Sees every key and press of the application first: keys no control of the window takes
    // arrive here again, addressed to the window itself.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddShortcut(const QKeySequence& keys, int imageNumber);
    void ShowKeyboardFocus(bool shown);
    bool WindowKey(const QKeyEvent& key);
    bool BoardKey(int key);

    TForm1& window_;
    const Toolbar& toolbar_;
    BoardView& board_;
};

}  // namespace rondelo
