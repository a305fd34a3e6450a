// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSpeaker.h"

#include <QAccessible>
#include <QWidget>
#include <set>
#include <utility>

#include "AccessibleWindow.h"
#include "Announcer.h"
#include "GameView.h"
#include "SpokenTexts.h"
#include "board/BoardView.h"
#include "controls/ControlLinks.h"
#include "text/TextLookup.h"

namespace rondelo {

namespace {

// Merges the lambdas below into one visitor, so std::visit calls the handler whose parameter
// matches the event's alternative; the generic lambda takes every alternative that has no handler
// of its own.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Lets Overloaded{...} take its handler types from the lambdas it is given.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// A null interface is skipped, so callers may pass the result of a lookup without checking it.
void Report(QAccessibleInterface* iface, QAccessible::Event type) {
    if (!iface) return;
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

// The window's control that is `part`, or null.
QWidget* PartOf(const QWidget& window, ControlPart part) {
    // Only the window's direct children are searched, and the first whose links name `part` is
    // returned.
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (LinksOf(*control).part == part) return control;
    }
    return nullptr;
}

}  // namespace

// The speaker is parented to the window, so Qt deletes it with the window; it joins the event
// stream here and leaves in the destructor, so it is subscribed exactly as long as it exists.
GameSpeaker::GameSpeaker(GameView& view, QWidget& window)
    : QObject(&window), view_(view), window_(window) {
    view_.Events().Join(*this);
}

GameSpeaker::~GameSpeaker() {
    view_.Events().Leave(*this);
}

// Changes of cells, the score and the preview are reported as each event arrives, while the words
// of a turn are collected in turn_ and newBalls_ and spoken together by Settled.
void GameSpeaker::Heard(const GameEvent& event) {
    std::visit(Overloaded{
                   [this](const BallPicked& e) { Picked(e); },
                   [this](const MoveRefused&) { Announce(TextAt(view_.Texts(), TextId::NoWay)); },
                   [this](const BallRolling& e) { ReportCell(e.Path.front()); },
                   [this](const BallMoved& e) { Moved(e); },
                   [this](const BallPlaced& e) { Placed(e); },
                   [this](const LinesRemoved& e) { Removed(e); },
                   [this](const ScoreChanged&) { ReportScore(); },
                   [this](const NextDrawn&) { ReportPreview(); },
                   [this](const TurnSettled&) { Settled(); },
                   [this](const MoveUndone&) {
                       // An undo can change any cell and the preview, so all of them are reported,
                       // and the undo is spoken at once rather than waiting for a settle.
                       ReportWhole();
                       Announce(TextAt(view_.Texts(), TextId::MoveUndone));
                   },
                   [this](const GameLoaded& e) { Loaded(e); },
                   [this](const GameOver& e) { Ended(e); },
                   // A new game or new options: told cell by cell.
                   [this](const auto&) { ReportWhole(); },
               },
               event);
}

// Reports the newly picked cell and then speaks it with selected set, e.g. "C5, red ball,
// selected".
void GameSpeaker::Picked(const BallPicked& picked) {
    ReportCell(picked.Ball);
    // An X of -1 means no ball was picked before; otherwise the earlier cell is reported too, so
    // that it is read again without "selected".
    if (picked.Previous.X >= 0) ReportCell(picked.Previous);
    const TBallCell& ball = picked.Ball;
    Announce(CellName(view_.Texts(), ball.X, ball.Y, ball.Color, true));
}

void GameSpeaker::Moved(const BallMoved& moved) {
    ReportCell(moved.To);
    // The sentence is queued rather than spoken, so it joins any lines removed and new balls in
    // the single announcement that Settled makes.
    turn_ << FillIn(
        TextAt(view_.Texts(), TextId::BallMoved),
        {BallName(view_.Texts(), moved.To.Color), CellPosition(moved.From.X, moved.From.Y),
         CellPosition(moved.To.X, moved.To.Y)});
}

void GameSpeaker::Placed(const BallPlaced& placed) {
    const TBallCell& ball = placed.Ball;
    ReportCell(ball);
    // A ball at column 2, row 4, colour 2 adds "C5 red" to the list that TakeNewBalls speaks.
    newBalls_ << CellPosition(ball.X, ball.Y) + u' ' + ColourName(view_.Texts(), ball.Color);
}

// A ball in two lines is one ball to the player.
void GameSpeaker::Removed(const LinesRemoved& removed) {
    // Cells are counted as a set of coordinates: two lines of 5 that cross at one ball list 10
    // balls but give 9 cells.
    std::set<std::pair<int, int>> cells;
    for (const TBallCell& ball : removed.Balls) {
        // Colour 0 is passed because ReportCell reads only X and Y.
        ReportCell({ball.X, ball.Y, 0});
        cells.emplace(ball.X, ball.Y);
    }
    // Balls placed before the removal go into turn_ ahead of the removal sentence, so the words
    // follow the order of events.
    TakeNewBalls();
    turn_ << FillIn(TextAt(view_.Texts(), TextId::BallsRemoved),
                    {QString::number(cells.size()), QString::number(removed.Score)});
}

void GameSpeaker::Loaded(const GameLoaded& loaded) {
    ReportWhole();
    // The score is read from the view after the load, not taken from the event.
    Announce(FillIn(TextAt(view_.Texts(), TextId::GameLoaded),
                    {QString::fromStdString(loaded.Name), QString::number(view_.Game().Score)}));
}

void GameSpeaker::TakeNewBalls() {
    if (newBalls_.isEmpty()) return;
    // The NewBalls text is filled with the queued cells joined by commas, e.g. "A1 red, B2 blue";
    // the queue is then emptied so no ball is told twice.
    turn_ << FillIn(TextAt(view_.Texts(), TextId::NewBalls), {newBalls_.join(u", ")});
    newBalls_.clear();
}

// Told at once, with what the last turn brought, before the panel that follows takes the keyboard.
void GameSpeaker::Ended(const GameOver& over) {
    // The score is queued and the turn settled at once, so the last turn's changes and the final
    // score are spoken as one message.
    turn_ << FillIn(TextAt(view_.Texts(), TextId::GameOverScore), {QString::number(over.Score)});
    Settled();
}

void GameSpeaker::Settled() {
    TakeNewBalls();
    // The parts are joined with ". ", nothing is spoken for a turn that brought nothing, and turn_
    // is always cleared so that the next turn starts empty.
    if (!turn_.isEmpty()) Announce(turn_.join(QStringLiteral(". ")));
    turn_.clear();
}

void GameSpeaker::ReportCell(const TBallCell& cell) const {
    // The board is looked up on every call; without a board view or its interface, nothing is
    // reported.
    QAccessibleInterface* board =
        QAccessible::queryAccessibleInterface(window_.findChild<BoardView*>());
    // Board children are numbered row by row, so the cell at x 2, y 4 is child 4 × BoardSize + 2.
    if (board) Report(board->child(cell.Y * BoardSize + cell.X), QAccessible::NameChanged);
}

void GameSpeaker::ReportWhole() const {
    ReportBoard();
    ReportPreview();
}

void GameSpeaker::ReportBoard() const {
    // Every cell is reported whatever it holds, which makes BoardSize × BoardSize events.
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) ReportCell({x, y, 0});
    }
}

void GameSpeaker::ReportScore() const {
    Report(QAccessible::queryAccessibleInterface(PartOf(window_, ControlPart::Score)),
           QAccessible::NameChanged);
}

void GameSpeaker::ReportPreview() const {
    QAccessibleInterface* preview =
        QAccessible::queryAccessibleInterface(PartOf(window_, ControlPart::NextColours));
    if (!preview) return;
    // Each swatch of the preview gets its own name change; the preview control itself gets none.
    for (int i = 0; i < preview->childCount(); ++i)
        Report(preview->child(i), QAccessible::NameChanged);
}

void GameSpeaker::Announce(const QString& message) const {
    // Announcements go through the notification held by the window's interface; if that interface
    // is not an AccessibleWindow, the message is dropped.
    auto* window = dynamic_cast<AccessibleWindow*>(QAccessible::queryAccessibleInterface(&window_));
    if (window) window->Notification().Announce(message);
}

}  // namespace rondelo
