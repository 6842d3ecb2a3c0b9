#pragma once

#include "engine/audio/audio_source.hpp"
#include "game/prelude.hpp"

namespace game {

/// Shows a one-off effect, if there is one, and removes it after two seconds.
void ShowEffect(const Template<>& effect, Vec2 position, float angle = 0);

void PlayIfSet(const Ref<AudioSource>& sound);
/// Plays a sound, if there is one, that outlives its prop.
void PlayDetached(const Ref<AudioSource>& sound);

}  // namespace game
