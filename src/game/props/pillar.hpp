#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

/// Grows and shrinks the sprite on its object, and with it a collider that follows the sprite. Without any of its
/// three mode flags it does so for ever.
class PillarBehaviour final : public Component {
public:
    static void Describe(Schema<PillarBehaviour>& schema);

    void ActivatePillar();
    /// One move and the rest after it; does nothing during another.
    Routine ChangePillar();
    Routine WaitOnStart();
    /// From 0, retracted, to 1, extended.
    void setSize(float timeScale);
    void setStartingVariables();
    bool switchActive() { return isActive = !isActive; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;
    float RestTime() const { return isActive ? activeTime : inActiveTime; }

    Ref<SpriteRenderer> PillarSR;
    /// Starts extended.
    bool enableOnStart = false;
    /// Waits for `ActivatePillar`.
    bool buttonAction = false;
    /// Makes single moves and does not cycle.
    bool oneTimeUse = false;
    float activeTime = 3;
    float inActiveTime = 3;
    float movingTime = 1;
    /// How many base heights it gains.
    float size = 1;
    Vec2 baseSize{1.62F, 2.4F};
    bool isActive = false;
    bool isMoving = false;
    Ref<AudioSource> moveSound;
};

}  // namespace game
