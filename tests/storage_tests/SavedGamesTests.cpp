// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "FileError.h"
#include "SavedGames.h"
#include "TempFolder.h"

namespace rondelo {
namespace {

namespace fs = std::filesystem;
using SavedGameFile = TempFolderTest;

// Board is indexed [column][row]: Board[8][0] is the last digit of the first row line in
// SampleText, and Board[0][8] is the first digit of its last row line.
SavedGame SampleGame() {
    SavedGame game;
    game.Board[0][0] = 1;
    game.Board[8][0] = 9;
    game.Board[3][4] = 5;
    game.Board[0][8] = 7;
    game.Score = 1234;
    game.Next = {0, 2, 3, 4};
    game.ColorCount = 7;
    game.ShowNext = false;
    return game;
}

// The 16 lines are the header, nine row lines, the score, Next[1] to Next[3], the color count and
// the preview flag. Next[0] has no line, so it must load back as 0 for the round trip to match.
const char* const SampleText =
    "Rondelo\r\n"
    "100000009\r\n000000000\r\n000000000\r\n000000000\r\n000500000\r\n"
    "000000000\r\n000000000\r\n000000000\r\n700000000\r\n"
    "1234\r\n2\r\n3\r\n4\r\n7\r\nFalse\r\n";

void ExpectSameGame(const SavedGame& a, const SavedGame& b) {
    EXPECT_EQ(a.Board, b.Board);
    EXPECT_EQ(a.Score, b.Score);
    EXPECT_EQ(a.Next, b.Next);
    EXPECT_EQ(a.ColorCount, b.ColorCount);
    EXPECT_EQ(a.ShowNext, b.ShowNext);
}

TEST_F(SavedGameFile, ExactBytesAndRoundTrip) {
    ZapiszGre(SaveFolder(dir_), "my game", SampleGame());
    // Only the text is scrambled; the final CR LF is written plain.
    EXPECT_EQ(ReadBytes(dir_ / "save" / "my game.rlo"), XorA5(SampleText) + "\r\n");
    const LoadedGame loaded = WczytajGre(SaveFolder(dir_), "my game");
    ASSERT_EQ(loaded.Outcome, LoadOutcome::Loaded);
    ExpectSameGame(loaded.Game, SampleGame());
}

// Whatever score the game can reach, up to where it saturates, loads back as it was saved.
TEST_F(SavedGameFile, EveryReachableScoreRoundTrips) {
    // INT32_MAX is where the score stops, and RangesAndPreviewFlag shows it equals MaxSavedScore.
    for (const int32_t score : {0, 999'999'999, 1'000'000'000, INT32_MAX}) {
        SavedGame game = SampleGame();
        game.Score = score;
        ZapiszGre(SaveFolder(dir_), "high", game);
        const LoadedGame loaded = WczytajGre(SaveFolder(dir_), "high");
        ASSERT_EQ(loaded.Outcome, LoadOutcome::Loaded) << score;
        EXPECT_EQ(loaded.Game.Score, score);
    }
}

// The name becomes the file name as given, with no trimming. So "spaced" names no file, and
// loading it reports FileMissing.
TEST_F(SavedGameFile, NameIsUsedUntrimmed) {
    ZapiszGre(SaveFolder(dir_), " spaced ", SampleGame());
    EXPECT_TRUE(fs::exists(dir_ / "save" / " spaced .rlo"));
    EXPECT_TRUE(SaveExists(SaveFolder(dir_), " spaced "));
    EXPECT_FALSE(SaveExists(SaveFolder(dir_), "spaced"));
    EXPECT_EQ(WczytajGre(SaveFolder(dir_), "spaced").Outcome, LoadOutcome::FileMissing);
}

// Refused names reach no file in any way: not written, read, described or deleted. Only the
// characters no file name may hold are forbidden characters; the other refusals are no names.
TEST_F(SavedGameFile, RefusedNamesWriteNothing) {
    // The empty sub folder and the ".rlo" file holding "kept" are what a path-like name or the
    // empty name would reach. The checks after the loop show that nothing touched them.
    fs::create_directories(dir_ / "save" / "sub");
    ZapiszGre(SaveFolder(dir_), "x", SampleGame());
    WriteBytes(dir_ / "save" / ".rlo", "kept");
    using namespace std::string_literals;
    const struct {
        std::string name;
        bool forbiddenCharacter;
    } cases[] = {{""s, false},     {"."s, false},      {".."s, false}, {"a/b"s, true},
                 {"sub/x"s, true}, {"a\\b"s, true},    {"c:d"s, true}, {"n\0x"s, true},
                 {"../x"s, true},  {"sub/../x"s, true}};
    // The s suffix keeps the NUL inside "n\0x", which a plain char pointer would end at. Each
    // refused name is tried against all five file operations.
    for (const auto& [name, forbidden] : cases) {
        EXPECT_FALSE(IsValidSaveName(name)) << name;
        EXPECT_EQ(HasForbiddenCharacter(name), forbidden) << name;
        EXPECT_THROW(ZapiszGre(SaveFolder(dir_), name, SampleGame()), FileError) << name;
        EXPECT_FALSE(SaveExists(SaveFolder(dir_), name)) << name;
        EXPECT_EQ(WczytajGre(SaveFolder(dir_), name).Outcome, LoadOutcome::NotASaveFile) << name;
        EXPECT_FALSE(DescribeSavedGame(SaveFolder(dir_), name)) << name;
        EXPECT_THROW(DeleteSavedGame(SaveFolder(dir_), name), FileError) << name;
    }
    EXPECT_TRUE(fs::is_empty(dir_ / "save" / "sub"));
    EXPECT_EQ(ReadBytes(dir_ / "save" / ".rlo"), "kept");
    EXPECT_TRUE(fs::exists(dir_ / "save" / "x.rlo"));
}

// Only the named game's file goes, also when another name holds it as a part; an entry that is
// gone already is no error, one that cannot go is reported and stays.
TEST_F(SavedGameFile, DeletingTakesOnlyTheNamedFile) {
    // "game.rlo" is stored as game.rlo.rlo, and "Game" differs only in case. Deleting "game" must
    // touch neither of them.
    const fs::path save = SaveFolder(dir_);
    for (const char* name : {"game", "game.rlo", "game 2", "Game"})
        ZapiszGre(save, name, SampleGame());
    DeleteSavedGame(save, "game");
    std::vector<std::string> left = ListSavedGames(save);
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"Game", "game 2", "game.rlo"}));
    // A second delete finds nothing to remove and does not throw.
    EXPECT_NO_THROW(DeleteSavedGame(save, "game"));

