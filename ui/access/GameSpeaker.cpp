// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSpeaker.h"

#include <QAccessible>
#include <QLabel>
#include <utility>

#include "AccessibleWindow.h"
#include "Announcer.h"
#include "SpokenTexts.h"
#include "board/PictureView.h"
#include "text/TextLookup.h"
#include "window/Unit1.h"

namespace rondelo {

namespace {

bool SameCell(const TBallCell& a, const TBallCell& b) {
    return a.X == b.X && a.Y == b.Y;
}

void Report(QAccessibleInterface* iface, QAccessible::Event type) {
    if (!iface) return;
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

GameSpeaker::GameSpeaker(TForm1& form) : QObject(&form), form_(form), last_(Look()) {
    connect(&form_, &TForm1::gameChanged, this, &GameSpeaker::Schedule);
    connect(&form_, &TForm1::moveRefused, this, [this] {
        refused_ = true;
        Schedule();
    });
    connect(&form_, &TForm1::moveUndone, this,
            [this] { Announce(Text(static_cast<int>(TextId::MoveUndone))); });
    connect(&form_, &TForm1::gameLoaded, this, [this](const QString& name) {
        Announce(FillIn(Text(static_cast<int>(TextId::GameLoaded)),
                        {name, QString::number(form_.Engine().Game().Score)}));
    });
}

GameSpeaker::Sight GameSpeaker::Look() const {
    const GameEngine& engine = form_.Engine();
    const TGra& game = engine.Game();
    return {.board = game.Board,
            .selection = engine.Selection(),
            .score = game.Score,
            .next = game.Next,
            .showNext = game.ShowNext,
            .placing = engine.TimerOn(Timer::PokazNowe),
            .rolling = engine.TimerOn(Timer::Ruch),
            .removing = engine.TimerOn(Timer::UsunLinie)};
}

// Many changes come in one step of the game; they are looked at once, after it.
void GameSpeaker::Schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &GameSpeaker::Refresh, Qt::QueuedConnection);
}

void GameSpeaker::Refresh() {
    scheduled_ = false;
    const Sight now = Look();
    ReportChangedCells(now);
    ReportScoreAndPreview(now);
    const TextTable& texts = form_.Texts();
    if (now.selection.X >= 0 && !SameCell(now.selection, last_.selection)) {
        const int colour = now.board[now.selection.X][now.selection.Y];
        Announce(CellName(texts, now.selection.X, now.selection.Y, colour, true));
    }
    FollowCells(now);
    if (removed_ > 0 && !now.removing) {
        turn_ << FillIn(Text(static_cast<int>(TextId::BallsRemoved)),
                        {QString::number(removed_), QString::number(now.score)});
        removed_ = 0;
    }
    if (!newBalls_.isEmpty() && !now.placing) {
        turn_ << FillIn(Text(static_cast<int>(TextId::NewBalls)), {newBalls_.join(u", ")});
        newBalls_.clear();
    }
    if (!turn_.isEmpty() && !form_.Engine().TurnAnimating()) {
        Announce(turn_.join(QStringLiteral(". ")));
        turn_.clear();
    }
    if (std::exchange(refused_, false)) Announce(Text(static_cast<int>(TextId::NoWay)));
    last_ = now;
}

// A picked ball that leaves its cell is rolling; the cell it fills next is where it arrived.
// Balls that appear while new ones are placed are new, balls that go while lines are removed
// are removed; anything else (a new game, an undo, a loaded game) is only reported cell by cell.
void GameSpeaker::FollowCells(const Sight& now) {
    const TBallCell picked = last_.selection;
    if (picked.X >= 0 && now.selection.X < 0 && now.rolling && now.board[picked.X][picked.Y] == 0)
        rollingFrom_ = TBallCell{picked.X, picked.Y, last_.board[picked.X][picked.Y]};
    const TextTable& texts = form_.Texts();
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            const int before = last_.board[x][y];
            const int after = now.board[x][y];
            if (before == 0 && after != 0) {
                if (rollingFrom_ && last_.rolling && rollingFrom_->Color == after) {
                    const QString ball =
                        ColourName(texts, after) + u' ' + Text(static_cast<int>(TextId::Ball));
                    turn_ << FillIn(
                        Text(static_cast<int>(TextId::BallMoved)),
                        {ball, CellPosition(rollingFrom_->X, rollingFrom_->Y), CellPosition(x, y)});
                    rollingFrom_.reset();
                } else if (last_.placing || now.placing) {
                    newBalls_ << CellPosition(x, y) + u' ' + ColourName(texts, after);
                }
            } else if (before != 0 && after == 0 && last_.removing) {
                ++removed_;
            }
        }
    }
}

void GameSpeaker::ReportChangedCells(const Sight& now) const {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form_.Plansza());
    if (!board) return;
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            const TBallCell cell{x, y, 0};
            const bool wasSelected = SameCell(last_.selection, cell);
            const bool selected = SameCell(now.selection, cell);
            if (last_.board[x][y] != now.board[x][y] || wasSelected != selected)
                Report(board->child(y * BoardSize + x), QAccessible::NameChanged);
        }
    }
}

void GameSpeaker::ReportScoreAndPreview(const Sight& now) const {
    if (now.score != last_.score) {
        if (QAccessibleInterface* score = QAccessible::queryAccessibleInterface(form_.Label(4))) {
            Report(score, QAccessible::NameChanged);
            QAccessibleValueChangeEvent value(score, now.score);
            QAccessible::updateAccessibility(&value);
        }
    }
    if (now.next == last_.next && now.showNext == last_.showNext) return;
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(form_.Nastepne());
    if (!preview) return;
    for (int i = 0; i < preview->childCount(); ++i)
        Report(preview->child(i), QAccessible::NameChanged);
}

void GameSpeaker::Announce(const QString& message) const {
    auto* window = dynamic_cast<AccessibleWindow*>(QAccessible::queryAccessibleInterface(&form_));
    if (window) window->Notification().Announce(message);
}

QString GameSpeaker::Text(int number) const {
    return TextAt(form_.Texts(), number);
}

}  // namespace rondelo
