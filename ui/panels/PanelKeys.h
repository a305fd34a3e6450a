// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the panels: Escape answers as the open panel's Cancel (or as its OK when OK is its
// only button), Enter as its OK, in a name box and on a box or an arrow too. A focused button,
// link or saved-game row takes Enter itself.
#pragma once

#include <QObject>

class QLineEdit;

namespace rondelo {

class PanelManager;

class PanelKeys : public QObject {
public:
    explicit PanelKeys(PanelManager& panels) : panels_(panels) {}

    // Watches the window (the keys no control took) and the name boxes, which would otherwise
    // report Enter and pass it on as well.
    void Watch(QWidget* window, QLineEdit* saveName, QLineEdit* newScoreEdit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Answer(int key);

    PanelManager& panels_;
};

}  // namespace rondelo
