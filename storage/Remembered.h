// SPDX-License-Identifier: GPL-3.0-or-later
// What the game remembers for the player beside the options, in the settings file: where the
// window was left and the name typed for the last high score. Both are conveniences: a value that
// is missing or damaged reads as nothing remembered.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rondelo {

// The window's top-left corner on the desktop, in the desktop's pixels.
struct WindowPlace {
    int32_t Left = 0;
    int32_t Top = 0;
    bool operator==(const WindowPlace&) const = default;
};

// Nothing unless both keys hold numbers.
std::optional<WindowPlace> LoadWindowPlace(const std::filesystem::path& configDir);
// Throws FileError "Unable to write to PATH"; the file is then untouched.
void SaveWindowPlace(const std::filesystem::path& configDir, WindowPlace place);

// Cleaned as a name read from the score file is (NameFromFile); empty when none was kept.
std::string LoadScoreName(const std::filesystem::path& configDir);
// Kept exactly, blanks and quotes included. Throws FileError as SaveWindowPlace does.
void SaveScoreName(const std::filesystem::path& configDir, std::string_view name);

}  // namespace rondelo
