// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayer.h"

#include <QFile>
#include <QLibrary>
#include <QUrl>

#include "SoundBackend.h"
#include "sprites/Assets.h"

namespace rondelo {

SoundPlayer::SoundPlayer(const std::filesystem::path& moduleDir, QObject* parent)
    : QObject(parent),
      modulePath_(QString::fromStdString((moduleDir / SoundBackendModuleName).string())) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Open() {
    Backend();
}

// The module sits beside the program; without it the game is simply silent. It comes up when
// sounds are first wanted, so a game played without sounds never loads the audio stack at all,
// and then hands every sound over at once so that each starts without delay.
SoundBackend* SoundPlayer::Backend() {
    if (backendTried_) return backend_.get();
    backendTried_ = true;
    QLibrary module(modulePath_);
    const auto create =
        reinterpret_cast<SoundBackendFactory>(module.resolve(SoundBackendFactoryName));
    if (!create) return nullptr;
    backend_.reset(create());
    for (const Sound sound : AllSounds) {
        QFile wave(QLatin1Char(':') + SoundAsset(sound).path());
        if (!wave.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = wave.readAll();
        backend_->Prepare(sound, std::string_view(bytes.constData(), size_t(bytes.size())));
    }
    return backend_.get();
}

void SoundPlayer::Play(Sound sound) {
    if (!on_) return;
    if (SoundBackend* backend = Backend()) backend->Play(sound);
    emit played(sound);
}

}  // namespace rondelo
