#include "game/props/prop_feedback.hpp"

#include "engine/physics/contact.hpp"
#include "game/foundation/sound_players.hpp"

namespace game {
namespace {

constexpr float EFFECT_LIFETIME = 2;
constexpr float QUIETEST_IMPACT_SPEED = 3;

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

void ImpactSound::OnContactBegin(const Contact& contact) {
    if (std::abs(Dot(contact.relativeVelocity, contact.normal)) > QUIETEST_IMPACT_SPEED) {
        Object().Get<AudioSource>().Play();
    }
}

}  // namespace game
