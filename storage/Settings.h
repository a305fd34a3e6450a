// SPDX-License-Identifier: GPL-3.0-or-later
// The options kept from one run to the next in "settings.ini" of the settings folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "Game.h"

namespace rondelo {

std::filesystem::path SettingsPath(const std::filesystem::path& configDir);

// Missing or unreadable file, section or key, or a value that is not a number: the defaults.
GameOptions LoadSettings(const std::filesystem::path& configDir);

// Writes "colors", "next_colors", "SOUND", "language" and "symbols" of section "SETTINGS",
// leaving every other line of the file as it was. Throws FileError "Unable to write to PATH" and
// then leaves the file untouched.
void SaveSettings(const std::filesystem::path& configDir, const GameOptions& options);

}  // namespace rondelo
