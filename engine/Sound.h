// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds, and the table of their names: the names the game was written with, which
// are also the names of their built-in waves. The asset generator makes one wave for each.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rondelo {

enum class Sound : uint8_t { Enter, Klik, Noway, Pokaz, Usun };

inline constexpr std::array<Sound, 5> AllSounds{Sound::Enter, Sound::Klik, Sound::Noway,
                                                Sound::Pokaz, Sound::Usun};

// "klik" for Sound::Klik.
constexpr std::string_view SoundName(Sound sound) {
    constexpr std::array<std::string_view, AllSounds.size()> names{"enter", "klik", "noway",
                                                                   "pokaz", "usun"};
    return names[static_cast<size_t>(sound)];
}

}  // namespace rondelo
