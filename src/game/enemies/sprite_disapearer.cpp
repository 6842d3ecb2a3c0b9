/*
 * Fades a list of sprites with one shared tween and, if so set, destroys their objects once it
 * completes.
 */
#include "game/enemies/sprite_disapearer.hpp"

namespace game {

void SpriteDisapearer::Describe(Schema<SpriteDisapearer>& schema) {
    schema.Field("spritesToDissapear", &SpriteDisapearer::spritesToDissapear)
        .Field("dissapearDelay", &SpriteDisapearer::dissapearDelay)
        .Field("dissapearTime", &SpriteDisapearer::dissapearTime)
        .Field("DestroyAfterFade", &SpriteDisapearer::DestroyAfterFade)
        .Operation("DissapearSprite", &SpriteDisapearer::DissapearSprite);
}

void SpriteDisapearer::DissapearSprite(float delay, float time) {
    // The fade overwrites each sprite's own alpha, starting from 1: with a delay of 1 and a time
    // of 2, it is 0.5 two seconds after the call.
    const TweenHandle fade =
        Tween(1, 0, {.time = time, .delay = delay, .ease = Ease::Linear}, &SpriteDisapearer::DissapearTween);
    if (DestroyAfterFade) fade.OnComplete(&SpriteDisapearer::DestroySprites);
}

void SpriteDisapearer::DissapearTween(float value) {
    for (const auto& sprite : spritesToDissapear) {
        // Entries may be empty, so each is checked on every step.
        if (sprite) sprite->color.a = value;
    }
}

void SpriteDisapearer::DestroySprites() {
    for (const auto& sprite : spritesToDissapear) {
        if (sprite) sprite->Object().Destroy();
    }
}

}  // namespace game
