// SPDX-License-Identifier: GPL-3.0-or-later
// What a start leaves for later: the sound module waits for the player's first move in the window,
// so a game started and left alone never loads the audio stack.
#include <QTest>

#include "WindowFixture.h"

namespace rondelo::testing {
namespace {

using StartTest = WindowFixture;

TEST_F(StartTest, TheSoundsWaitForThePlayersFirstMove) {
    const struct {
        const char* name;
        std::function<void(QWindow*)> arrive;
    } cases[] = {
        {"pointer moved", [](QWindow* w) { QTest::mouseMove(w, QPoint(300, 300)); }},
        {"button pressed",
         [](QWindow* w) {
             QTest::mousePress(w, Qt::LeftButton, {}, {5, 5});
         }},
        {"key pressed", [](QWindow* w) { QTest::keyPress(w, Qt::Key_Shift); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();  // a window of its own for each way in
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
        QCoreApplication::processEvents();  // what follows the first frame
        ASSERT_TRUE(game().Sound);
        EXPECT_FALSE(SoundsOf(form()).Opened());
        c.arrive(form().windowHandle());
        EXPECT_TRUE(SoundsOf(form()).Opened());
    }
}

TEST_F(StartTest, WithSoundsOffThePlayerLoadsNothing) {
    applyOptions([](GameOptions& options) { options.Sound = false; });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    QTest::mouseMove(form().windowHandle(), QPoint(300, 300));
    QTest::keyPress(form().windowHandle(), Qt::Key_Shift);
    EXPECT_FALSE(SoundsOf(form()).Opened());
}

}  // namespace
}  // namespace rondelo::testing
