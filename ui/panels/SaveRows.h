// SPDX-License-Identifier: GPL-3.0-or-later
// The list of saved games in the load and save panels: the rows OS1..OS9 with their highlight,
// the arrows OSUp and OSDown that scroll it by one name a press, the wheel, and the keys that
// move the keyboard through the names.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <algorithm>
#include <array>
#include <vector>

#include "AssetNames.h"

namespace rondelo {

class ImageButton;
class PanelFrames;

// What the rows ask of the panel they lie in.
class SaveRowEvents {
public:
    virtual void SaveOSClick(QLabel* row) = 0;  // a left click on a row
    virtual void SaveLoad(QLabel* row) = 0;     // a left double click, or Enter or Space
    virtual void DeleteKey(QLabel* row) = 0;    // Delete on a row that shows a name
    // What the tooltip of a row with this (whole) name tells.
    virtual QString TipFor(const QString& name) const = 0;

protected:
    ~SaveRowEvents() = default;
};

class SaveRows : public QObject {
public:
    static constexpr int RowCount = 9;

    SaveRows(PanelFrames& frames, SaveRowEvents& events);

    // Shows `rowsInUse` rows from the first name on, with the arrows beside them.
    void Open(std::vector<QString> names, int rowsInUse);
    // Hides the rows and the arrows and forgets the names.
    void Close();
    void SetArrowsEnabled(bool enabled);
    void SetNormalLook(QLabel* row);
    // The whole name shown in a row (a long one shows cut); empty for a row without a name.
    QString NameOf(const QLabel* row) const;
    bool Empty() const { return SaveNames.empty(); }
    // Every name of the list, shown or not, while a panel is open.
    const std::vector<QString>& Names() const { return SaveNames; }
    // The position (from 0) of the name the first row shows.
    int FirstShown() const { return upTag_ - 1; }
    // The row that holds the keyboard, or else the one that held it last while the list was open
    // (a mouse click picks it in the load panel); null when none has.
    QLabel* Picked() const;
    // Takes `name` out of the list, which closes up in place; returns the row to put the keyboard
    // on: the picked row's place, or the last row with a name when the list has become shorter.
    QLabel* Remove(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int NameCount() const { return static_cast<int>(SaveNames.size()); }
    int DownTag() const { return upTag_ + rowsInUse_ - 1; }
    int LastUpTag() const { return std::max(1, NameCount() - rowsInUse_ + 1); }
    int IndexOf(const QLabel* row) const;
    void FillSaveRows();
    void ShowNames();  // the rows from upTag_ on, and the arrows as they can go
    void SetLook(QLabel* row, bool highlighted);
    // The pointer entering or leaving a row: a named row lights while no question covers it.
    void OSColor(QLabel* row, bool entered);
    bool RowEvent(QLabel* row, QEvent* event);
    bool KeyPressed(QLabel* row, int key);
    // Shows the names from number `first` (from 1) on, as far as there are names to show.
    void ScrollTo(int first);
    void Wheel(int delta);
    // Puts the keyboard on name `index` (from 0), scrolling as little as shows it.
    void MoveTo(int index);
    // The row holds the keyboard: it is the picked one, and a keyboard player reads its tooltip.
    void Pick(QLabel* row);
    void ShowArrows();
    void SetArrow(ImageButton* arrow, ArrowState state);
    void OSUpMouseDown();
    void OSUpMouseUp();
    void OSDownMouseDown();
    void OSDownMouseUp();

    PanelFrames& frames_;
    SaveRowEvents& events_;
    std::array<QLabel*, RowCount> OS_{};
    ImageButton* OSUp;
    ImageButton* OSDown;
    // The numbers (from 1) of the names in the first and the last row in use.
    int upTag_ = 1;
    int rowsInUse_ = RowCount;
    std::vector<QString> SaveNames;  // only while a panel is open
    QPointer<QLabel> picked_;
    int wheelRest_ = 0;  // a wheel turned by less than a notch so far
    bool releaseEndsDoubleClick_ = false;
};

}  // namespace rondelo
