// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds through the sound server's sample cache. Each sound is uploaded once; a play is then a
// single request, and the server mixes the sound from its own memory. Nothing is streamed from
// here, so even a 30 ms click starts at once, and the game does no audio work between sounds.
#include <pulse/pulseaudio.h>

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "SoundBackend.h"
#include "WaveData.h"

namespace rondelo {
namespace {

class PulseBackend final : public SoundBackend {
public:
    PulseBackend();
    ~PulseBackend() override;

    void Prepare(Sound sound, std::string_view wave) override;
    void Play(Sound sound) override;

private:
    struct Sample {
        PulseBackend* owner;
        Sound sound;
        std::string file;
        std::string_view samples{};  // inside `file`, once its upload has begun
        bool uploaded = false;
    };

    // Holds the main loop's lock for the calls made from the game's thread.
    class Locked {
    public:
        explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) {
            pa_threaded_mainloop_lock(loop_);
        }
        ~Locked() { pa_threaded_mainloop_unlock(loop_); }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

    // The sound's name in the server's cache.
    static std::string CacheName(Sound sound) { return "rondelo-" + std::string(SoundName(sound)); }
    bool Ready() const { return context_ && pa_context_get_state(context_) == PA_CONTEXT_READY; }
    bool Lost() const;
    void Connect();
    void Upload(Sample& sample);
    void Start(Sound sound);

    static void ContextChanged(pa_context* context, void* self);
    static void UploadChanged(pa_stream* stream, void* sample);
    static void Started(pa_context* context, uint32_t sinkInput, void* self);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::map<Sound, Sample> samples_;
    std::optional<Sound> pending_;  // asked for before its upload was done
    // Each play's number, oldest first, until the server names the stream it started.
    std::deque<unsigned> startsAwaited_;
    unsigned lastPlay_ = 0;
    uint32_t playing_ = PA_INVALID_INDEX;
};

PulseBackend::PulseBackend() {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) return;
    Connect();
    pa_threaded_mainloop_start(loop_);
}

// Starts connecting and returns at once; the samples go up when the server is ready.
void PulseBackend::Connect() {
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    for (auto& [sound, sample] : samples_) sample.uploaded = false;
    startsAwaited_.clear();
    playing_ = PA_INVALID_INDEX;
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Rondelo");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    context_ =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Rondelo", properties);
    pa_proplist_free(properties);
    if (!context_) return;
    pa_context_set_state_callback(context_, &PulseBackend::ContextChanged, this);
    // No server is started on the game's behalf: without one the game is simply silent.
    pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

// The server went away (it was restarted, or was not there at all): the next sound tries again.
bool PulseBackend::Lost() const {
    if (!context_) return true;
    const pa_context_state_t state = pa_context_get_state(context_);
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

PulseBackend::~PulseBackend() {
    if (loop_) pa_threaded_mainloop_stop(loop_);
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_) pa_threaded_mainloop_free(loop_);
}

void PulseBackend::Prepare(Sound sound, std::string_view wave) {
    if (!loop_) return;
    Locked lock(loop_);
    auto [entry, added] = samples_.try_emplace(sound, Sample{this, sound, std::string(wave)});
    if (added && Ready()) Upload(entry->second);
}

void PulseBackend::Play(Sound sound) {
    if (!loop_) return;
    Locked lock(loop_);
    const auto sample = samples_.find(sound);
    if (sample == samples_.end()) return;
    if (Lost()) Connect();
    if (!Ready() || !sample->second.uploaded) {
        pending_ = sound;
        return;
    }
    pending_.reset();
    Start(sound);
}

void PulseBackend::Upload(Sample& sample) {
    const auto wave = ReadWave(sample.file);
    if (!wave) return;
    const pa_sample_spec format{wave->bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                wave->rate, static_cast<uint8_t>(wave->channels)};
    if (!pa_sample_spec_valid(&format)) return;
    sample.samples = wave->samples;
    pa_stream* stream = pa_stream_new(context_, CacheName(sample.sound).c_str(), &format, nullptr);
    if (!stream) return;
    pa_stream_set_state_callback(stream, &PulseBackend::UploadChanged, &sample);
    if (pa_stream_connect_upload(stream, wave->samples.size()) < 0) pa_stream_unref(stream);
}

void PulseBackend::Start(Sound sound) {
    if (playing_ != PA_INVALID_INDEX) {
        if (pa_operation* kill = pa_context_kill_sink_input(context_, playing_, nullptr, nullptr))
            pa_operation_unref(kill);
        playing_ = PA_INVALID_INDEX;
    }
    pa_operation* play = pa_context_play_sample_with_proplist(context_, CacheName(sound).c_str(),
                                                              nullptr, PA_VOLUME_INVALID, nullptr,
                                                              &PulseBackend::Started, this);
    if (!play) return;
    startsAwaited_.push_back(++lastPlay_);
    pa_operation_unref(play);
}

void PulseBackend::ContextChanged(pa_context* context, void* self) {
    auto* backend = static_cast<PulseBackend*>(self);
    if (pa_context_get_state(context) != PA_CONTEXT_READY) return;
    for (auto& [sound, sample] : backend->samples_) backend->Upload(sample);
}

void PulseBackend::UploadChanged(pa_stream* stream, void* data) {
    auto& sample = *static_cast<Sample*>(data);
    switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            pa_stream_write(stream, sample.samples.data(), sample.samples.size(), nullptr, 0,
                            PA_SEEK_RELATIVE);
            pa_stream_finish_upload(stream);
            break;
        case PA_STREAM_TERMINATED:  // the server holds the sound now
            sample.uploaded = true;
            pa_stream_unref(stream);
            if (sample.owner->pending_ == sample.sound) {
                sample.owner->pending_.reset();
                sample.owner->Start(sample.sound);
            }
            break;
        case PA_STREAM_FAILED:
            pa_stream_unref(stream);
            break;
        default:
            break;
    }
}

// The server answers the plays in the order they were asked for. A stream started for a play
// that a newer one has since replaced is cut off at once.
void PulseBackend::Started(pa_context* context, uint32_t sinkInput, void* self) {
    auto* backend = static_cast<PulseBackend*>(self);
    if (backend->startsAwaited_.empty()) return;
    const unsigned play = backend->startsAwaited_.front();
    backend->startsAwaited_.pop_front();
    if (sinkInput == PA_INVALID_INDEX) return;
    if (play == backend->lastPlay_) {
        backend->playing_ = sinkInput;
    } else if (pa_operation* kill =
                   pa_context_kill_sink_input(context, sinkInput, nullptr, nullptr)) {
        pa_operation_unref(kill);
    }
}

}  // namespace
}  // namespace rondelo

extern "C" __attribute__((visibility("default"))) rondelo::SoundBackend*
CreateRondeloSoundBackend() {
    return new rondelo::PulseBackend;
}
