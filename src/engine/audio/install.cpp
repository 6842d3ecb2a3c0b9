/*
 * Adds the mixer before registering the components, as AudioSource takes its default group from
 * the current mixer.
 */
#include "engine/audio/install.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/scene/registry.hpp"
#include "platform/platform.hpp"

namespace engine {

void InstallAudio(Runtime& runtime) {
    runtime.AddSystem<AudioMixer>(*runtime.Platform().sound);
    runtime.Registry().Add<AudioSource, AudioLowPassFilter>();
}

}  // namespace engine