    // A folder named full.rlo that has content cannot be removed, so the delete throws and the
    // content stays.
    WriteBytes(save / "full.rlo" / "inside", "x");
    EXPECT_THROW(DeleteSavedGame(save, "full"), FileError);
    EXPECT_TRUE(fs::exists(save / "full.rlo" / "inside"));
    // Write-protected, as against a write.
    fs::permissions(save / "Game.rlo", fs::perms::owner_read);
    EXPECT_THROW(DeleteSavedGame(save, "Game"), FileError);
    fs::permissions(save / "Game.rlo", fs::perms::owner_all);
    // A folder the owner may read and enter but not write lets no entry be removed. The error text
    // starts with "Cannot delete file \"", which rfind at position 0 checks.
    fs::permissions(save, fs::perms::owner_read | fs::perms::owner_exec);
    try {
        DeleteSavedGame(save, "Game");
        ADD_FAILURE() << "a write-protected folder keeps its files";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Cannot delete file \"", 0), 0u) << error.what();
    }
    // Full rights are restored so the fixture can remove the folder, and the file must still be
    // there.
    fs::permissions(save, fs::perms::owner_all);
    EXPECT_TRUE(SaveExists(save, "Game"));
}

// A list shows the score and when the file was last written; anything that is no saved game
// shows nothing more than its name.
TEST_F(SavedGameFile, ASummaryTellsTheScoreAndWhenTheGameWasSaved) {
    const fs::path save = SaveFolder(dir_);
    ZapiszGre(save, "mine", SampleGame());
    const std::chrono::sys_seconds written =
        std::chrono::sys_days{std::chrono::year{2021} / 3 / 4} + std::chrono::hours{5} +
        std::chrono::minutes{6};
    // The file time is set to a fixed instant in whole minutes, and SavedAt is floored to seconds
    // before the compare since it may carry a finer tick.
    fs::last_write_time(save / "mine.rlo", std::chrono::file_clock::from_sys(written));
    const std::optional<SaveSummary> summary = DescribeSavedGame(save, "mine");
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->Score, 1234);
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(summary->SavedAt), written);

    WriteBytes(save / "foreign.rlo", "just some text\r\n");
    fs::create_directory(save / "folder.rlo");
    // Foreign text, a folder and a missing file all give no summary, not an exception.
    for (const char* name : {"foreign", "folder", "missing"})
        EXPECT_FALSE(DescribeSavedGame(save, name)) << name;
}

