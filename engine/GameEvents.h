// SPDX-License-Identifier: GPL-3.0-or-later
// What happens in a game, told by the engine as it happens. The painting and the sounds come
// through the host's own calls; these events are for whoever follows the game as a story (the
// speech for assistive tools, the tests), so that nobody has to read the game back and compare
// it with how it looked before.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "Game.h"

namespace rondelo {

// The player picked a ball, which now bounces.
struct BallPicked {
    TBallCell Ball;      // its cell and colour
    TBallCell Previous;  // the ball picked before, which lies still again; X is -1 for none
    friend bool operator==(const BallPicked&, const BallPicked&) = default;
};

// No free path joins the picked ball and the chosen cell; nothing moves.
struct MoveRefused {
    TBallCell Ball;
    TBallCell Target;  // the free cell the player chose
    friend bool operator==(const MoveRefused&, const MoveRefused&) = default;
};

// The picked ball leaves its cell and rolls along Path: Path.front() the cell it left, Path.back()
// the cell it goes to, each with the ball's colour.
struct BallRolling {
    std::vector<TBallCell> Path;
    friend bool operator==(const BallRolling&, const BallRolling&) = default;
};

// The rolling ball has come to rest on its target.
struct BallMoved {
    TBallCell From;
    TBallCell To;
    friend bool operator==(const BallMoved&, const BallMoved&) = default;
};

// A new ball has come onto the board.
struct BallPlaced {
    TBallCell Ball;
    friend bool operator==(const BallPlaced&, const BallPlaced&) = default;
};

// The balls of completed lines are gone and scored. A ball that two checked balls share a line
// with is listed (and scored) once for each.
struct LinesRemoved {
    std::vector<TBallCell> Balls;
    int32_t Points = 0;
    int32_t Score = 0;  // the score with them
    friend bool operator==(const LinesRemoved&, const LinesRemoved&) = default;
};

// The score shown changed or was shown anew.
struct ScoreChanged {
    int32_t Score = 0;
    friend bool operator==(const ScoreChanged&, const ScoreChanged&) = default;
};

// The colours of the balls to come were drawn: Next[1] .. Next[Colours.size()].
struct NextDrawn {
    std::vector<int32_t> Colours;
    friend bool operator==(const NextDrawn&, const NextDrawn&) = default;
};

// Events after which the whole board, the score and the preview may differ.
struct GameStarted {
    friend bool operator==(const GameStarted&, const GameStarted&) = default;
};
struct MoveUndone {
    friend bool operator==(const MoveUndone&, const MoveUndone&) = default;
};
struct GameLoaded {
    std::string Name;  // the saved game's name, as the player knows it
    friend bool operator==(const GameLoaded&, const GameLoaded&) = default;
};
struct OptionsApplied {
    GameOptions Options;  // now in play
};

// The board is full. The panel that follows asks for a name when the score entered the table.
struct GameOver {
    int32_t Score = 0;
    bool NewHighScore = false;
    friend bool operator==(const GameOver&, const GameOver&) = default;
};

// Nothing of the turn moves any more: it has ended, or a pause has stopped it until it goes on.
struct TurnSettled {
    friend bool operator==(const TurnSettled&, const TurnSettled&) = default;
};

using GameEvent = std::variant<BallPicked, MoveRefused, BallRolling, BallMoved, BallPlaced,
                               LinesRemoved, ScoreChanged, NextDrawn, GameStarted, MoveUndone,
                               GameLoaded, OptionsApplied, GameOver, TurnSettled>;

class GameListener {
public:
    virtual void Heard(const GameEvent& event) = 0;

protected:
    ~GameListener() = default;
};

// Hands each event to the listeners that joined, in the order they joined. A listener leaves
// before it goes.
class GameEventStream {
public:
    void Join(GameListener& listener) { listeners_.push_back(&listener); }
    void Leave(GameListener& listener) { std::erase(listeners_, &listener); }
    void Tell(const GameEvent& event) const {
        for (GameListener* listener : listeners_) listener->Heard(event);
    }

private:
    std::vector<GameListener*> listeners_;
};

}  // namespace rondelo
