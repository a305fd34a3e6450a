// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include "FileAccess.h"
#include "FileError.h"

namespace rondelo {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view Section = SettingsSection;

// The settings file as it stands: empty when it is missing, and when it is over-size, which only a
// damaged file is. Throws FileError when it exists but cannot be read.
IniFile ReadSettingsFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return IniFile();
    return IniFile(ReadFileBytes(path, FileKind::Settings).value_or(""));
}

void WriteOptions(IniFile& ini, const GameOptions& options) {
    ini.WriteString(Section, "colors", std::to_string(options.ColorCount));
    ini.WriteString(Section, "next_colors", options.ShowNext ? "1" : "0");
    ini.WriteString(Section, "SOUND", options.Sound ? "1" : "0");
    ini.WriteString(Section, "language", options.Language);
    ini.WriteString(Section, "symbols", options.Symbols ? "1" : "0");
}

}  // namespace

fs::path SettingsPath(const fs::path& configDir) {
    return configDir / "settings.ini";
}

IniFile ReadSettings(const fs::path& configDir) {
    try {
        return ReadSettingsFile(SettingsPath(configDir));
    } catch (const FileError&) {
        // An unreadable file reads like a missing one, and an over-size one like a damaged one.
        return IniFile();
    }
}

GameOptions LoadSettings(const fs::path& configDir) {
    const IniFile ini = ReadSettings(configDir);
    GameOptions settings;
    settings.ColorCount = ini.ReadInteger(Section, "colors", settings.ColorCount);
    settings.ShowNext = ini.ReadBool(Section, "next_colors", settings.ShowNext);
    settings.Sound = ini.ReadBool(Section, "SOUND", settings.Sound);
    settings.Language = ini.ReadString(Section, "language", settings.Language);
    settings.Symbols = ini.ReadBool(Section, "symbols", settings.Symbols);
    return settings;
}

bool LanguageChosen(const fs::path& configDir) {
    return ReadSettings(configDir).HasKey(Section, "language");
}

void SaveSettings(const fs::path& configDir, const GameOptions& options) {
    UpdateSettings(configDir, [&options](IniFile& ini) { WriteOptions(ini, options); });
}

void UpdateSettings(const fs::path& configDir, const std::function<void(IniFile&)>& change) {
    const fs::path path = SettingsPath(configDir);
    try {
        // A file that exists but cannot be read must not be replaced by our keys alone; an
        // over-size one is damaged and is.
        IniFile ini = ReadSettingsFile(path);
        change(ini);
        std::string text = ini.Text();
        // Never a file the reader would take for a damaged one: the changed keys alone, then.
        if (text.size() > SizeLimit(FileKind::Settings)) {
            IniFile fresh;
            change(fresh);
            text = fresh.Text();
        }
        CreateFolderFor(path);
        WriteFileReplacing(path, text);
    } catch (const FileError&) {
        throw FileError("Unable to write to " + path.string());
    }
}

}  // namespace rondelo
