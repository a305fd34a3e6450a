// Plays the game's short sounds without waiting; a new sound cuts off the one still playing.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <string_view>

class QSoundEffect;

namespace rondelo {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);

    // Opens every sound ahead of its first use, so that it starts without delay.
    void Preload();
    // An unknown name plays nothing; playback errors and missing devices stay silent.
    void Play(std::string_view name);

signals:
    void played(const QString& name);

private:
    QSoundEffect* Effect(const QString& name);

    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* current_ = nullptr;
};

}  // namespace rondelo
