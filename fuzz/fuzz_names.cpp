// SPDX-License-Identifier: GPL-3.0-or-later
// Names from outside: save names and language names that pass their checks name a file in their
// own folder, and score names always fit a row and the entry field.
#include "FuzzCheck.h"
#include "LanguageTexts.h"
#include "SavedGames.h"
#include "ScoreNames.h"
#include "TextEncoding.h"

using namespace rondelo;

namespace {

bool StaysInFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
    return file.parent_path() == folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view name = fuzz::AsText(data, size);
    if (IsValidSaveName(name)) {
        const std::filesystem::path folder = "/game/save";
        fuzz::Check(StaysInFolder(folder, folder / (std::string(name) + ".rlo")),
                    "a save name stays in the save folder");
    }
    if (IsLanguageFileName(std::string(name))) {
        const std::filesystem::path folder = "/game/lang";
        fuzz::Check(StaysInFolder(folder, folder / (std::string(name) + ".txt")),
                    "a language name stays in the language folder");
    }
    const std::string safe = LineSafeText(name);
    fuzz::Check(safe.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                "a written name holds no line break");
    const std::string read = NameFromFile(name);
    fuzz::Check(IsValidUtf8(read), "a read name is UTF-8");
    fuzz::Check(NameFromFile(read) == read, "a read name is already cut");
    return 0;
}
