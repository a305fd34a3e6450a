// SPDX-License-Identifier: GPL-3.0-or-later
#include "Remembered.h"

#include "IntegerText.h"
#include "ScoreNames.h"
#include "Settings.h"

namespace rondelo {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view Section = SettingsSection;
constexpr std::string_view LeftKey = "window_left";
constexpr std::string_view TopKey = "window_top";
constexpr std::string_view ScoreNameKey = "score_name";

}  // namespace

std::optional<WindowPlace> LoadWindowPlace(const fs::path& configDir) {
    const IniFile ini = ReadSettings(configDir);
    // A missing key reads as the empty default, which ParseSettingsInteger refuses, so a missing
    // key counts like a damaged one.
    const auto left = ParseSettingsInteger(ini.ReadString(Section, LeftKey, {}));
    const auto top = ParseSettingsInteger(ini.ReadString(Section, TopKey, {}));
    if (!left || !top) return std::nullopt;
    return WindowPlace{*left, *top};
}

void SaveWindowPlace(const fs::path& configDir, WindowPlace place) {
    // std::to_string writes plain decimal, with '-' for a negative position, a form
    // ParseSettingsInteger reads back.
    UpdateSettings(configDir, [place](IniFile& ini) {
        ini.WriteString(Section, LeftKey, std::to_string(place.Left));
        ini.WriteString(Section, TopKey, std::to_string(place.Top));
    });
}

std::string LoadScoreName(const fs::path& configDir) {
    return NameFromFile(ReadSettings(configDir).ReadString(Section, ScoreNameKey, {}));
}

// Reading drops the blanks around a value and one pair of quotes: the quotes written around every
// name keep its own blanks and quotes.
void SaveScoreName(const fs::path& configDir, std::string_view name) {
    std::string quoted(1, '"');
    // For example, the name Bob with a blank on each side is stored inside quotes. Reading drops
    // only the outer pair of quotes and gives back the blanks.
    quoted.append(LineSafeText(name)).push_back('"');
    UpdateSettings(configDir,
                   [&quoted](IniFile& ini) { ini.WriteString(Section, ScoreNameKey, quoted); });
}

}  // namespace rondelo
