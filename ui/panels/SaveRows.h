// SPDX-License-Identifier: GPL-3.0-or-later
// The list of saved games in the load and save panels: the rows OS1..OS9 with their highlight,
// and the arrows OSUp and OSDown that scroll it by one name a press.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "AssetNames.h"

class QLabel;

namespace rondelo {

class ImageButton;
class PanelFrames;

class SaveRows : public QObject {
public:
    static constexpr int RowCount = 9;
    using RowHandler = std::function<void(QLabel* row)>;

    // `clicked` and `doubleClicked` get the row under a left click and a left double click.
    SaveRows(PanelFrames& frames, RowHandler clicked, RowHandler doubleClicked);

    // Shows `rowsInUse` rows from the first name on, with the arrows beside them.
    void Open(std::vector<QString> names, int rowsInUse);
    // Hides the rows and the arrows and forgets the names.
    void Close();
    void SetArrowsEnabled(bool enabled);
    void SetNormalLook(QLabel* row);
    // The whole name shown in a row (a long one shows cut); empty for a row without a name.
    QString NameOf(const QLabel* row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int NameCount() const { return static_cast<int>(SaveNames.size()); }
    int DownTag() const { return upTag_ + rowsInUse_ - 1; }
    void FillSaveRows();
    void SetLook(QLabel* row, bool highlighted);
    // The pointer entering or leaving a row: a named row lights while no question covers it.
    void OSColor(QLabel* row, bool entered);
    bool KeyPressed(QLabel* row, int key);
    void StepFrom(QLabel* row, int step);
    void SetArrow(ImageButton* arrow, ArrowState state);
    void OSUpMouseDown();
    void OSUpMouseUp();
    void OSDownMouseDown();
    void OSDownMouseUp();

    PanelFrames& frames_;
    RowHandler clicked_;
    RowHandler doubleClicked_;
    std::array<QLabel*, RowCount> OS_{};
    ImageButton* OSUp;
    ImageButton* OSDown;
    // The numbers (from 1) of the names in the first and the last row in use.
    int upTag_ = 1;
    int rowsInUse_ = RowCount;
    std::vector<QString> SaveNames;  // only while a panel is open
    bool releaseEndsDoubleClick_ = false;
};

}  // namespace rondelo
