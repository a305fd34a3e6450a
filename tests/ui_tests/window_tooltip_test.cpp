// SPDX-License-Identifier: GPL-3.0-or-later
// The game's tooltip window: where it goes and how it is drawn.
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTimer>

#include "WindowFixture.h"
#include "WindowProbe.h"
#include "controls/TGraphicHintWindow.h"

namespace rondelo::testing {
namespace {

using TooltipTest = WindowFixture;

// Each case proposes a 60 by 18 text rectangle; the window must grow by 26 across and 14 down and
// then be pushed back inside the available desktop, so its whole rectangle is compared.
TEST_F(TooltipTest, GrowsForTheIconColumnAndStaysOnTheScreen) {
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize text(60, 18);
    const QSize grown(60 + 26, 18 + 14);
    struct Case {
        const char* name;
        QPoint proposed;
        QPoint expected;
    };
    // Expected corners clamp the grown 86 by 32 rectangle to the desktop; with a desktop at 0,0 of
    // 1920 by 1040, "past the bottom" proposes y 1034 and expects y 1040 - 32 = 1008, while the
    // corner case clamps both axes.
    const Case cases[] = {
        {"inside", desk.topLeft() + QPoint(100, 100), desk.topLeft() + QPoint(100, 100)},
        {"past the right edge", QPoint(desk.right() - 10, desk.top() + 50),
         QPoint(desk.left() + desk.width() - grown.width(), desk.top() + 50)},
        {"past the bottom", QPoint(desk.left() + 50, desk.bottom() - 5),
         QPoint(desk.left() + 50, desk.top() + desk.height() - grown.height())},
        {"before the left edge", QPoint(desk.left() - 30, desk.top() + 50),
         QPoint(desk.left(), desk.top() + 50)},
        {"above the top", QPoint(desk.left() + 50, desk.top() - 40),
         QPoint(desk.left() + 50, desk.top())},
        {"past the bottom-right corner", desk.bottomRight(),
         desk.topLeft() + QPoint(desk.width() - grown.width(), desk.height() - grown.height())},
    };
    // One hint window serves every case, so each ActivateHint must replace the last placement.
    TGraphicHintWindow& hint = HintWindowOf(form());
    for (const Case& c : cases) {
        // Tags any failure below with the case's name.
        SCOPED_TRACE(c.name);
        hint.ActivateHint(QRect(c.proposed, text), "Highscores");
        EXPECT_TRUE(hint.isVisible());
        EXPECT_EQ(hint.geometry(), QRect(c.expected, grown));
    }
}

TEST_F(TooltipTest, DrawsTheIconColumnThenTheTextOnWhite) {
    TGraphicHintWindow& hint = HintWindowOf(form());
    hint.ActivateHint(QRect(100, 100, 80, 20), "Undo");
    // Converting to RGB32 makes each pixel compare equal to qRgb values whatever format the grab
    // returns.
    const QImage shot = hint.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int h = shot.height();
    // A 20 pixel proposal plus the 14 pixels of growth gives 34.
    EXPECT_EQ(h, 34);
    EXPECT_EQ(shot.pixel(0, h / 2), qRgb(128, 128, 128));   // left outline
    EXPECT_EQ(shot.pixel(23, h / 2), qRgb(128, 128, 128));  // right outline
    EXPECT_EQ(shot.pixel(10, 0), qRgb(128, 128, 128));      // top outline
    // The outline's box ends above the last row, so that row shows the lighter grey instead of the
    // outline grey.
    EXPECT_EQ(shot.pixel(10, h - 1), qRgb(192, 192, 192));  // the bottom line lies outside
    // The 20 by 20 sprite sits two pixels in and is centred vertically: for h 34 it starts at row
    // 7.
    EXPECT_EQ(shot.copy(2, h / 2 - 10, 20, 20),
              sprites().Hint().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(shot.pixel(shot.width() - 1, 1), qRgb(255, 255, 255));
    bool blackText = false;
    // Scans the middle row from x 26, right of the icon column, for any pure black pixel of the
    // text.
    for (int x = 26; x < shot.width(); ++x)
        blackText = blackText || shot.pixel(x, h / 2) == qRgb(0, 0, 0);
    EXPECT_TRUE(blackText);
    EXPECT_TRUE(hint.font().bold());
    EXPECT_EQ(hint.font().family(), "Arial");
}

// ProposedBounds takes the pointer and the text; the rectangle keeps the pointer's x, starts below
// it and widens for longer text.
TEST_F(TooltipTest, TheProposalSitsBelowThePointerAndFitsTheText) {
    TGraphicHintWindow& hint = HintWindowOf(form());
    const QRect shortText = hint.ProposedBounds({200, 200}, "Undo");
    const QRect longText = hint.ProposedBounds({200, 200}, "About the Game");
    EXPECT_EQ(shortText.left(), 200);
    EXPECT_GT(shortText.top(), 200);
    EXPECT_GT(longText.width(), shortText.width());
}

// Each line of a tip has a line of its own; a line too wide wraps at the widest a tip grows.
TEST_F(TooltipTest, LinesStackAndALineTooWideWraps) {
    TGraphicHintWindow& hint = HintWindowOf(form());
    // The tip's own font metrics, so the height matches the lines it draws.
    const int lineHeight = hint.fontMetrics().height();
    const QRect one = hint.ProposedBounds({200, 200}, "Score: 5");
    const QRect three = hint.ProposedBounds({200, 200}, "alpha\nSaved: 2021-03-04 05:06\nScore: 5");
    EXPECT_GE(three.height() - one.height(), 2 * lineHeight);
    // Three hundred W's are far wider than MaxTextWidth, so the width is capped (with 10 pixels of
    // slack) and the text wraps onto extra lines instead.
    const QRect wide = hint.ProposedBounds({200, 200}, QString(300, u'W'));
    EXPECT_LE(wide.width(), TGraphicHintWindow::MaxTextWidth + 10);
    EXPECT_GE(wide.height() - one.height(), 2 * lineHeight);

    hint.ActivateHint(three, "alpha\nSaved: 2021-03-04 05:06\nScore: 5");
    const QImage shot = hint.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Text in the top, middle and bottom third of the text's rows.
    const int top = (shot.height() - 3 * lineHeight) / 2;
    for (int line = 0; line < 3; ++line) {
        bool dark = false;
        // A grey level under 64 accepts smoothed text edges as well as pure black; starting at
        // IconColumn skips the icon.
        for (int y = top + line * lineHeight; y < top + (line + 1) * lineHeight; ++y)
            for (int x = TGraphicHintWindow::IconColumn; x < shot.width(); ++x)
                dark = dark || qGray(shot.pixel(x, y)) < 64;
        EXPECT_TRUE(dark) << "line " << line;
    }
}

TEST_F(TooltipTest, NearTheBottomEdgeATipNeverCoversThePointer) {
    // Pulled up over the pointer, the tip would take it from the button, which would see the
    // pointer leave and hide the tip at once.
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    TGraphicHintWindow& hint = HintWindowOf(form());
    // Five pixels from the bottom leaves no room below the pointer, so the tip must go above it.
    for (int fromBottom : {5, 20, 40}) {
        SCOPED_TRACE(fromBottom);
        const QPoint pointer(desk.left() + 50, desk.bottom() - fromBottom);
        QCursor::setPos(pointer);
        // The rest of the case depends on the cursor having moved, so it stops here if it did not.
        ASSERT_EQ(QCursor::pos(), pointer);
        hint.ActivateHint(hint.ProposedBounds(pointer, "Undo"), "Undo");
        EXPECT_FALSE(hint.geometry().contains(pointer));
        EXPECT_TRUE(desk.contains(hint.geometry()));
    }
}

TEST_F(TooltipTest, ATipGoesAwayByItselfAfterTenSeconds) {
    QWidget* button = toolbar(5);
    const QPoint local = button->rect().center();
    // A ToolTip help event at the button's centre, given in local and global coordinates, stands
    // in for hovering.
    QHelpEvent ask(QEvent::ToolTip, local, button->mapToGlobal(local));
    QCoreApplication::sendEvent(button, &ask);
    TGraphicHintWindow& hint = HintWindowOf(form());
    ASSERT_TRUE(hint.isVisible());
    // The expiry timer is found by its object name among the form's children.
    auto* expiry = form().findChild<QTimer*>("TooltipExpiry");
    ASSERT_NE(expiry, nullptr);
    EXPECT_TRUE(expiry->isActive());
    EXPECT_EQ(expiry->interval(), 10000);
    // Restarting with 1 ms makes it fire almost at once; qWaitFor keeps processing events for up
    // to a second until the tip hides.
    expiry->start(1);  // the ten seconds, shortened
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hint.isVisible(); }, 1000));
}

}  // namespace
}  // namespace rondelo::testing
