#include "SoundPlayer.h"

#include <QLibrary>
#include <QUrl>

#include "SoundBackend.h"
#include "sprites/Assets.h"

namespace rondelo {

namespace {
constexpr const char* SoundNames[] = {"klik", "enter", "pokaz", "noway", "usun"};
}

SoundPlayer::SoundPlayer(const std::filesystem::path& moduleDir, QObject* parent)
    : QObject(parent),
      modulePath_(QString::fromStdString((moduleDir / SoundBackendModuleName).string())) {}

SoundPlayer::~SoundPlayer() = default;

// Without the module the game is simply silent. It comes up with
// the first sound, so a game played without sounds never loads the audio stack at all, and
// then opens every sound at once so that the later ones start without delay.
SoundBackend* SoundPlayer::Backend() {
    if (backendTried_) return backend_.get();
    backendTried_ = true;
    QLibrary module(modulePath_);
    const auto create =
        reinterpret_cast<SoundBackendFactory>(module.resolve(SoundBackendFactoryName));
    if (!create) return nullptr;
    backend_.reset(create());
    for (const char* name : SoundNames) {
        const QUrl source = SoundAsset(QString::fromLatin1(name));
        if (source.isValid()) backend_->Prepare(source);
    }
    return backend_.get();
}

void SoundPlayer::Play(std::string_view name) {
    const QString key = QString::fromUtf8(name.data(), qsizetype(name.size())).toLower();
    const QUrl source = SoundAsset(key);
    if (!source.isValid()) return;
    if (SoundBackend* backend = Backend()) backend->Play(source);
    emit played(key);
}

}  // namespace rondelo
