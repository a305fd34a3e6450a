// The part of the sound system that needs Qt Multimedia. It lives in a module of its own that
// the game loads only when sounds are first wanted, so start-up never pays for the audio stack.
#pragma once

#include <QUrl>

namespace rondelo {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Opens a sound ahead of its first use, so that it starts without delay.
    virtual void Prepare(const QUrl& source) = 0;
    // Starts a sound and returns at once; a sound of ours still playing is cut off.
    virtual void Play(const QUrl& source) = 0;
};

// The module exports this function under the name in SoundBackendFactoryName.
using SoundBackendFactory = SoundBackend* (*)();
inline constexpr const char* SoundBackendFactoryName = "CreateRondeloSoundBackend";
inline constexpr const char* SoundBackendModuleName = "rondelo-sounds";

}  // namespace rondelo
