/*
 * Keeps one QSoundEffect per lower-case sound name, made on first request, and remembers the last
 * one played so that Play can stop it before starting another.
 */
#include "SoundPlayer.h"

#include <QSoundEffect>
#include <QUrl>

#include "sprites/Assets.h"

namespace rondelo {

namespace {
constexpr const char* SoundNames[] = {"klik", "enter", "pokaz", "noway", "usun"};
}

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

void SoundPlayer::Preload() {
    for (const char* name : SoundNames) Effect(QString::fromLatin1(name));
}

QSoundEffect* SoundPlayer::Effect(const QString& name) {
    // A name without a valid asset is cached as nullptr, so it is not looked up again.
    if (auto found = effects_.constFind(name); found != effects_.constEnd()) return *found;
    const QUrl source = SoundAsset(name);
    QSoundEffect* effect = nullptr;
    if (source.isValid()) {
        effect = new QSoundEffect(this);
        effect->setSource(source);
    }
    effects_.insert(name, effect);
    return effect;
}

void SoundPlayer::Play(std::string_view name) {
    // Lower-casing lets names differing only in case share one effect.
    const QString key = QString::fromUtf8(name.data(), qsizetype(name.size())).toLower();
    QSoundEffect* effect = Effect(key);
    if (!effect) return;
    if (current_ && current_ != effect) current_->stop();
    current_ = effect;
    effect->play();
    emit played(key);
}

}  // namespace rondelo
