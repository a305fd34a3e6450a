// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameEngine.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "BoardCells.h"

namespace rondelo {

namespace {

// Balls placed at the start of a game; later placements use BallsPerPlacement.
constexpr int FirstPlacement = 5;

// Goes through the timers in enum order, which is also the order of the indices of timers_ and
// SavedTimers.
void ForEachTimer(const std::function<void(Timer)>& action) {
    for (int t = 0; t < TimerCount; ++t) action(static_cast<Timer>(t));
}

}  // namespace

GameEngine::GameEngine(GameHost& host, std::unique_ptr<RandomSource> random)
    : host_(host), random_(random ? std::move(random) : MakeClockRandom()) {}

void GameEngine::NowaGra() {
    UndoAvailable_ = false;
    Game_.Board = {};
    // With SavedTimers cleared first, the Pauza(false) below restores no timer and mainly brings
    // the toolbar back.
    SavedTimers = {};
    Pauza(false);
    ForEachTimer([this](Timer t) { SetTimer(t, false); });
    SetPlanszaEnabled(true);
    host_.WyczyscPlansze();
    Game_.GameOver = false;
    SelX = SelY = TargetX = TargetY = -1;
    SetScore(0);
    Game_.ToPlace = FirstPlacement;
    Game_.NewHighScore = false;
    CheckList.assign(FirstPlacement, TBallCell{});
    Game_.LinesFound = false;
    AnimFrame = 1;
    if (!Game_.ShowNext) host_.NoNextShow();
    Losuj();
    SetTimer(Timer::PokazNowe, true);
    host_.Report(GameStarted{});
}

void GameEngine::Losuj() {
    random_->Reseed();
    const int colours = PlayedColorCount(Game_.ColorCount);
    // Slots are limited to 1..5 of Next: ToPlace 5 fills Next[1..5], ToPlace 3 only Next[1..3],
    // and NextDrawn carries just those.
    const int slots = std::clamp<int>(Game_.ToPlace, 0, static_cast<int>(Game_.Next.size()) - 1);
    // Uniform(0, colours - 1) + 1 gives 1..colours; with 7 colours, 0..6 becomes 1..7.
    for (int k = 1; k <= slots; ++k) Game_.Next[k] = random_->Uniform(0, colours - 1) + 1;
    host_.Report(NextDrawn{{Game_.Next.begin() + 1, Game_.Next.begin() + 1 + slots}});
}

bool GameEngine::BoardHasBalls() const {
    return HasBalls(Game_.Board);
}

void GameEngine::KoniecGry() {
    Game_.GameOver = true;
    SetPlanszaEnabled(false);
    UndoAvailable_ = false;
    // Only a score above the tenth entry counts; a score equal to it does not enter.
    const bool newHighScore = Game_.Score > host_.TenthHighScore();
    if (newHighScore) Game_.NewHighScore = true;
    Pauza(true);
    host_.Report(GameOver{Game_.Score, newHighScore});
    host_.PokazOkno(newHighScore ? psNewHighscore : psGameOver);
}

void GameEngine::Image2Click() {
    host_.GrajDzwiek(Sound::Klik);
    Pauza(true);
    // Asks first only when a running game has balls on its board; the pause above keeps the timers
    // stopped meanwhile.
    if (BoardHasBalls() && !Game_.GameOver) {
        host_.PokazOkno(psConfirmNewGame);
    } else {
        NowaGra();
    }
}

void GameEngine::Pauza(bool on) {
    if (on) {
        // Timers are saved before they are stopped; in the other order, every timer would be saved
        // as off.
        SavedTimers = timers_;
        ForEachTimer([this](Timer t) { SetTimer(t, false); });
        host_.SetToolbarEnabled(false);
        SetPlanszaEnabled(false);
        SettleTurn();
        return;
    }
    // After a game over the timers and the board stay off; only the toolbar comes back.
    if (!Game_.GameOver) {
        ForEachTimer([this](Timer t) { SetTimer(t, SavedTimers[static_cast<int>(t)]); });
        // A placement or roll that goes on brings balls back onto a board that may be empty
        // right now (the first ticks of a game, the only ball rolling); without this the board
        // would stay disabled for good.
        const bool turnGoesOn = std::ranges::any_of(SavedTimers, std::identity{});
        if (BoardHasBalls() || turnGoesOn) SetPlanszaEnabled(true);
    }
    host_.SetToolbarEnabled(true);
}

void GameEngine::SetPlanszaEnabled(bool enabled) {
    PlanszaEnabled_ = enabled;
    host_.SetBoardEnabled(enabled);
}

void GameEngine::SetScore(int32_t score) {
    // ScoreChanged comes only on a change, while the score is always shown: a new game begun from
    // score 0 shows 0 and tells nothing.
    const bool changed = score != Game_.Score;
    Game_.Score = score;
    host_.ShowScore(score);
    if (changed) host_.Report(ScoreChanged{score});
}

void GameEngine::SettleTurn() {
    // turnUnderWay_ makes TurnSettled come once per turn; Podskoki is not among these timers, so a
    // bouncing picked ball does not keep a turn open.
    if (!turnUnderWay_ || TurnAnimating()) return;
    turnUnderWay_ = false;
    host_.Report(TurnSettled{});
}

bool GameEngine::TurnAnimating() const {
    return TimerOn(Timer::PokazNowe) || TimerOn(Timer::Ruch) || TimerOn(Timer::PokazNastepne) ||
           TimerOn(Timer::UsunLinie);
}

void GameEngine::SetTimer(Timer timer, bool on) {
    bool& state = timers_[static_cast<int>(timer)];
    // Repeats return early, so TimerSwitched and turnUnderWay_ follow only real changes.
    if (state == on) return;
    state = on;
    if (on && timer != Timer::Podskoki) turnUnderWay_ = true;
    host_.TimerSwitched(timer, on);
}

void GameEngine::Tick(Timer timer) {
    // Ticks of a stopped timer are dropped; the SettleTurn after the handler lets the tick that
    // stops the last turn timer tell TurnSettled.
    if (!TimerOn(timer)) return;
    switch (timer) {
        case Timer::PokazNowe:
            PokazNoweTimer();
            break;
        case Timer::Podskoki:
            PodskokiTimer();
            break;
        case Timer::Ruch:
            RuchTimer();
            break;
        case Timer::UsunLinie:
            UsunLinieTimer();
            break;
        case Timer::PokazNastepne:
            PokazNastepneTimer();
            break;
    }
    SettleTurn();
}

}  // namespace rondelo
