/*
 * Converts and hands out sound on demand: samples go into an SDL audio stream in their own format
 * and come out as floats in the mix format. The plain queue depends on its caller to fill it,
 * while the Ogg stream decodes into the same queue whenever a read finds too little there. The
 * format has to be set before anything is queued or read, so both open functions do that first and
 * return null if it fails.
 */
#include "desktop/sound_stream.hpp"

#include <algorithm>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL_audio.h>
#include <vorbis/vorbisfile.h>

#include "desktop/sound_effects.hpp"

namespace desktop {
namespace {

/// Takes samples in any format and gives them out in the mix format.
class SampleQueue : public SoundStream {
public:
    bool SetFormat(int sampleRate, int channels) {
        if (sampleRate <= 0 || channels <= 0) return false;
        converter.reset(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(channels), sampleRate, AUDIO_F32SYS,
                                           SPEAKER_COUNT, OUTPUT_SAMPLE_RATE));
        return converter != nullptr;
    }

    // The span is silenced first because SDL may deliver fewer bytes than asked for. It returns
    // true even when empty, since more can be queued later.
    bool Read(std::span<float> samples) override {
        std::ranges::fill(samples, 0.0F);
        SDL_AudioStreamGet(converter.get(), samples.data(), static_cast<int>(samples.size_bytes()));
        return true;
    }

    void Queue(std::span<const float> samples) override {
        SDL_AudioStreamPut(converter.get(), samples.data(), static_cast<int>(samples.size_bytes()));
    }

protected:
    std::size_t BytesWaiting() const { return static_cast<std::size_t>(SDL_AudioStreamAvailable(converter.get())); }

private:
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter{nullptr, SDL_FreeAudioStream};
};

/// A queue that tops itself up from a file.
class OggStream final : public SampleQueue {
public:
    explicit OggStream(bool loop) : loop(loop) {}
    ~OggStream() override { ov_clear(&ogg); }

    bool Open(const std::filesystem::path& file) {
        if (ov_fopen(file.c_str(), &ogg) != 0) return false;
        const vorbis_info& format = *ov_info(&ogg, -1);
        return SetFormat(static_cast<int>(format.rate), format.channels);
    }

    bool Read(std::span<float> samples) override {
        while (BytesWaiting() < samples.size_bytes()) {
            // At the end a looping stream rewinds and decodes once more. If that yields nothing
            // either, the loop ends, so a file without sound cannot spin here forever.
            if (!Decode() && !(loop && ov_pcm_seek(&ogg, 0) == 0 && Decode())) break;
        }
        // Asked before the read, which drains the queue: a last, partly filled read still counts
        // as sound.
        const bool hasSound = BytesWaiting() > 0;
        SampleQueue::Read(samples);
        return hasSound;
    }

private:
    bool Decode() {
        constexpr int FRAMES_AT_ONCE = 1024;
        float** planes = nullptr;
        const long frames = ov_read_float(&ogg, &planes, FRAMES_AT_ONCE, nullptr);
        if (frames <= 0) return false;
        const int channels = ov_info(&ogg, -1)->channels;
        interleaved.clear();
        // The decoder gives one array per channel, the queue wants them interleaved: L0 L1 and R0
        // R1 become L0 R0 L1 R1.
        for (long frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels; ++channel) interleaved.push_back(planes[channel][frame]);
        }
        Queue(interleaved);
        return true;
    }

    bool loop;
    OggVorbis_File ogg{};
    std::vector<float> interleaved;
};

}  // namespace

std::unique_ptr<SoundStream> OpenSampleQueue(int sampleRate, int channels) {
    auto queue = std::make_unique<SampleQueue>();
    return queue->SetFormat(sampleRate, channels) ? std::move(queue) : nullptr;
}

std::unique_ptr<SoundStream> OpenOggStream(const std::filesystem::path& file, bool loop) {
    auto stream = std::make_unique<OggStream>(loop);
    return stream->Open(file) ? std::move(stream) : nullptr;
}

}  // namespace desktop
