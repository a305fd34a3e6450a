// The game from the keyboard: the toolbar's shortcuts, Enter and Escape for the open panel's OK
// and Cancel, the arrows for the board, and the focus frames, shown once a key is used.
#pragma once

#include <QObject>

#include "panels/PanelKeys.h"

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
    // Clicks the open panel's button for Enter or Escape; false when there is none to click.
    bool ClickPanelButton(ImageButton* PanelKeyButtons::*role);

    TForm1& window_;
    const Toolbar& toolbar_;
    BoardView& board_;
};

}  // namespace rondelo