TEST_F(SavedGameFile, EmptyBoardIsNotSaved) {
    SavedGame game = SampleGame();
    game.Board = {};
    // An all-zero board writes no file and raises no error.
    ZapiszGre(SaveFolder(dir_), "empty", game);
    EXPECT_FALSE(SaveExists(SaveFolder(dir_), "empty"));
}

TEST_F(SavedGameFile, FailedOverwriteKeepsTheOldSave) {
    ZapiszGre(SaveFolder(dir_), "kept", SampleGame());
    const fs::path path = dir_ / "save" / "kept.rlo";
    const std::string old = ReadBytes(path);
    // With the old file read-only, the overwrite throws and its bytes stay unchanged.
    fs::permissions(path, fs::perms::owner_read);
    SavedGame other = SampleGame();
    other.Score = 1;
    EXPECT_THROW(ZapiszGre(SaveFolder(dir_), "kept", other), FileError);
    EXPECT_EQ(ReadBytes(path), old);
}

TEST_F(SavedGameFile, MissingForeignAndEmptyFiles) {
    EXPECT_EQ(WczytajGre(SaveFolder(dir_), "none").Outcome, LoadOutcome::FileMissing);
    // After the load, the save folder exists even though no game was found.
    EXPECT_TRUE(fs::is_directory(dir_ / "save"));
    WriteBytes(dir_ / "save" / "foreign.rlo", "just some text\r\n");
    EXPECT_EQ(WczytajGre(SaveFolder(dir_), "foreign").Outcome, LoadOutcome::NotASaveFile);
    WriteBytes(dir_ / "save" / "empty.rlo", "");
    EXPECT_EQ(WczytajGre(SaveFolder(dir_), "empty").Outcome, LoadOutcome::NotASaveFile);
    fs::create_directory(dir_ / "save" / "folder.rlo");
    // A folder named folder.rlo counts as a missing file, not as a foreign one.
    EXPECT_EQ(WczytajGre(SaveFolder(dir_), "folder").Outcome, LoadOutcome::FileMissing);
}

// Replaces every occurrence of from with to. The next search starts past the inserted text, so a
// to that contains from is not replaced again. Replaced("a\r\nb\r\n", "\r\n", "\n") gives
// "a\nb\n".
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Any of CR, LF and CR LF ends a line, inside the scrambled text and at the end of the file, and
// lines after the sixteenth are ignored.
TEST_F(SavedGameFile, LinesAreReadAsTheFormatSplitsThem) {
    const std::string text = SampleText;
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"as written", XorA5(text) + "\r\n"},
        {"lines end in LF", XorA5(Replaced(text, "\r\n", "\n")) + "\r\n"},
        {"lines end in CR", XorA5(Replaced(text, "\r\n", "\r")) + "\r\n"},
        {"file ends in LF", XorA5(text) + "\n"},
        {"file ends in CR", XorA5(text) + "\r"},
        {"no final break", XorA5(text)},
        {"extra lines", XorA5(text + "extra\r\nmore\r\n") + "\r\n"},
    };
    for (const auto& c : cases) {
        WriteBytes(dir_ / "save" / "g.rlo", c.file);
        const LoadedGame loaded = WczytajGre(SaveFolder(dir_), "g");
        ASSERT_EQ(loaded.Outcome, LoadOutcome::Loaded) << c.name;
        ExpectSameGame(loaded.Game, SampleGame());
    }
}

// A score past the 32-bit range is one the game never reaches (its score stops at the limit); a
// file holding one is not a game this program wrote. So is a file far larger than any saved game.
TEST_F(SavedGameFile, OverflowingScoreOrOverSizeFileIsNotASaveFile) {
    const std::string text = SampleText;
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"score past the 32-bit limit", XorA5(Replaced(text, "1234", "2147483648")) + "\r\n"},
        {"over-size", XorA5(text + std::string(4 * 1024, 'x')) + "\r\n"},
    };
    for (const auto& c : cases) {
        WriteBytes(dir_ / "save" / "g.rlo", c.file);
        EXPECT_EQ(WczytajGre(SaveFolder(dir_), "g").Outcome, LoadOutcome::NotASaveFile) << c.name;
    }
}

