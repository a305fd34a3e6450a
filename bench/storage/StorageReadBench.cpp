// SPDX-License-Identifier: GPL-3.0-or-later
// Reading settings, scores and language texts at the largest sizes the game accepts. Settings
// sections of growing length show whether the lookup stays linear.
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "HighScores.h"
#include "LanguageTexts.h"
#include "ScrambledFile.h"
#include "Settings.h"

namespace fs = std::filesystem;

namespace {

// Creates the folders first; the stream writes the bytes unchanged.
void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

// Wall time of one run of work, in milliseconds on the steady clock.
double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main() {
    // The process id keeps concurrent runs apart; the folder is removed at the end.
    const fs::path dir =
        fs::temp_directory_path() / ("rondelo-storage-bench-" + std::to_string(::getpid()));
    // The blank lines lie between the section header and its keys; going from 4000 to 32000 lines,
    // linear work grows eightfold, so a larger growth shows the lookup is not linear.
    for (const int blankLines : {4000, 16000, 32000}) {
        Write(dir / "settings.ini",
              "[SETTINGS]\n" + std::string(blankLines, '\n') + "colors=7\nlanguage=Polski\n");
        std::printf("settings.ini, %5d blank lines in the section: %8.2f ms\n", blankLines,
                    Milliseconds([&] { rondelo::LoadSettings(dir); }));
    }
    rondelo::LineList rows;
    while (rows.size() < 10) rows.push_back(std::string(6000, 'n') + ";100");
    Write(dir / "wyniki.dat", rondelo::ScrambledBytes(rows));
    std::printf("wyniki.dat, %zu KiB:                      %8.2f ms\n",
                fs::file_size(dir / "wyniki.dat") / 1024,
                Milliseconds([&] { rondelo::WczytajWyniki(dir); }));
    // A file of 1048576 line breaks and nothing else.
    Write(dir / "lang" / "Big.txt", std::string(1024 * 1024, '\n'));
    std::printf("language file of 1 MiB of line breaks:     %8.2f ms\n",
                Milliseconds([&] { rondelo::ZmienJezyk(dir, "Big"); }));
    fs::remove_all(dir);
    return 0;
}
