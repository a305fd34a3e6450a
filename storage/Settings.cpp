// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include "FileAccess.h"
#include "FileError.h"
#include "GameFolders.h"
#include "IniFile.h"

namespace rondelo {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view Section = "SETTINGS";
}

fs::path SettingsPath(const fs::path& configDir) {
    return configDir / "settings.ini";
}

Settings LoadSettings(const fs::path& configDir) {
    const fs::path path = SettingsPath(configDir);
    IniFile ini;
    try {
        std::error_code ec;
        if (fs::exists(path, ec))
            ini = IniFile(ReadFileBytes(path, FileKind::Settings).value_or(""));
    } catch (const FileError&) {
        // An unreadable file reads like a missing one, and an over-size one like a damaged one:
        // the defaults.
    }
    Settings settings;
    settings.Colors = ini.ReadInteger(Section, "colors", settings.Colors);
    settings.NextColors = ini.ReadBool(Section, "next_colors", settings.NextColors);
    settings.Sound = ini.ReadBool(Section, "SOUND", settings.Sound);
    settings.Language = ini.ReadString(Section, "language", settings.Language);
    return settings;
}

void SaveSettings(const fs::path& configDir, const TOpcje& options) {
    const fs::path path = SettingsPath(configDir);
    try {
        // A file that exists but cannot be read must not be replaced by the four keys alone; an
        // over-size one is damaged and is.
        std::error_code ec;
        IniFile ini(fs::exists(path, ec) ? ReadFileBytes(path, FileKind::Settings).value_or("")
                                         : std::string());
        ini.WriteString(Section, "colors", std::to_string(options.Colors));
        ini.WriteString(Section, "next_colors", options.NextColors ? "1" : "0");
        ini.WriteString(Section, "SOUND", options.Sound ? "1" : "0");
        ini.WriteString(Section, "language", options.Language);
        CreateFolderOnFirstNeed(configDir);
        WriteFileReplacing(path, ini.Text());
    } catch (const FileError&) {
        throw FileError("Unable to write to " + path.string());
    }
}

}  // namespace rondelo
