// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh main window for each test: seeded draws, a temporary program folder, and no running
// timers, so every animation step comes from tick() and a test replays the same game every time.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "GameEngine.h"
#include "WindowProbe.h"
#include "board/PictureView.h"
#include "controls/ImageButton.h"
#include "panels/PanelManager.h"
#include "sound/SoundPlayer.h"
#include "window/Unit1.h"

namespace rondelo::testing {

class WindowFixture : public ::testing::Test {
protected:
    static constexpr uint64_t Seed = 20240611;

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        WindowOptions options;
        options.folders = PortableFolders(dir_.path().toStdString());
        options.random = MakeSeededRandom(Seed);
        options.runTimers = false;
        form_ = std::make_unique<TForm1>(std::move(options));
        form_->show();
    }

    TForm1& form() { return *form_; }
    GameEngine& engine() { return form_->Engine(); }
    const TGra& game() { return form_->Engine().Game(); }
    bool boardEnabled() { return form_->Plansza()->isEnabled(); }

    // Puts a changed position on the board the way loading a saved game does: the timers stop,
    // toolbar and board wait for the player's next click.
    void loadPosition(const std::function<void(SavedGameState&)>& change) {
        SavedGameState position = engine().Snapshot();
        change(position);
        engine().Pauza(true);
        engine().LoadGame(position);
    }
    // Changes the active options as the options panel's OK does, and nothing else.
    void applyOptions(const std::function<void(GameOptions&)>& change) {
        GameOptions options = game();
        change(options);
        engine().ApplyOptions(options);
    }
    PanelManager& panels() { return form_->Panels(); }
    const SpriteSet& sprites() { return form_->Sprites(); }
    std::filesystem::path playerDir() const { return form_->Files().Folders().player; }

    // Image2 .. Image12 by their number.
    ImageButton* toolbar(int imageNumber) { return ImageOf(*form_, imageNumber); }
    // Any control of the window (the panels' included) by its object name.
    template <class T = QWidget>
    T* control(const char* objectName) {
        return form_->findChild<T*>(QString::fromLatin1(objectName));
    }

    void tick(Timer timer, int count = 1) {
        for (int i = 0; i < count; ++i) engine().Tick(timer);
    }

    // Runs the placing, preview, move and removal phases to their end. The bounce goes on forever,
    // so it is left alone.
    void settle() {
        constexpr Timer phases[] = {Timer::PokazNowe, Timer::Ruch, Timer::UsunLinie,
                                    Timer::PokazNastepne};
        for (int step = 0; step < 10000; ++step) {
            bool any = false;
            for (Timer t : phases) {
                if (engine().TimerOn(t)) {
                    engine().Tick(t);
                    any = true;
                }
            }
            if (!any) return;
        }
        ADD_FAILURE() << "the animation never came to rest";
    }

    // A mouse click on a control, at its centre unless a position is given.
    static void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = {}) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, button, Qt::NoModifier,
                          at.isNull() ? widget->rect().center() : at);
    }

    // A press on the board at the centre of a cell.
    void pressCell(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(form_->Plansza(), button, Qt::NoModifier,
                          QPoint(column * CellPixels + 22, row * CellPixels + 22));
        QTest::mouseRelease(form_->Plansza(), button, Qt::NoModifier,
                            QPoint(column * CellPixels + 22, row * CellPixels + 22));
    }

    // Presses the first ball on the board, which starts its bounce.
    void selectABall() {
        for (int x = 0; x < BoardSize; ++x) {
            for (int y = 0; y < BoardSize; ++y) {
                if (game().Board[x][y] != 0) return pressCell(x, y);
            }
        }
        ADD_FAILURE() << "no ball to select";
    }

    // The pointer entering or leaving a control, as the window system reports it.
    static void hover(QWidget* widget, bool enter) {
        ASSERT_NE(widget, nullptr);
        if (enter) {
            const QPointF local = widget->rect().center();
            QEnterEvent event(local, local, widget->mapToGlobal(local));
            QCoreApplication::sendEvent(widget, &event);
        } else {
            QEvent event(QEvent::Leave);
            QCoreApplication::sendEvent(widget, &event);
        }
    }

    // New Game on an empty board: starts at once; then the five balls are placed.
    void startNewGame() {
        click(toolbar(2));
        settle();
    }

    QTemporaryDir dir_;
    std::unique_ptr<TForm1> form_;
};

}  // namespace rondelo::testing
