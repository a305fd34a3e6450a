// Sounds through QSoundEffect: one effect per sound, kept open once used.
#include <QHash>
#include <QSoundEffect>

#include "SoundBackend.h"

namespace rondelo {
namespace {

class EffectsBackend final : public SoundBackend {
public:
    ~EffectsBackend() override { qDeleteAll(effects_); }

    void Prepare(const QUrl& source) override { Effect(source); }

    void Play(const QUrl& source) override {
        QSoundEffect* effect = Effect(source);
        // Stops only a different effect, so replaying the same sound reuses its own effect.
        if (current_ && current_ != effect) current_->stop();
        current_ = effect;
        effect->play();
    }

private:
    QSoundEffect* Effect(const QUrl& source) {
        // operator[] inserts a null entry for a new URL and the reference fills it in place: one
        // effect per URL, created on first use and deleted only by the destructor.
        QSoundEffect*& effect = effects_[source];
        if (!effect) {
            effect = new QSoundEffect;
            effect->setSource(source);
        }
        return effect;
    }

    QHash<QUrl, QSoundEffect*> effects_;
    // The effect last started; it is owned by effects_.
    QSoundEffect* current_ = nullptr;
};

}  // namespace
}  // namespace rondelo

extern "C" Q_DECL_EXPORT rondelo::SoundBackend* CreateRondeloSoundBackend() {
    return new rondelo::EffectsBackend;
}
