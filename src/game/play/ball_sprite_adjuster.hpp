#pragma once

#include "engine/render/sprite.hpp"
#include "game/prelude.hpp"

namespace game {

struct SkinData;

/// Keeps the sprite renderer on its object showing the ball that the player has chosen.
class BallSpriteAdjuster final : public Component {
public:
    static Sprite GetCurrentBallSkin();

    void SetCurrentBallSkin();
    void SetBallSkin(const SkinData& skin);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override { SetCurrentBallSkin(); }
};

}  // namespace game