TEST(ParseSavedGame, EveryLineIsChecked) {
    // SavedGameLines gives the 16 unscrambled lines, and ParseSavedGame returns an empty optional
    // for any line it refuses.
    const LineList good = SavedGameLines(SampleGame());
    ASSERT_TRUE(ParseSavedGame(good));
    const struct {
        std::size_t line;
        const char* text;
    } damaged[] = {
        {0, "rondelo"},   {0, "Rondelo "},  {1, "10000000"}, {1, "1000000090"}, {2, "00000a000"},
        {3, "0000-0000"}, {4, "0000 0000"}, {10, "-1"},      {10, ""},          {10, "2147483648"},
        {10, "+5"},       {10, " 5"},       {11, "0"},       {12, "10"},        {13, "x"},
        {14, "6"},        {14, "3"},        {14, "11"},      {14, "0x7"},
    };
    for (const auto& d : damaged) {
        LineList lines = good;
        lines[d.line] = d.text;
        EXPECT_FALSE(ParseSavedGame(lines)) << d.line << ": " << d.text;
    }
    // Fifteen lines are refused, while seventeen or more are accepted, as
    // LinesAreReadAsTheFormatSplitsThem shows.
    LineList shorter(good.begin(), good.end() - 1);
    EXPECT_FALSE(ParseSavedGame(shorter));
}

TEST(ParseSavedGame, RangesAndPreviewFlag) {
    LineList lines = SavedGameLines(SampleGame());
    lines[1] = "999999999";
    lines[10] = "2147483647";
    lines[11] = "9";
    lines[14] = "9";
    // Only "True" exactly turns the preview on. "true" and an empty line turn it off and are not
    // refused.
    for (const auto& [text, on] : {std::pair{"True", true}, {"true", false}, {"", false}}) {
        lines[15] = text;
        const auto game = ParseSavedGame(lines);
        ASSERT_TRUE(game) << text;
        EXPECT_EQ(game->ShowNext, on) << text;
        EXPECT_EQ(game->Board[8][0], 9);
        EXPECT_EQ(game->Score, MaxSavedScore);
        EXPECT_EQ(game->Next[1], 9);
        EXPECT_EQ(game->ColorCount, 9);
    }
}

TEST_F(SavedGameFile, ListingFollowsTheExtensionRules) {
    const fs::path save = dir_ / "save";
    // Only the lower-case .rlo ending marks a saved game, and only that last ending is cut: a.RLO,
    // e.rlo.bak and f.txt are not listed, and b.rlo.rlo lists as "b.rlo". The folder "folder.rlo"
    // is listed too, though loading it reports FileMissing.
    for (const char* file :
         {"a.RLO", "b.rlo.rlo", "c.rlo", ".hidden.rlo", "d.Rlo.rlo", "e.rlo.bak", "f.txt"}) {
        WriteBytes(save / file, "x");
    }
    fs::create_directory(save / "folder.rlo");
    std::vector<std::string> names = ListSavedGames(SaveFolder(dir_));
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "b.rlo", "c", "d.Rlo", "folder"}));
}

// Every listed name loads its own file again, also one that ends in the extension itself.
TEST_F(SavedGameFile, AListedNameLoadsItsGame) {
    const fs::path save = SaveFolder(dir_);
    for (const char* name : {"mine.rlo", "mine", "x.RLO", "y.rlo.rlo"}) {
        SavedGame game = SampleGame();
        // Each score is its name's length (8, 4, 5 and 9), so a load that opened another name's
        // file would show.
        game.Score = static_cast<int32_t>(std::string_view(name).size());
        ZapiszGre(save, name, game);
    }
    std::vector<std::string> names = ListSavedGames(save);
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"mine", "mine.rlo", "x.RLO", "y.rlo.rlo"}));
    for (const std::string& name : names) {
        const LoadedGame loaded = WczytajGre(save, name);
        EXPECT_EQ(loaded.Outcome, LoadOutcome::Loaded) << name;
        EXPECT_EQ(loaded.Game.Score, static_cast<int32_t>(name.size())) << name;
    }
}

TEST_F(SavedGameFile, ListingKeepsFolderOrderAndCreatesTheFolder) {
    // Listing a missing save folder returns nothing and leaves the folder created.
    EXPECT_TRUE(ListSavedGames(SaveFolder(dir_)).empty());
    EXPECT_TRUE(fs::is_directory(dir_ / "save"));
    for (const char* name : {"zeta", "alpha", "mid", "beta", "omega"}) {
        ZapiszGre(SaveFolder(dir_), name, SampleGame());
    }
    std::vector<std::string> folderOrder;
    for (const auto& entry : fs::directory_iterator(dir_ / "save")) {
        folderOrder.push_back(entry.path().stem().string());
    }
    // The listing keeps the folder's order rather than sorting.
    EXPECT_EQ(ListSavedGames(SaveFolder(dir_)), folderOrder);
}

}  // namespace
}  // namespace rondelo
