/*
 * Plays sounds through SDL_mixer, with one `Voice` per busy channel. The game's calls look a voice
 * up by id and change its state under its mutex; the sound thread calls `Voice::Process` for each
 * buffer, which reads the stream, if there is one, and applies the effect. Stopping a voice marks
 * it as ending, and its channel is freed when a later sound starts. `OpenSoundOutput` sets up the
 * device before the mixer object exists, and that object's destructor closes it.
 */
#include "desktop/sound_output.hpp"

#include <array>
#include <map>
#include <mutex>

#include <SDL.h>
#include <SDL_mixer.h>

#include "desktop/sound_effects.hpp"
#include "desktop/sound_stream.hpp"
#include "engine/core/log.hpp"

namespace desktop {
namespace {

using platform::VoiceId;
using platform::VoiceMix;

// About 23 ms of sound at 44100 Hz.
constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNEL_COUNT = 48;
// Effects leave these channels alone, so that a storm of them cannot keep the next tune from starting.
constexpr int STREAM_CHANNELS = 4;
// Larger files are decoded as they play: a minute of music would take 21 MB.
constexpr std::uintmax_t LARGEST_DECODED_FILE = std::uintmax_t{64} * 1024;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

std::span<float> AsSamples(void* bytes, int size) {
    return {static_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)};
}

/// What the game and the sound thread share about one playing channel.
class Voice {
public:
    Voice(VoiceId id, VoiceMix mix, std::unique_ptr<SoundStream> stream)
        : id(id), mix(mix), effect(mix), stream(std::move(stream)) {}

    // Just stores the mix; the next `Process` starts gliding towards it.
    void SetMix(VoiceMix newMix) {
        const std::scoped_lock lock(mutex);
        mix = newMix;
    }

    void Queue(std::span<const float> samples) {
        const std::scoped_lock lock(mutex);
        if (stream) stream->Queue(samples);
    }

    // Marks the voice and leaves the fade to `Process`, so that it does not end in a click. From a
    // gain of 1 that takes about 10 ms.
    void FadeOut() {
        const std::scoped_lock lock(mutex);
        ending = true;
    }

    bool HasFadedOut() {
        const std::scoped_lock lock(mutex);
        // Silence alone is not enough: a voice muted by its mix is silent too, but must live on.
        return ending && effect.IsSilent();
    }

    /// Runs on the sound thread.
    void Process(std::span<float> samples) {
        const std::scoped_lock lock(mutex);
        // A stream that reports its end fades out just as a stopped voice does.
        if (stream && !stream->Read(samples)) ending = true;
        // The cutoff is kept during the fade, so that a muffled voice does not turn clear as it
        // ends.
        effect.Process(samples, {ending ? 0 : mix.gain, mix.lowPassCutoff});
    }

    const VoiceId id;

private:
    std::mutex mutex;
    VoiceMix mix;
    VoiceEffect effect;
    std::unique_ptr<SoundStream> stream;
    bool ending = false;
};

/// Plays each voice on a channel of the open mixer. A stream rides on a looping silent chunk, which it overwrites.
class MixerSoundOutput final : public platform::SoundOutput {
public:
    MixerSoundOutput() {
        Mix_AllocateChannels(CHANNEL_COUNT);
        // Runs on the finished mix, where voices that are each in range can add up to more than 1.
        Mix_SetPostMix([](void*, Uint8* bytes, int size) { SoftenPeaks(AsSamples(bytes, size)); }, nullptr);
    }

    ~MixerSoundOutput() override {
        // The order matters: channels stop before their chunks are freed, and the chunks go before
        // the mixer closes. The voices are destroyed after this body, when the sound thread no
        // longer calls them.
        Mix_HaltChannel(-1);
        decoded.clear();
        carrier.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Play(const std::filesystem::path& file, bool loop, VoiceMix mix) override {
        std::error_code unreadable;
        // For a file whose size cannot be read, `file_size` returns the largest value instead of
        // throwing, so it takes the stream path and is reported there. Files already in `decoded`
        // skip the disk query.
        if (!decoded.contains(file) && std::filesystem::file_size(file, unreadable) > LARGEST_DECODED_FILE) {
            return StartStream(OpenOggStream(file, loop), mix, file.string());
        }
        Mix_Chunk* chunk = Decode(file);
        return chunk ? Start(*chunk, loop, mix, nullptr) : VoiceId::None;
    }

    VoiceId OpenStream(int sampleRate, int channels, VoiceMix mix) override {
        return StartStream(OpenSampleQueue(sampleRate, channels), mix, "a stream");
    }

    void Queue(VoiceId stream, std::span<const float> samples) override {
        // An id whose voice has been released finds nothing, and the call is ignored. Ids are not
        // reused, so a late call cannot reach the channel's next sound.
        if (Voice* voice = Find(stream)) voice->Queue(samples);
    }

    void SetMix(VoiceId id, VoiceMix mix) override {
        if (Voice* voice = Find(id)) voice->SetMix(mix);
    }

    void Stop(VoiceId id) override {
        if (Voice* voice = Find(id)) voice->FadeOut();
    }

    void SetPaused(bool pause) override {
        // Remembered for `Start`, because pausing the channels does not cover sounds that begin
        // later.
        paused = pause;
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
    }

private:
    Mix_Chunk* Decode(const std::filesystem::path& file) {
        // A failed load leaves an empty entry, so a broken file is tried and logged once and not
        // at every `Play`.
        const auto [entry, isNew] = decoded.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(file.c_str()));
            if (!entry->second) engine::LogWarning("[SOUND] Cannot play {}: {}", file.string(), Mix_GetError());
        }
        return entry->second.get();
    }

