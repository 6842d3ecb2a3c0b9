/*
 * Keeps one music player alive across scenes and turns the player's sound switches into mixer
 * levels. The first object created claims the per-run reference, and the first frame applies the
 * saved switches. The playlist runs as a routine that moves to the next clip when the current one
 * stops. Menu and game room differ only in the low-pass filter.
 */
#include "game/foundation/audio_controller.hpp"

#include "game/foundation/user_preferences.hpp"

namespace game {
namespace {

constexpr float GAME_ROOM_CUTOFF_HERTZ = 1610;

float Decibels(bool isMuted) {
    return isMuted ? AudioMixer::MUTED_DECIBELS : 0;
}

}  // namespace

void AudioController::Describe(Schema<AudioController>& schema) {
    schema.Field("lowPassFilter", &AudioController::lowPassFilter)
        .Field("backgroundMusic", &AudioController::backgroundMusic)
        .Field("buttonSound", &AudioController::buttonSound)
        .Field("musicClips", &AudioController::musicClips);
}

void AudioController::OnCreated() {
    audioMixer = AudioMixer::Current();
    // A later copy, such as one from a reloaded scene, destroys itself before it can replace the
    // reference.
    if (instance()) return Object().Destroy();
    current = Ref(this);
    Object().KeepAcrossScenes();
}

void AudioController::PlayBackgroungMusic() {
    // An empty list must not start the routine, which indexes the clips and takes a remainder by
    // their count.
    if (!playlist.IsRunning() && !musicClips.empty()) playlist = Start(PlayPlaylist());
}

Routine AudioController::PlayPlaylist() {
    while (true) {
        backgroundMusic->SetClip(musicClips[currentMusicClipIndex]);
        backgroundMusic->Play();
        co_await While([this] { return backgroundMusic->IsPlaying(); });
        currentMusicClipIndex = (currentMusicClipIndex + 1) % musicClips.size();
    }
}

void AudioController::SetStartingAudioValues() {
    ToggleEffectsAudio(!UserPreferences::Data().sound);
    ToggleMusicAudio(!UserPreferences::Data().music);
}

void AudioController::ToggleEffectsAudio(bool isMuted) {
    effectsVolume = Decibels(isMuted);
    SetVolume("EffectsVolume", effectsVolume);
}

void AudioController::ToggleMusicAudio(bool isMuted) {
    musicVolume = Decibels(isMuted);
    SetVolume("MusicVolume", musicVolume);
}

// Unlike the two toggles, this stores no level, so IsMasterMuted does not reflect it.
void AudioController::MuteInGameSounds(bool mute) {
    SetVolume("GREffectsVolume", Decibels(mute));
}

void AudioController::TransitionToMenuSnapshoot() {
    lowPassFilter->SetEnabled(false);
}

void AudioController::TransitionToGameSnapshoot() {
    lowPassFilter->SetCutoffFrequency(GAME_ROOM_CUTOFF_HERTZ);
    lowPassFilter->SetEnabled(true);
}

}  // namespace game
