// SPDX-License-Identifier: GPL-3.0-or-later
// Tells assistive tools what the game did: the cells, the score and the preview that changed,
// and in words what a turn brought (the ball that moved, the lines removed, the new balls), once
// its animation has ended. It compares the game with how it last saw it, after each change the
// window reports.
#pragma once

#include <QObject>
#include <QStringList>
#include <array>
#include <optional>

#include "Game.h"

namespace rondelo {

class TForm1;

class GameSpeaker : public QObject {
    Q_OBJECT
public:
    explicit GameSpeaker(TForm1& form);

private:
    struct Sight {
        TBoard board{};
        TBallCell selection{-1, -1, 0};
        int32_t score = 0;
        std::array<int32_t, 6> next{};
        bool showNext = true;
        bool placing = false;
        bool rolling = false;
        bool removing = false;
    };

    Sight Look() const;
    void Schedule();
    void Refresh();
    void FollowCells(const Sight& now);
    void ReportChangedCells(const Sight& now) const;
    void ReportScoreAndPreview(const Sight& now) const;
    void Announce(const QString& message) const;
    QString Text(int number) const;

    TForm1& form_;
    Sight last_;
    bool scheduled_ = false;
    std::optional<TBallCell> rollingFrom_;  // the cell and colour of the ball under way
    QStringList newBalls_;
    int removed_ = 0;
    QStringList turn_;      // what the turn under way brought, spoken when it ends
    bool refused_ = false;  // the picked ball could not go where the player asked
};

}  // namespace rondelo
