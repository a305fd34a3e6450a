// SPDX-License-Identifier: GPL-3.0-or-later
// The options kept from one run to the next in "settings.ini" of the settings folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "Game.h"
#include "IniFile.h"

namespace rondelo {

// The section every key of the game lives in.
inline constexpr std::string_view SettingsSection = "SETTINGS";

std::filesystem::path SettingsPath(const std::filesystem::path& configDir);

// The file as it stands; empty when it is missing, unreadable or over-size (damaged).
IniFile ReadSettings(const std::filesystem::path& configDir);

// Missing or unreadable file, section or key, or a value that is not a number: the defaults.
GameOptions LoadSettings(const std::filesystem::path& configDir);

// The player has chosen a language: the file names one, even an empty one.
bool LanguageChosen(const std::filesystem::path& configDir);

// Writes "colors", "next_colors", "SOUND", "language" and "symbols" of section "SETTINGS",
// leaving every other line of the file as it was. Throws FileError "Unable to write to PATH" and
// then leaves the file untouched.
void SaveSettings(const std::filesystem::path& configDir, const GameOptions& options);

// Reads the file, lets `change` write its keys and writes it back with every other line as it
// was. Throws FileError "Unable to write to PATH" and then leaves the file untouched.
void UpdateSettings(const std::filesystem::path& configDir,
                    const std::function<void(IniFile&)>& change);

}  // namespace rondelo
