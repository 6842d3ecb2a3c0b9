#pragma once

#include <span>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/runtime.hpp"
#include "platform/sound_output.hpp"

namespace engine {

/// A group of the mixer; the master group unless set. In a template: its name.
enum class AudioGroup : std::size_t { Master };

void Read(const Value& value, AudioGroup& group);

/// Names one run of a clip or a stream. Calls about one that has ended are ignored.
enum class SoundId : std::uint64_t { None };

/// Routes every sound through the tree of groups in the data asset `Audio/Mixer` to the platform's sound output. It
/// times the sounds by the frame clock, so a run is the same with and without a sound device.
class AudioMixer final : public System, public Referable {
public:
    /// A volume at or below this is silence.
    static constexpr float MUTED_DECIBELS = -80;

    explicit AudioMixer(platform::SoundOutput& output);
    ~AudioMixer() override;

    static AudioMixer& Current() { return SystemOf<AudioMixer>(); }

    std::optional<AudioGroup> FindGroup(std::string_view name) const;
    AudioGroup DefaultGroup() const { return defaultGroup; }

    /// Sets the volume of the group that exposes `name`, also for what is playing. An unknown name is logged.
    void SetParameter(std::string_view name, float decibels);
    std::optional<float> Parameter(std::string_view name) const;
    /// Muffles a group and those within it above `cutoff` hertz; 0 makes it clear again.
    void SetLowPass(AudioGroup group, float cutoff);
    /// The gain and cut-off that a sound in this group gets from it and from the groups around it.
    platform::VoiceMix MixOf(AudioGroup group) const;

    SoundId Play(const AudioClip& clip, AudioGroup group, float volume = 1, bool loop = false);
    void SetVolume(SoundId id, float volume);
    void Stop(SoundId id);
    bool IsPlaying(SoundId id) const { return sounds.contains(id); }

private:
    friend class AudioStream;
    struct GroupLayout;
    struct Layout;

    struct Group {
        std::string name;
        AudioGroup parent;
        float fixedDecibels;
        std::string parameter;
        float parameterDecibels = 0;
        float lowPassCutoff = 0;
    };
    struct Sound {
        AudioGroup group;
        float volume;
        double secondsLeft;
        platform::VoiceId voice = platform::VoiceId::None;
    };

    void BeginFrame() override;
    void OnPause(bool paused) override;

    void AddGroup(const GroupLayout& layout, AudioGroup parent);
    std::optional<std::size_t> GroupExposing(std::string_view parameter) const;
    SoundId OpenStream(int sampleRate, int channels, AudioGroup group);
    void Queue(SoundId id, std::span<const float> samples);
    SoundId Add(const Sound& sound);
    platform::VoiceMix MixOf(const Sound& sound) const;
    void RemixAll();

    platform::SoundOutput& output;
    std::vector<Group> groups;
    AudioGroup defaultGroup{};
    std::map<SoundId, Sound> sounds;
    std::uint64_t soundsStarted = 0;
    bool frameSpansPause = false;
};

/// Sound that is made while it plays, such as a video's. It ends with this object, dropping what is still queued.
class AudioStream {
public:
    AudioStream(int sampleRate, int channels, AudioGroup group = AudioMixer::Current().DefaultGroup());
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// Appends interleaved samples from -1 to 1. Keep about a quarter of a second ahead of the frame clock.
    void Queue(std::span<const float> samples);
    void SetVolume(float volume);

private:
    Ref<AudioMixer> mixer;
    SoundId id;
};

}  // namespace engine
