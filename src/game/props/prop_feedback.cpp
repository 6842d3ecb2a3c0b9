/*
 * Gives props their optional effects and sounds: an unset template or source is skipped, so
 * callers need no check of their own before they ask for feedback.
 */
#include "game/props/prop_feedback.hpp"

#include "game/foundation/sound_players.hpp"

namespace game {
namespace {

constexpr float EFFECT_LIFETIME = 2;

}  // namespace

void ShowEffect(const Template<>& effect, Vec2 position, float angle) {
    if (effect) effect.Instantiate({.position = position, .angle = angle}).DestroyAfter(EFFECT_LIFETIME);
}

void PlayIfSet(const Ref<AudioSource>& sound) {
    if (sound) sound->Play();
}

void PlayDetached(const Ref<AudioSource>& sound) {
    if (sound) AudioIndividualPlayer::CreateIndividualPlayer(*sound);
}

}  // namespace game
