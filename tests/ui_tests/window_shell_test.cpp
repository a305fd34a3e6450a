// SPDX-License-Identifier: GPL-3.0-or-later
// The window itself: its frame, place, outline, labels and title dragging.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "WindowFixture.h"
#include "WindowProbe.h"
#include "sprites/Assets.h"
#include "window/WindowMover.h"
#include "window/WindowPlacement.h"
#include "window/WindowShape.h"

namespace rondelo::testing {
namespace {

using ShellTest = WindowFixture;

// The centre may differ by one pixel because an odd free space cannot be split evenly: (1000 -
// 575) / 2 gives 212.5.
TEST_F(ShellTest, AFramelessFixedWindowCentredOnTheScreen) {
    EXPECT_EQ(form().windowTitle(), "Rondelo 2.0");
    EXPECT_TRUE(form().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form().size(), QSize(654, 575));
    EXPECT_EQ(form().minimumSize(), form().maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((form().geometry().center() - screen.center()).manhattanLength(), 1);
}

// The window stays on the screens' free areas; a larger one keeps its title tab on them, with
// its top on the screen's, so the toolbar and the most of the board show.
TEST(WindowPlace, StaysOnAScreenWithItsTitleTabReachable) {
    // The window's size and its title tab as a rectangle in window coordinates.
    const QSize window(654, 575);
    const QRect tab(205, 0, 246, 62);
    const QRect screen(0, 0, 1280, 1000);
    const QRect right(1280, 0, 1024, 768);
    const struct {
        const char* name;
        std::optional<QPoint> remembered;
        QList<QRect> areas;
        QPoint place;
    } cases[] = {
        {"first start: the middle", std::nullopt, {screen}, {313, 212}},
        {"scale 2 on 1280 x 1024", std::nullopt, {QRect(0, 0, 640, 512)}, {-7, 0}},
        {"150 % on 1366 x 768", std::nullopt, {QRect(0, 0, 910, 512)}, {128, 0}},
        {"a free area below a panel", std::nullopt, {QRect(0, 30, 640, 482)}, {-7, 30}},
        {"where it was left", QPoint(20, 400), {screen}, {20, 400}},
        {"on the second screen", QPoint(1500, 100), {screen, right}, {1500, 100}},
        {"half over the edge: pulled in", QPoint(1700, 300), {screen, right}, {1650, 193}},
        {"tall on a low screen: top on it", QPoint(100, 50), {QRect(0, 0, 910, 512)}, {100, 0}},
        {"that screen is gone", QPoint(1500, 100), {screen}, {313, 212}},
        {"its tab off the screen", QPoint(-300, 10), {screen}, {313, 212}},
        {"its tab above the screen", QPoint(20, -20), {screen}, {313, 212}},
    };
    for (const auto& c : cases) {
        const QPoint place = ChooseWindowPlace(window, tab, c.remembered, c.areas);
        EXPECT_EQ(place, c.place) << c.name;
        // Whatever place is chosen, the whole tab rectangle must fit inside one free area.
        const bool tabShown = std::ranges::any_of(
            c.areas, [&](const QRect& area) { return area.contains(tab.translated(place)); });
        EXPECT_TRUE(tabShown) << c.name;
    }
}

TEST(WindowShape, RunsStartOnePixelInAndEndAtTheLastPixel) {
    // M is the key colour left out of the shape and W any other colour.
    constexpr QRgb M = ShapeKey;
    constexpr QRgb W = qRgb(250, 250, 250);
    struct Case {
        const char* name;
        std::vector<QRgb> row;
        std::vector<std::pair<int, int>> runs;  // first and last pixel inside the shape
    };
    // A run of non-key pixels starts one pixel after its first and ends at its last: W at 2, 3 and
    // 4 gives pixels 3 to 4, and a single W gives an empty run, so lone pixels vanish.
    const Case cases[] = {
        {"one run", {M, M, W, W, W, M}, {{3, 4}}},
        {"run to the edge", {M, W, W, W}, {{2, 3}}},
        {"run from the edge", {W, W, W, M}, {{1, 2}}},
        {"two runs", {W, W, M, W, W, W}, {{1, 1}, {4, 5}}},
        {"single pixels vanish", {M, W, M, W, M}, {}},
        {"all key", {M, M, M}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's row becomes a one-pixel-high RGB32 image.
        QImage row(int(c.row.size()), 1, QImage::Format_RGB32);
        for (int x = 0; x < row.width(); ++x) row.setPixel(x, 0, c.row[x]);
        QRegion expected;
        // An empty run list leaves the expected region empty.
        for (auto [first, last] : c.runs) expected += QRect(first, 0, last - first + 1, 1);
        EXPECT_EQ(BuildWindowShape(row, ShapeKey), expected);
    }
}

TEST_F(ShellTest, TheMaskLeavesOutTheMagentaOutline) {
    // Every pixel of the background that matches the key colour in red, green and blue, its alpha
    // byte ignored through RGB_MASK, must lie outside the window's mask.
    const QImage background = LoadBitmapAsset(u"plansza").convertToFormat(QImage::Format_RGB32);
    const QRegion mask = form().mask();
    ASSERT_FALSE(mask.isEmpty());
    int keyPixels = 0;
    for (int y = 0; y < background.height(); ++y) {
        for (int x = 0; x < background.width(); ++x) {
            if ((background.pixel(x, y) & RGB_MASK) != (ShapeKey & RGB_MASK)) continue;
            ++keyPixels;
            ASSERT_FALSE(mask.contains(QPoint(x, y))) << x << "," << y;
        }
    }
    // The picture must really contain key pixels, or the loop above would have checked nothing.
    EXPECT_GT(keyPixels, 0);
    EXPECT_TRUE(mask.contains(QPoint(327, 300)));  // the middle of the board
}

TEST_F(ShellTest, LabelsUseAntialiasedArialAtTheirSizes) {
    struct Case {
        int number;
        QRect geometry;
        int pixelSize;
        bool italic, bold;
        const char* text;
    };
    // Labels 1 to 4 with their place, pixel size, style and starting text; the score label starts
    // at "0".
    const Case cases[] = {{1, {223, 13, 210, 49}, 24, true, false, "Rondelo 2.0"},
                          {2, {21, 180, 162, 43}, 24, true, false, "Score"},
                          {3, {21, 359, 162, 43}, 24, true, false, "Next Colors"},
                          {4, {27, 239, 157, 60}, 27, false, true, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        QLabel* label = form().Label(c.number);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), c.geometry);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->font().family(), "Arial");
        EXPECT_EQ(label->font().pixelSize(), c.pixelSize);
        EXPECT_EQ(label->font().italic(), c.italic);
        EXPECT_EQ(label->font().bold(), c.bold);
        EXPECT_TRUE(label->font().styleStrategy() & QFont::PreferAntialias);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    }
    // Every label of the window, the panels' included, is drawn in Arial.
    for (QLabel* label : form().findChildren<QLabel*>()) {
        EXPECT_EQ(label->font().family(), "Arial") << label->objectName().toStdString();
    }
}

TEST_F(ShellTest, TheScoreLabelShowsTheScore) {
    HostOf(form()).ShowScore(1234);
    EXPECT_EQ(form().Label(4)->text(), "1234");
}

TEST_F(ShellTest, OnlyTheLeftButtonDragsTheWindowByItsTitle) {
    QLabel* title = form().Label(1);
    const QPoint start = form().pos();
    const QPoint grab = title->rect().center();
    // Builds a mouse event with matching local and global positions and hands it straight to the
    // title label.
    auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButton button,
                    Qt::MouseButtons held) {
        const QPointF global = title->mapToGlobal(QPointF(local));
        QMouseEvent event(type, QPointF(local), global, button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(title, &event);
    };
    // A right-button drag must leave the window where it was.
    send(QEvent::MouseButtonPress, grab, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, grab + QPoint(30, 20), Qt::NoButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, grab + QPoint(30, 20), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(form().pos(), start);

    // With no window manager to move it, the window follows the pointer itself.
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, grab + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grab + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
    // A left-button drag moves the window by exactly the pointer's offset.
    EXPECT_EQ(form().pos(), start + QPoint(30, 20));
}

// Notes the types of the events that reach a widget.
class EventRecorder : public QObject {
public:
    // Installs itself as the widget's filter on construction; the list is held by reference and
    // must outlive the recorder.
    EventRecorder(QWidget& watched, QList<QEvent::Type>& seen) : seen_(seen) {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        seen_.append(event->type());
        // Returning false lets every event go on to the widget as usual.
        return false;
    }

private:
    QList<QEvent::Type>& seen_;
};

// A window manager that takes the move keeps the release; the game must not go on treating the
// title as held, or hovering (and with it every tooltip) stops until the next click.
TEST(WindowMover, AMoveTakenByTheSystemEndsThePressOnTheTitle) {
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.resize(300, 100);
    auto* title = new QLabel("title", &window);
    title->setGeometry(0, 0, 100, 40);
    auto* other = new QWidget(&window);
    other->setGeometry(150, 50, 100, 40);
    other->setMouseTracking(true);
    int systemMoves = 0;
    // The callback counts the moves handed to the system and returns true, reporting that the
    // system took the move.
    new WindowMover(*title, window, [&](QWindow&) { return ++systemMoves, true; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();

    QList<QEvent::Type> reachedOther;
    EventRecorder recorder(*other, reachedOther);
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), window.mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        // Sent to the window handle, the event is routed to the child under the point as real
        // input would be.
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    };
    send(QEvent::MouseButtonPress, {50, 20}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {80, 40}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window.pos(), start) << "the system moves the window, not the game";
    QCoreApplication::processEvents();
    // (200,70) lies inside other (150 to 250, 50 to 90); a plain move there must reach it, which
    // it would not while the title still counted as held.
    send(QEvent::MouseMove, {200, 70}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(systemMoves, 1);
    EXPECT_TRUE(reachedOther.contains(QEvent::MouseMove));
}

}  // namespace
}  // namespace rondelo::testing
