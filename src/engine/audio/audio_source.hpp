#pragma once

#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Plays one clip at a time, and falls silent when it is disabled or destroyed.
/// `AudioSource: {clip: Sounds/Kick, group: GameRoom}`; also `volume` (0..1), `loop` and `playOnEnable`.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// Plays the clip from its start. Does nothing without a clip, while disabled or on an inactive object.
    void Play();
    void Stop();
    /// Also true while its group is muted.
    bool IsPlaying() const;
    /// Plays a clip over whatever else is playing and to its end, whatever becomes of this source.
    void PlayOneShot(const AudioClip& oneShot) const;

    const AudioClip& Clip() const { return clip; }
    /// Takes effect with the next `Play`.
    void SetClip(AudioClip value) { clip = std::move(value); }
    void SetVolume(float value);

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnDestroyed() override { Stop(); }

    // Not `IsRunning`: a component created before this one may already ask for its sound.
    bool CanPlay() const { return IsEnabled() && Object().IsActive(); }

    AudioClip clip;
    AudioGroup group = AudioMixer::Current().DefaultGroup();
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;
    SoundId playing = SoundId::None;
};

/// While enabled, muffles a mixer group: `AudioLowPassFilter: {group: Music, cutoffFrequency: 1610}`. Without a
/// `group`, everything.
class AudioLowPassFilter final : public Component {
public:
    static void Describe(Schema<AudioLowPassFilter>& schema);

    void SetCutoffFrequency(float hertz);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    AudioGroup group = AudioGroup::Master;
    float cutoffFrequency = 5000;
};

}  // namespace engine
