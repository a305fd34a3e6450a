// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the game's short sounds without waiting; a new sound cuts off the one still playing.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>

#include "Sound.h"

namespace rondelo {

class SoundBackend;

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // The sound module is looked for in `moduleDir`.
    explicit SoundPlayer(const std::filesystem::path& moduleDir, QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Connects to the sound server and hands it every sound ahead of the first one; playing
    // does this by itself when needed, but then that first sound comes a little late.
    void Open();
    // Whether the sound module has been looked for, by Open or by a sound.
    bool Opened() const { return backendTried_; }

    // Whether sounds play: the player's option, as the game has it in play.
    bool On() const { return on_; }
    void SetOn(bool on) { on_ = on; }

    // Plays nothing while off. A missing sound module, playback errors and missing devices stay
    // silent.
    void Play(Sound sound);

signals:
    void played(rondelo::Sound sound);

private:
    SoundBackend* Backend();

    std::unique_ptr<SoundBackend> backend_;
    QString modulePath_;
    bool backendTried_ = false;
    bool on_ = true;
};

}  // namespace rondelo
