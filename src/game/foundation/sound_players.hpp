#pragma once

#include "engine/audio/audio_source.hpp"
#include "game/prelude.hpp"

namespace game {

/// Holds a sound's object until the sound has ended, whatever becomes of its former parent or of the scene.
class AudioIndividualPlayer final : public Component {
public:
    /// Takes the source's whole object away, so give the source an object of its own. It is destroyed afterwards.
    static AudioIndividualPlayer& CreateIndividualPlayer(AudioSource& audioSource);

private:
    Ref<AudioSource> itsAudioSource;
};

/// Plays its sound once, detached.
class PlaySound final : public Component {
public:
    static void Describe(Schema<PlaySound>& schema);

    void Play();

private:
    void OnEnabled() override;

    Ref<AudioSource> audioSource;
    bool playOnEnable = false;
};

/// A data asset that lists clips.
struct AudioLibrary {
    static void Describe(Schema<AudioLibrary>& schema) { schema.Field("clips", &AudioLibrary::clips); }

    std::vector<AudioClip> clips;
};

/// Marks whether a sound is meant for more than one scene.
class SoundController final : public Component {
public:
    static void Describe(Schema<SoundController>& schema);

    void SetMultipleScenes(bool value) { multipleScenes = value; }
    bool IfMultipleScenes() const { return multipleScenes; }

private:
    bool multipleScenes = false;
};

}  // namespace game
