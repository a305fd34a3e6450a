// SPDX-License-Identifier: GPL-3.0-or-later
// `file-writer-loop write DIR` writes the score table, the settings and a saved game in DIR over
// and over, each in one of two versions, until it is killed. `file-writer-loop check DIR` then
// tells what the kill left: every file must be missing or hold one of the two versions whole.
// It prints "torn N stray N" (stray: temporary files left behind) and, after the start-up clean,
// "left N"; the exit code is 1 when a file was torn.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FileAccess.h"
#include "HighScores.h"
#include "SavedGames.h"
#include "ScrambledFile.h"
#include "Settings.h"

namespace fs = std::filesystem;
using namespace rondelo;

namespace {

HighScoreTable Table(int version) {
    HighScoreTable table;
    table.Insert("Version" + std::to_string(version), 1000 + version);
    return table;
}

GameOptions Options(int version) {
    GameOptions options;
    options.ColorCount = version == 0 ? 5 : 9;
    options.Language = version == 0 ? "English" : "Polski";
    return options;
}

SavedGame Game(int version) {
    SavedGame game;
    game.Board[version][version] = 1 + version;
    game.Score = 100 * version;
    game.Next = {0, 1, 2, 3};
    game.ColorCount = 7;
    return game;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes each version of each file holds, as written into a scratch folder.
struct Versions {
    std::string scores[2], settings[2], save[2];
};

Versions Expected(const fs::path& scratch) {
    Versions v;
    for (int i = 0; i < 2; ++i) {
        fs::remove_all(scratch);
        ZapiszWyniki(scratch, Table(i));
        SaveSettings(scratch, Options(i));
        ZapiszGre(SaveFolder(scratch), "game", Game(i));
        v.scores[i] = Bytes(scratch / "wyniki.dat");
        v.settings[i] = Bytes(SettingsPath(scratch));
        v.save[i] = Bytes(SaveFolder(scratch) / "game.rlo");
    }
    fs::remove_all(scratch);
    return v;
}

int Torn(const fs::path& path, const std::string (&versions)[2]) {
    if (!fs::exists(path)) return 0;
    const std::string bytes = Bytes(path);
    return bytes == versions[0] || bytes == versions[1] ? 0 : 1;
}

int Strays(const fs::path& dir) {
    int count = 0;
    for (const fs::path& folder : {dir, SaveFolder(dir)}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            count += IsTemporaryName(entry.path().filename().native()) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: file-writer-loop write|check DIR\n");
        return 2;
    }
    const fs::path dir = argv[2];
    if (std::strcmp(argv[1], "write") == 0) {
        fs::create_directories(dir);
        for (int round = 0;; round ^= 1) {
            ZapiszWyniki(dir, Table(round));
            SaveSettings(dir, Options(round));
            ZapiszGre(SaveFolder(dir), "game", Game(round));
        }
    }
    const Versions v = Expected(dir.string() + ".expected");
    const int torn = Torn(dir / "wyniki.dat", v.scores) + Torn(SettingsPath(dir), v.settings) +
                     Torn(SaveFolder(dir) / "game.rlo", v.save);
    const int strays = Strays(dir);
    const auto now = fs::file_time_type::clock::now();
    RemoveStrayTemporaries(dir, now);
    RemoveStrayTemporaries(SaveFolder(dir), now);
    std::printf("torn %d stray %d left %d\n", torn, strays, Strays(dir));
    return torn == 0 ? 0 : 1;
}
