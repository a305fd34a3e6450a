// SPDX-License-Identifier: GPL-3.0-or-later
// Symbols on the balls: the option's box, its key in the settings file, and the balls on the
// board and in the preview drawn again at once when it changes, even in mid-move.
#include "Assets.h"
#include "Settings.h"
#include "WindowProbe.h"
#include "options_fixture.h"

namespace rondelo::testing {
namespace {

namespace fs = std::filesystem;

// Fixture whose helpers drive the options panel and cut pixel areas out of the board and preview
// pictures for comparison with sprites.
class BallSymbolsTest : public PreparedFolderFixture {
protected:
    const QImage& picture(const char* name) { return button(name)->picture(); }

    // Opens the options, toggles the symbols' box and confirms or cancels.
    void toggleSymbols(bool confirm) {
        click(toolbar(6));
        // Each click flips the box, so two confirmed toggles in a row turn symbols on and then off
        // again.
        click(button("Check3"));
        click(button(confirm ? "ScoreOK" : "ScoreDelete"));
    }

    // A ball at rest with a free cell beside it, and that cell.
    std::pair<QPoint, QPoint> ballWithFreeNeighbour() {
        // Scans column by column, trying right, left, down, up; e.g. a ball at (0,0) with (1,0)
        // empty gives {(0,0),(1,0)}.
        const TBoard& board = engine().Game().Board;
        for (int x = 0; x < BoardSize; ++x) {
            for (int y = 0; y < BoardSize; ++y) {
                if (board[x][y] == 0) continue;
                for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint to = QPoint(x, y) + step;
                    if (to.x() >= 0 && to.x() < BoardSize && to.y() >= 0 && to.y() < BoardSize &&
                        board[to.x()][to.y()] == 0) {
                        return {QPoint(x, y), to};
                    }
                }
            }
        }
        // With no movable ball the test records a failure but goes on with two zero points.
        ADD_FAILURE() << "no ball can move";
        return {};
    }

    static QImage area(const QImage& picture, const QRect& rect) {
        // Copies the rectangle and converts it to 32-bit RGB, the form in which the tests compare
        // it with sprites.
        return picture.copy(rect).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(BallSymbolsTest, OkRedrawsBoardAndPreviewAtOnceAndOffRestoresThemExactly) {
    startNewGame();
    const auto [from, to] = ballWithFreeNeighbour();
    const int moving = engine().Game().Board[from.x()][from.y()];
    pressCell(from.x(), from.y());
    pressCell(to.x(), to.y());
    tick(Timer::Ruch);  // the ball now lies across the grid line between the two cells
    // Deep copies, so the redraw that the toggle triggers cannot alter these reference pictures.
    const QImage plainBoard = BoardPictureOf(form()).copy();
    const QImage plainPreview = PreviewPictureOf(form()).copy();
    // Kept to show that the toggle neither starts a new game nor changes the score.
    const TGra before = engine().Game();

    toggleSymbols(true);

    EXPECT_TRUE(sprites().Symbols());
    EXPECT_EQ(LoadSettings(configDir()).Symbols, true);
    const TGra& game = engine().Game();
    EXPECT_EQ(game.Board, before.Board);  // no new game
    EXPECT_EQ(game.Score, before.Score);
    EXPECT_TRUE(engine().TimerOn(Timer::Ruch));
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            // The moving ball's cell is skipped; that ball is checked below as a half sprite
            // across two cells.
            if (game.Board[x][y] == 0 || QPoint(x, y) == from) continue;
            // A ball sits 2 pixels inside its cell and is 41 pixels square.
            const QRect cell(x * CellPixels + 2, y * CellPixels + 2, 41, 41);
            EXPECT_EQ(area(BoardPictureOf(form()), cell), sprites().Ball(game.Board[x][y], 3))
                << x << "," << y;
            // Guards against the check above passing on a board the toggle left unchanged.
            EXPECT_NE(area(BoardPictureOf(form()), cell), area(plainBoard, cell)) << x << "," << y;
        }
    }
    // The rolling ball straddles the grid line between the two cells.
    const bool across = from.y() == to.y();
    // A move is across when both cells share a row; e.g. (2,5) to (3,5) gives first (2,5) and a
    // corner 24 pixels right and 2 down from that cell's origin.
    const QPoint first(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    const QPoint corner = first * CellPixels + (across ? QPoint(24, 2) : QPoint(2, 24));
    EXPECT_EQ(area(BoardPictureOf(form()), QRect(corner, QSize(41, 41))),
              sprites().Half(moving, across));
    for (int slot = 0; slot < 3; ++slot) {
        const QRect ball(slot * CellPixels + 2, 2, 41, 41);
        // Slots run in reverse: slot 0 shows Next[3] and slot 2 shows Next[1].
        EXPECT_EQ(area(PreviewPictureOf(form()), ball), sprites().Ball(game.Next[3 - slot], 3));
    }

    toggleSymbols(true);
    EXPECT_FALSE(sprites().Symbols());
    // Turning symbols off must restore both pictures exactly as they were before the first toggle.
    EXPECT_EQ(BoardPictureOf(form()), plainBoard);
    EXPECT_EQ(PreviewPictureOf(form()), plainPreview);
    // Lets the interrupted move run to its end, which must still land the same colour on the
    // target cell.
    settle();
    EXPECT_EQ(engine().Game().Board[to.x()][to.y()], moving);
}

TEST_F(BallSymbolsTest, CancelLeavesTheBallsAndTheFileAsTheyWere) {
    startNewGame();
    const QImage board = BoardPictureOf(form()).copy();
    toggleSymbols(false);
    EXPECT_FALSE(sprites().Symbols());
    EXPECT_EQ(BoardPictureOf(form()), board);
    // A cancelled panel writes no settings file at all.
    EXPECT_FALSE(fs::exists(SettingsPath(configDir())));
}

class SymbolsFromFile : public BallSymbolsTest {
protected:
    std::vector<std::pair<std::string, std::string>> Files() const override {
        // Written into the prepared folder before the window starts, so symbols are on from
        // launch.
        return {{"settings.ini", "[SETTINGS]\r\ncolors=7\r\nsymbols=1\r\n"}};
    }
};

TEST_F(SymbolsFromFile, AStartWithTheOptionShowsSymbolsAndTicksTheBox) {
    EXPECT_TRUE(sprites().Symbols());
    click(toolbar(6));
    EXPECT_EQ(picture("Check3"), sprites().Check(true));
    EXPECT_EQ(labelText("Opt5"), "Symbols on balls");
    click(button("ScoreDelete"));
    startNewGame();
    const TBoard& board = engine().Game().Board;
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            if (board[x][y] == 0) continue;
            const QRect cell(x * CellPixels + 2, y * CellPixels + 2, 41, 41);
            EXPECT_EQ(
                area(BoardPictureOf(form()), cell),
                LoadBitmapAsset(QString("B%1").arg(board[x][y]) + "3", 1, PictureSet::SymbolBalls));
        }
    }
}

}  // namespace
}  // namespace rondelo::testing
