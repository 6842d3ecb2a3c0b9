/*
 * Turns aiming input into the character's poses and sounds, swings an arm back after aiming, and
 * decides whether a lost life counts. CharacterController listens to the InputController on its
 * own object and splits each aim by bulletType: a ball aim ends in a timed kick, a grenade aim in
 * a throw whose animation events freeze the pose and later return it to idle. The arm swing and
 * the life timer are separate components that share no state with it.
 */
#include "game/play/character_controller.hpp"

#include "game/play/input_controller.hpp"

namespace game {
namespace {

constexpr float KICK_TIME = 0.33F;
constexpr std::array IDLE_POSES{"gameroom_idle", "gameroom_idle2"};

}  // namespace

void CharacterController::Describe(Schema<CharacterController>& schema) {
    schema.Field("skeletonAnimation", &CharacterController::skeletonAnimation)
        .Field("bulletType", &CharacterController::bulletType)
        .Field("startAimingAudio", &CharacterController::startAimingAudio)
        .Field("grenadeThrowAudio", &CharacterController::grenadeThrowAudio);
}

void CharacterController::OnCreated() {
    characterSkin = Object().Get<CharacterSkin>();
    auto& input = Object().Get<InputController>();
    input.AimBegin.Subscribe(this, [this](Vec2) { OnAimBegin(); });
    input.AimEnd.Subscribe(this, [this](Vec2) { OnAimEnd(); });
    input.AimInterrupted.Subscribe(this, &CharacterController::Idle);
}

void CharacterController::OnFirstFrame() {
    skeletonAnimation->OnEvent.Subscribe(this, &CharacterController::OnAnimationEvent);
}

void CharacterController::OnAimBegin() {
    if (bulletType == BulletType::Ball) {
        // Or the end of the last kick would put him at ease in the middle of this wind-up.
        StopRoutines();
        // The wind-up must not repeat while the finger stays down; Idle turns looping on again.
        skeletonAnimation->loop = false;
        characterSkin->ResetSkinPose("gameroom_leg_swing");
    } else {
        characterSkin->ResetSkinPose("gameroom_throw");
    }
    startAimingAudio->Play();
}

void CharacterController::OnAimEnd() {
    if (bulletType == BulletType::Ball) {
        Start(Kick());
    } else {
        grenadeThrowAudio->Play();
        // Lets the throw run on from where BALL_HOLD_EVENT stopped it; its "ball_throw" event then
        // leads to Idle.
        skeletonAnimation->timeScale = 1;
    }
}

void CharacterController::OnAnimationEvent(const std::string& name) {
    if (name == BALL_HOLD_EVENT) skeletonAnimation->timeScale = 0;
    if (name == "ball_throw") Idle();
}

Routine CharacterController::Kick() {
    characterSkin->ResetSkinPose("gameroom_leg_kick");
    co_await Seconds(KICK_TIME);
    Idle();
}

// Resets both loop and timeScale, because an interrupted aim can leave the animation not looping
// or frozen.
void CharacterController::Idle() {
    skeletonAnimation->loop = true;
    skeletonAnimation->timeScale = 1;
    characterSkin->ResetSkinPose(CosmeticRandom().Pick(IDLE_POSES));
}

void CharacterAnimations::Describe(Schema<CharacterAnimations>& schema) {
    schema.Field("armTransform", &CharacterAnimations::armTransform)
        .Field("armReturnAnimationTime", &CharacterAnimations::armReturnAnimationTime)
        .Field("animationDelay", &CharacterAnimations::animationDelay)
        .Operation("OnAiming", &CharacterAnimations::OnAiming)
        .Operation("OnStopAiming", &CharacterAnimations::OnStopAiming);
}

Routine CharacterAnimations::OnStopAiming() {
    const float startAngle = armTransform->Angle();
    co_await Seconds(animationDelay);
    for (float elapsed = 0; elapsed < armReturnAnimationTime; elapsed += Time::Delta()) {
        armTransform->SetAngle(LerpAngle(startAngle, restAngle, elapsed / armReturnAnimationTime));
        co_await NextFrame();
    }
    // The loop stops short of the full fraction, so the exact angle is set here. With a return
    // time of zero the loop is skipped and the arm snaps back.
    armTransform->SetAngle(restAngle);
}

// A refused loss does not restart the timer, so steady hits cannot stretch the safe second: losses
// at 5.0, 5.6 and 6.1 s return true, false and true.
bool CharacterLifes::OnLifeLost() {
    if (Time::Now() - lastLifeLostTime < SAFE_TIME) return false;
    lastLifeLostTime = Time::Now();
    return true;
}

}  // namespace game
