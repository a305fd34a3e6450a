// SPDX-License-Identifier: GPL-3.0-or-later
// Tells assistive tools what the game did, from the engine's events: the cells, the score and
// the preview that changed, and in words what a turn brought (the ball that moved, the lines
// removed, the new balls), once nothing of it moves any more, and the end of the game with its
// score.
#pragma once

#include <QObject>
#include <QStringList>

#include "GameEvents.h"

class QWidget;

namespace rondelo {

class GameView;

class GameSpeaker : public QObject, private GameListener {
    Q_OBJECT
public:
    // Follows the game of `view`, whose controls are the children of `window`.
    GameSpeaker(GameView& view, QWidget& window);
    ~GameSpeaker() override;

private:
    void Heard(const GameEvent& event) override;

    void Picked(const BallPicked& picked);
    void Moved(const BallMoved& moved);
    void Placed(const BallPlaced& placed);
    void Removed(const LinesRemoved& removed);
    void Loaded(const GameLoaded& loaded);
    void Ended(const GameOver& over);
    void Settled();
    void TakeNewBalls();

    void ReportCell(const TBallCell& cell) const;
    // The board and the preview, after a change of the whole game.
    void ReportWhole() const;
    void ReportBoard() const;
    void ReportScore() const;
    void ReportPreview() const;
    void Announce(const QString& message) const;

    GameView& view_;
    QWidget& window_;
    QStringList newBalls_;
    QStringList turn_;  // what the turn under way brought, spoken when it settles
};

}  // namespace rondelo
