// The keys of the panels: Escape answers as the open panel's Cancel (or as its OK when OK is its
// only button), Enter in a name box as the panel's OK.
#pragma once

#include <QObject>

class QLineEdit;

namespace rondelo {

class PanelManager;

class PanelKeys : public QObject {
public:
    explicit PanelKeys(PanelManager& panels) : panels_(panels) {}

    // Watches the window (Escape wherever the focus is) and the name boxes (Enter).
    void Watch(QWidget* window, QLineEdit* saveName, QLineEdit* newScoreEdit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Escape();
    bool Enter(QObject* watched);

    PanelManager& panels_;
    QLineEdit* saveName_ = nullptr;
    QLineEdit* newScoreEdit_ = nullptr;
};

}  // namespace rondelo
