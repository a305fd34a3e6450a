// SPDX-License-Identifier: GPL-3.0-or-later
// What each painting operation leaves on the board and preview pictures, and what it repaints.
#include <QPaintEvent>
#include <QPainter>

#include "PixelChecks.h"
#include "WindowFixture.h"
#include "WindowProbe.h"
#include "sprites/Assets.h"

namespace rondelo::testing {
namespace {

using PaintingTest = WindowFixture;

// One drawing call and what it must leave: Zamaluj gets the pixel position x, y with colour, frame
// and mode, and the chosen sprite must then appear with its top-left corner at `at`.
struct DrawCase {
    const char* name;
    int x, y, colour, frame;
    const char* mode;
    QPoint at;
    const QImage& (*sprite)(const SpriteSet&);
};

// Cells are 45 pixels apart, so 360 is the ninth cell and Empty(8, 0) its sprite; balls and halves
// land 2 pixels inside their cell, so 90, 135 shows at 92, 137.
const DrawCase DrawCases[] = {
    {"top-left corner",
     0,
     0,
     0,
     0,
     "",
     {0, 0},
     [](const SpriteSet& s) -> const QImage& { return s.Empty(0, 0); }},
    {"top-right corner",
     360,
     0,
     0,
     0,
     "",
     {360, 0},
     [](const SpriteSet& s) -> const QImage& { return s.Empty(8, 0); }},
    {"bottom-left corner",
     0,
     360,
     0,
     0,
     "",
     {0, 360},
     [](const SpriteSet& s) -> const QImage& { return s.Empty(0, 8); }},
    {"bottom-right corner",
     360,
     360,
     0,
     0,
     "",
     {360, 360},
     [](const SpriteSet& s) -> const QImage& { return s.Empty(8, 8); }},
    {"plain empty cell",
     45,
     0,
     0,
     0,
     "",
     {45, 0},
     [](const SpriteSet& s) -> const QImage& { return s.Empty(1, 0); }},
    {"yellow ball at rest",
     90,
     135,
     4,
     3,
     "",
     {92, 137},
     [](const SpriteSet& s) -> const QImage& { return s.Ball(4, 3); }},
    {"raised ball",
     180,
     45,
     9,
     5,
     "",
     {182, 47},
     [](const SpriteSet& s) -> const QImage& { return s.Ball(9, 5); }},
    {"ball across a vertical line",
     112,
     45,
     2,
     2,
     "v",
     {114, 47},
     [](const SpriteSet& s) -> const QImage& { return s.Half(2, true); }},
    {"ball across a horizontal line",
     45,
     112,
     3,
     2,
     "h",
     {47, 114},
     [](const SpriteSet& s) -> const QImage& { return s.Half(3, false); }},
    {"vertical line patch",
     112,
     45,
     0,
     0,
     "ev",
     {114, 47},
     [](const SpriteSet& s) -> const QImage& { return s.Erase(true); }},
    {"horizontal line patch",
     45,
     112,
     0,
     0,
     "eh",
     {47, 114},
     [](const SpriteSet& s) -> const QImage& { return s.Erase(false); }},
};

TEST_F(PaintingTest, EachCallDrawsItsSpriteAtItsCorner) {
    // The corner cells must differ from a plain cell, or the corner rule could not be seen.
    ASSERT_NE(sprites().Empty(0, 0), sprites().Empty(1, 0));
    for (const DrawCase& c : DrawCases) {
        // Names the failing case, since every case checks the same expectation.
        SCOPED_TRACE(c.name);
        // A ball first, so that an empty cell drawn over it shows.
        HostOf(form()).Zamaluj3(c.x / CellPixels, c.y / CellPixels, 1, 3);
        // x / CellPixels rounds down, so 112 paints the cell starting at 90 first, and the line
        // sprite then has a ball under it.
        HostOf(form()).Zamaluj(c.x, c.y, c.colour, c.frame, c.mode);
        EXPECT_TRUE(Shows(BoardPictureOf(form()), c.at, c.sprite(sprites())));
    }
}

TEST_F(PaintingTest, TheBoardStartsAsTheGridAndKeepsItAroundAPaintedCell) {
    const QImage grid = LoadBitmapAsset(u"SIATKA");
    // The board picture is compared as RGB32 because the grid asset and the picture need not share
    // a format.
    EXPECT_EQ(BoardPictureOf(form()).convertToFormat(QImage::Format_RGB32), grid);
    HostOf(form()).Zamaluj(90, 135, 4, 3, "");
    // The expected picture is the grid with only the ball's 41-pixel square changed, so any stray
    // pixel around it fails.
    QImage expected = grid.copy();
    QPainter(&expected).drawImage(92, 137, sprites().Ball(4, 3));
    EXPECT_EQ(BoardPictureOf(form()).convertToFormat(QImage::Format_RGB32), expected);
}

TEST_F(PaintingTest, CellNumbersDrawLikePixels) {
    // Cell 2, 3 is pixel 90, 135, so this must match the yellow ball Zamaluj(90, 135, 4, 3, "")
    // draws.
    HostOf(form()).Zamaluj3(2, 3, 4, 3);
    EXPECT_TRUE(Shows(BoardPictureOf(form()), {92, 137}, sprites().Ball(4, 3)));
    HostOf(form()).Zamaluj3(8, 8, 0, 0);
    EXPECT_TRUE(Shows(BoardPictureOf(form()), {360, 360}, sprites().Empty(8, 8)));
}

TEST_F(PaintingTest, UnknownModesAndMismatchedArgumentsDrawNothing) {
    struct Case {
        int colour, frame;
        const char* mode;
    };
    // Modes are case-sensitive, a line patch needs colour and frame 0, and colour 10 is out of
    // range: each of these leaves every pixel as it was.
    const Case cases[] = {{2, 2, "H"},  {2, 2, "V"}, {0, 0, "EV"}, {0, 0, "h"},
                          {5, 3, "ev"}, {5, 3, "x"}, {0, 0, " "},  {10, 3, ""}};
    // A copy, because the picture itself is what the calls would change.
    const QImage before = BoardPictureOf(form()).copy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        HostOf(form()).Zamaluj(90, 135, c.colour, c.frame, c.mode);
        EXPECT_EQ(BoardPictureOf(form()), before);
    }
}

TEST_F(PaintingTest, PreviewShowsTheNextBallsInOrderOfAppearance) {
    loadPosition([](SavedGameState& position) {
        position.ShowNext = true;
        position.Next = {0, 2, 3, 5};  // red, blue, green
    });
    // The preview is read right to left: Next[3] shows in the leftmost slot, Next[2] in the middle
    // and Next[1] on the right, each 45 pixels apart and 2 pixels in.
    HostOf(form()).Zamaluj2(1);
    const QImage preview = PreviewPictureOf(form());
    EXPECT_TRUE(Shows(preview, {2, 2}, sprites().Ball(5, 1)));
    EXPECT_TRUE(Shows(preview, {47, 2}, sprites().Ball(3, 1)));
    EXPECT_TRUE(Shows(preview, {92, 2}, sprites().Ball(2, 1)));

    // With ShowNext off, a later Zamaluj2 must leave the last preview exactly as it was.
    const QImage shown = preview.copy();
    applyOptions([](GameOptions& options) { options.ShowNext = false; });
    HostOf(form()).Zamaluj2(3);
    EXPECT_EQ(PreviewPictureOf(form()), shown);
}

TEST_F(PaintingTest, ClearingBlanksThePreviewAndRestoresTheGrid) {
    // Each of the three 45-pixel slots shows the NoNext sprite at its own left edge.
    HostOf(form()).NoNextShow();
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(Shows(PreviewPictureOf(form()), {45 * slot, 0}, sprites().NoNext()));
    }
    HostOf(form()).Zamaluj(90, 135, 4, 3, "");
    HostOf(form()).WyczyscPlansze();

