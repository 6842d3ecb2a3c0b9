/*
 * Plays a sound on a holder object that outlives its caller and the scene. PlaySound, on demand or
 * when enabled, hands its source to CreateIndividualPlayer, which keeps the holder for the clip's
 * length and then destroys it.
 */
#include "game/foundation/sound_players.hpp"

#include "engine/scene/scene.hpp"

namespace game {

AudioIndividualPlayer& AudioIndividualPlayer::CreateIndividualPlayer(AudioSource& audioSource) {
    SceneObject& holder = CreateObject(fmt::format("IndividualAudioSource_{}", audioSource.Clip().Name()));
    holder.KeepAcrossScenes();
    auto& player = holder.Add<AudioIndividualPlayer>();
    player.itsAudioSource = audioSource;
    // Parented before it starts, so that the source lives on with the kept holder and goes when
    // that is destroyed.
    audioSource.Object().SetParent(&holder);
    audioSource.Play();
    holder.DestroyAfter(audioSource.Clip().Length());
    return player;
}

void PlaySound::Describe(Schema<PlaySound>& schema) {
    schema.Field("audioSource", &PlaySound::audioSource)
        .Field("playOnEnable", &PlaySound::playOnEnable)
        .Operation("Play", &PlaySound::Play);
}

void PlaySound::Play() {
    if (audioSource) AudioIndividualPlayer::CreateIndividualPlayer(*audioSource);
}

void PlaySound::OnEnabled() {
    if (playOnEnable) Play();
}

void SoundController::Describe(Schema<SoundController>& schema) {
    schema.Field("multipleScenes", &SoundController::multipleScenes)
        .Operation("SetMultipleScenes", &SoundController::SetMultipleScenes);
}

}  // namespace game
