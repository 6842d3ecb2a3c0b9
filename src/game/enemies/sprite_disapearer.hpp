/*
 * Declares a component that starts its fade whenever it is enabled, with the delay and time from
 * its fields; other callers can pass their own.
 */
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

/// Once enabled, fades sprites out and removes their objects.
class SpriteDisapearer final : public Component {
public:
    static void Describe(Schema<SpriteDisapearer>& schema);

    void DissapearSprite(float delay, float time);
    void DissapearTween(float value);
    void DestroySprites();

private:
    void OnEnabled() override { DissapearSprite(dissapearDelay, dissapearTime); }

    std::vector<Ref<SpriteRenderer>> spritesToDissapear;
    float dissapearDelay = 0;
    float dissapearTime = 0;
    // When false, the sprites stay in the scene at alpha 0.
    bool DestroyAfterFade = true;
};

}  // namespace game