    // Three slots of 45 pixels make a 135 by 45 preview, all plain silver once the board is
    // cleared.
    QImage silver(135, 45, QImage::Format_RGB32);
    silver.fill(qRgb(192, 192, 192));
    EXPECT_EQ(PreviewPictureOf(form()).convertToFormat(QImage::Format_RGB32), silver);
    // The ball drawn at 90, 135 is gone, and its cell shows the plain empty sprite of column 2,
    // row 3.
    EXPECT_TRUE(Shows(BoardPictureOf(form()), {90, 135}, sprites().Empty(2, 3)));
    EXPECT_EQ(BoardPictureOf(form()).size(), QSize(405, 405));
}

// Records the areas a control is asked to repaint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* watched) { watched->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the paint event still reach the control, so recording never changes
        // what is drawn.
        return false;
    }
};

TEST_F(PaintingTest, ACallRepaintsOnlyTheSpriteItDrew) {
    // Waiting for the window and then flushing events keeps its first full repaint out of the
    // recorded regions.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    QCoreApplication::processEvents();
    PaintRecorder board(form().Plansza());
    PaintRecorder background(ImageOf(form(), 1));
    HostOf(form()).Zamaluj(90, 135, 4, 3, "");
    QCoreApplication::processEvents();
    // Only the ball's 41-pixel square at 92, 137 is repainted, not its 45-pixel cell or the whole
    // board.
    EXPECT_EQ(board.painted, QRegion(92, 137, 41, 41));
    // The window's background image must not repaint when only the board changes.
    EXPECT_TRUE(background.painted.isEmpty());
}

}  // namespace
}  // namespace rondelo::testing
