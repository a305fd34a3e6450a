// SPDX-License-Identifier: GPL-3.0-or-later
// The part of the sound system that talks to the sound server. It lives in a module of its own
// that the game loads only when sounds are first wanted, so a game without sounds never loads
// any audio library.
#pragma once

#include <string_view>

#include "Sound.h"

namespace rondelo {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Hands a sound's wave file over ahead of its first use, so that it starts at once.
    virtual void Prepare(Sound sound, std::string_view wave) = 0;
    // Starts a prepared sound and returns at once; a sound of ours still playing is cut off.
    virtual void Play(Sound sound) = 0;
};

// The module exports this function under the name in SoundBackendFactoryName.
using SoundBackendFactory = SoundBackend* (*)();
inline constexpr const char* SoundBackendFactoryName = "CreateRondeloSoundBackend";
inline constexpr const char* SoundBackendModuleName = "rondelo-sounds";

}  // namespace rondelo
