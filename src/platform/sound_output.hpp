#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace platform {

/// Names one playing sound. Calls about a voice that has ended are ignored.
enum class VoiceId : std::uint64_t { None };

/// How a voice reaches the speakers.
struct VoiceMix {
    float gain = 1;
    /// In hertz; 0 leaves the sound clear.
    float lowPassCutoff = 0;

    bool operator==(const VoiceMix&) const = default;
};

/// The device's speakers. They are told what to play and never asked, so sound cannot change the course of a game.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Starts an Ogg Vorbis file; gives `VoiceId::None` when it cannot be played.
    virtual VoiceId Play(const std::filesystem::path& file, bool loop, VoiceMix mix) = 0;
    /// Starts a voice that plays what `Queue` hands it, and is silent while it has nothing.
    virtual VoiceId OpenStream(int sampleRate, int channels, VoiceMix mix) = 0;
    /// Appends interleaved samples from -1 to 1.
    virtual void Queue(VoiceId stream, std::span<const float> samples) = 0;

    virtual void SetMix(VoiceId voice, VoiceMix mix) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Holds every voice where it is, also those started meanwhile.
    virtual void SetPaused(bool paused) = 0;
};

/// For running without a sound device.
class SilentSoundOutput final : public SoundOutput {
public:
    VoiceId Play(const std::filesystem::path&, bool, VoiceMix) override { return VoiceId::None; }
    VoiceId OpenStream(int, int, VoiceMix) override { return VoiceId::None; }
    void Queue(VoiceId, std::span<const float>) override {}
    void SetMix(VoiceId, VoiceMix) override {}
    void Stop(VoiceId) override {}
    void SetPaused(bool) override {}
};

}  // namespace platform