    VoiceId StartStream(std::unique_ptr<SoundStream> stream, VoiceMix mix, std::string_view name) {
        // The carrier loops without end, so the voice lasts until its stream runs out or it is
        // stopped.
        if (stream) return Start(*carrier, true, mix, std::move(stream));
        engine::LogWarning("[SOUND] Cannot play {}", name);
        return VoiceId::None;
    }

    VoiceId Start(Mix_Chunk& chunk, bool loop, VoiceMix mix, std::unique_ptr<SoundStream> stream) {
        // Ended voices are collected here and nowhere else, so one may keep its channel until the
        // next sound starts.
        ReleaseEndedVoices();
        // Streams search from channel 0 and may take any free one; effects search from 4, which
        // leaves them 44.
        int channel = stream ? 0 : STREAM_CHANNELS;
        while (channel < CHANNEL_COUNT && voices[channel]) ++channel;
        // With no channel free the new sound is dropped; none that is playing is cut off for it.
        if (channel == CHANNEL_COUNT) return VoiceId::None;

        voices[channel] = std::make_unique<Voice>(VoiceId{++voicesStarted}, mix, std::move(stream));
        // The effect goes on first, or a muted sound could be heard for one buffer.
        const auto process = [](int, void* bytes, int size, void* voice) {
            static_cast<Voice*>(voice)->Process(AsSamples(bytes, size));
        };
        // The mixer keeps this bare pointer, so the voice must not be destroyed before its effect
        // is unregistered.
        Mix_RegisterEffect(channel, process, nullptr, voices[channel].get());
        Mix_PlayChannel(channel, &chunk, loop ? -1 : 0);
        if (paused) Mix_Pause(channel);
        return voices[channel]->id;
    }

    void ReleaseEndedVoices() {
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            // A paused channel still counts as playing, so pausing releases nothing. The fade test
            // is what frees stopped loops and streams, whose chunks would repeat for ever.
            if (!voices[channel] || (Mix_Playing(channel) != 0 && !voices[channel]->HasFadedOut())) continue;
            // Both calls wait for the sound thread, which afterwards no longer knows the voice.
            Mix_HaltChannel(channel);
            Mix_UnregisterAllEffects(channel);
            voices[channel].reset();
        }
    }

    Voice* Find(VoiceId id) const {
        for (const auto& voice : voices) {
            if (voice && voice->id == id) return voice.get();
        }
        return nullptr;
    }

    // One buffer of silence: 4 bytes for 2 speakers and 1024 frames, 8192 in all.
    std::array<Uint8, sizeof(float) * SPEAKER_COUNT * BUFFER_FRAMES> silence{};
    // The chunk points into `silence` without copying it, so the array has to be declared first
    // and outlive it.
    Chunk carrier{Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size())), Mix_FreeChunk};
    std::map<std::filesystem::path, Chunk> decoded;
    std::array<std::unique_ptr<Voice>, CHANNEL_COUNT> voices;
    std::uint64_t voicesStarted = 0;
    bool paused = false;
};

}  // namespace

std::unique_ptr<platform::SoundOutput> OpenSoundOutput() {
    // No deviation is allowed, since the effects treat the bytes as floats and count on this rate
    // and two speakers.
    constexpr int EXACT_FORMAT = 0;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(OUTPUT_SAMPLE_RATE, AUDIO_F32SYS, SPEAKER_COUNT, BUFFER_FRAMES, nullptr,
                                         EXACT_FORMAT) == 0) {
        return std::make_unique<MixerSoundOutput>();
    }
    engine::LogWarning("[SOUND] No sound device, playing on in silence: {}", SDL_GetError());
    // Undoes the initialization when the driver started but the device did not open; otherwise the
    // destructor does so.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Callers get a working object either way and need no check for null.
    return std::make_unique<platform::SilentSoundOutput>();
}

}  // namespace desktop
