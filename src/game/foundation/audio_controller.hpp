#pragma once

#include "engine/audio/audio_source.hpp"
#include "game/prelude.hpp"

namespace game {

/// Plays the music and the buttons' click, and applies the player's sound switches. The first one lasts the whole run.
class AudioController final : public Component {
public:
    static void Describe(Schema<AudioController>& schema);

    static Ref<AudioController> instance() { return *current; }

    void PlayButtonSound() { buttonSound->Play(); }
    /// Starts the playlist unless it is running.
    void PlayBackgroungMusic();

    /// Applies the switches in the player's record.
    void SetStartingAudioValues();
    void ToggleEffectsAudio(bool isMuted);
    void ToggleMusicAudio(bool isMuted);
    bool IsMusicMuted() const { return musicVolume == AudioMixer::MUTED_DECIBELS; }
    bool IsMasterMuted() const { return effectsVolume == AudioMixer::MUTED_DECIBELS; }
    void MuteInGameSounds(bool mute);
    void SetVolume(std::string_view channelName, float value) { audioMixer->SetParameter(channelName, value); }

    /// The music is clear in the menu and muffled in the game room.
    void TransitionToMenuSnapshoot();
    void TransitionToGameSnapshoot();

private:
    void OnCreated() override;
    void OnFirstFrame() override { SetStartingAudioValues(); }

    Routine PlayPlaylist();

    static inline PerRun<Ref<AudioController>> current;

    Ref<AudioLowPassFilter> lowPassFilter;
    Ref<AudioMixer> audioMixer;
    Ref<AudioSource> backgroundMusic;
    Ref<AudioSource> buttonSound;
    std::vector<AudioClip> musicClips;
    std::size_t currentMusicClipIndex = 0;
    float effectsVolume = 0;
    float musicVolume = 0;
    TaskHandle playlist;
};

}  // namespace game
