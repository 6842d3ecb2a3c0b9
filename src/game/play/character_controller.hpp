#pragma once

#include "engine/audio/audio_source.hpp"
#include "game/meta/character_skin.hpp"
#include "game/play/bullet_type.hpp"

namespace game {

/// The event at which the throwing pose freezes, with the grenade in the hand.
inline constexpr std::string_view BALL_HOLD_EVENT = "ball_hold";

/// Poses the player as he aims and shoots, and makes the sounds of it.
class CharacterController final : public Component {
public:
    static void Describe(Schema<CharacterController>& schema);

    BulletType bulletType = BulletType::Ball;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void OnAimBegin();
    void OnAimEnd();
    void OnAnimationEvent(const std::string& name);
    Routine Kick();
    void Idle();

    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<AudioSource> startAimingAudio;
    Ref<AudioSource> grenadeThrowAudio;

    Ref<CharacterSkin> characterSkin;
};

/// Swings an arm back to where it started once the aiming is over. Wired events drive it.
class CharacterAnimations final : public Component {
public:
    static void Describe(Schema<CharacterAnimations>& schema);

    void OnAiming() { StopRoutines(); }
    Routine OnStopAiming();

private:
    void OnCreated() override { restAngle = armTransform->Angle(); }

    Ref<SceneObject> armTransform;
    float armReturnAnimationTime = 0;
    float animationDelay = 0;

    float restAngle = 0;
};

/// Spares the player for a moment after each lost life.
class CharacterLifes final : public Component {
public:
    /// False while he is still safe.
    bool OnLifeLost();

private:
    static constexpr float SAFE_TIME = 1;

    double lastLifeLostTime = 0;
};

}  // namespace game
