/*
 * Connects components to the mixer: AudioSource remembers the id of its latest sound and passes
 * calls on with it, while AudioLowPassFilter sets its group's cut-off when enabled and clears it
 * when disabled.
 */
#include "engine/audio/audio_source.hpp"

namespace engine {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip)
        .Field("group", &AudioSource::group)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("PlayOneShot", &AudioSource::PlayOneShot);
}

void AudioSource::Play() {
    // Comes before the new id overwrites the old one, which would leave the earlier sound out of
    // reach. It also silences the source when CanPlay then refuses.
    Stop();
    if (CanPlay()) playing = AudioMixer::Current().Play(clip, group, volume, loop);
}

void AudioSource::Stop() {
    AudioMixer::Current().Stop(playing);
}

bool AudioSource::IsPlaying() const {
    return AudioMixer::Current().IsPlaying(playing);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) const {
    // The id is dropped, so Stop and SetVolume do not affect this sound.
    if (CanPlay()) AudioMixer::Current().Play(oneShot, group, volume);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    AudioMixer::Current().SetVolume(playing, volume);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioLowPassFilter::Describe(Schema<AudioLowPassFilter>& schema) {
    schema.Field("group", &AudioLowPassFilter::group).Field("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency);
}

void AudioLowPassFilter::SetCutoffFrequency(float hertz) {
    cutoffFrequency = hertz;
    // Otherwise the value just waits for OnEnabled.
    if (IsRunning()) AudioMixer::Current().SetLowPass(group, cutoffFrequency);
}

void AudioLowPassFilter::OnEnabled() {
    AudioMixer::Current().SetLowPass(group, cutoffFrequency);
}

void AudioLowPassFilter::OnDisabled() {
    AudioMixer::Current().SetLowPass(group, 0);
}

}  // namespace engine
