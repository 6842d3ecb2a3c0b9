/*
 * Raises and lowers a mole and handles a ball hitting it. AppearMole and HideMole each stop the
 * running tween and start their own, and both drive MovingMoleTween, which sets the body's height
 * and carries the head along. A hit destroys the ball, hides the mole quickly, marks it injured
 * and throws a copy of its helmet. The injured look and the missing helmet last until AppearMole
 * resets them. The object must also carry MoleInjuries and TimeTrigger.
 */
#include "game/props/mole.hpp"

#include "engine/physics/contact.hpp"
#include "game/play/ball.hpp"
#include "game/props/timers.hpp"

namespace game {
namespace {

constexpr float HIT_HIDING_TIME = 0.2F;
/// How far below the body's top the head's pivot rides.
constexpr float HEAD_DEPTH = 0.45F;
constexpr float MAX_HIT_SPEED = 30;
// Multiplies the clamped hit velocity, so the push on the helmet is at most 30 * 10 = 300.
constexpr float HELMET_FORCE = 10;
constexpr float MIN_HELMET_SPIN = 0.5F;
// The two spin bounds multiply the sideways part of the hit, so they are factors and not torques.
constexpr float MAX_HELMET_SPIN = 2;
constexpr float HELMET_LIFETIME = 2;

}  // namespace

void MoleInjurySprite::Describe(Schema<MoleInjurySprite>& schema) {
    using Self = MoleInjurySprite;
    schema.Field("renderer", &Self::renderer)
        .Field("normalSprite", &Self::normalSprite)
        .Field("injuredSprite", &Self::injuredSprite);
}

void MoleInjuries::Describe(Schema<MoleInjuries>& schema) {
    schema.Field("injuriesSprites", &MoleInjuries::injuriesSprites);
}

// Swaps the sprite of each listed part, so calling it again with the same value changes nothing.
void MoleInjuries::SetInjured(bool injured) const {
    for (const MoleInjurySprite& part : injuriesSprites) {
        part.renderer->sprite = injured ? part.injuredSprite : part.normalSprite;
    }
}

void MoleController::Describe(Schema<MoleController>& schema) {
    using Self = MoleController;
    schema.Field("helmetPrefab", &Self::helmetPrefab)
        .Field("helmetOriginTransform", &Self::helmetOriginTransform)
        .Field("moleBody", &Self::moleBody)
        .Field("moleUpperBody", &Self::moleUpperBody)
        .Field("moleTargetSize", &Self::moleTargetSize)
        .Field("moleAppearingTime", &Self::moleAppearingTime)
        .Field("moleHidingTime", &Self::moleHidingTime)
        .Field("groundParticles", &Self::groundParticles)
        .Field("hitParticles", &Self::hitParticles)
        .Field("dustParticles", &Self::dustParticles)
        .Field("HitSound", &Self::HitSound)
        .Field("HideSound", &Self::HideSound)
        .Field("AppearSound", &Self::AppearSound)
        .Field("moleTweenId", &Self::moleTweenId)
        .Operation("AppearMole", &Self::AppearMole)
        .Operation("HideMole", &Self::HideMole);
}

void MoleController::AppearMole() {
    AppearSound->Play();
    movement.Stop();
    // Undoes what the last hit left behind, before the mole comes into view.
    Object().Get<MoleInjuries>().SetInjured(false);
    helmetOriginTransform->SetActive(true);
    moleUpperBody->SetActive(true);
    // Starts from 0 whatever height the body has at that moment.
    movement = Tween(0, moleTargetSize, {.time = moleAppearingTime, .ease = Ease::OutQuad, .id = moleTweenId},
                     &MoleController::MovingMoleTween);
}

void MoleController::HideMole(bool onHit) {
    HideSound->Play();
    movement.Stop();
    groundParticles->Play();
    // A hit uses the fixed short time in place of moleHidingTime.
    const TweenOptions options{
        .time = onHit ? HIT_HIDING_TIME : moleHidingTime, .ease = Ease::InQuad, .id = moleTweenId};
    // Starts from the present height, so a mole that is still rising sinks from where it is
    // without a jump.
    movement = Tween(moleBody->Size().y, 0, options, &MoleController::MovingMoleTween)
                   .OnComplete(&MoleController::OnMoleHideCompleted);
}

void MoleController::MovingMoleTween(float height) {
    moleBody->SetSize({moleBody->Size().x, height});
    // The head follows the body's top: at a height of 1.45 its pivot sits 1 above the body's
    // position. Local positions are added, which counts on head and body sharing a parent.
    moleUpperBody->SetLocalPosition(moleBody->Object().LocalPosition() + Vec2(0, height - HEAD_DEPTH));
}

// Runs once the height has reached 0; the head stays visible until then so that it can sink with
// the body.
void MoleController::OnMoleHideCompleted() {
    moleUpperBody->SetActive(false);
    groundParticles->Stop();
}

void MoleController::OnContactBegin(const Contact& contact) {
    auto* ball = contact.other.Object().Find<BallBehaviour>();
    // Contacts with anything but a ball have no effect.
    if (!ball) return;

    ball->DestroyBall();
    HitSound->Play();
    HideMole(true);
    Object().Get<TimeTrigger>().InterruptOnDownEvent();
    // Shows while the mole sinks, since HideMole leaves the sprites as they are.
    Object().Get<MoleInjuries>().SetInjured(true);
    ThrowHelmet(contact.relativeVelocity);
    RaiseDust();
    hitParticles->Object().SetPosition(contact.point);
    hitParticles->Play();
}

void MoleController::ThrowHelmet(Vec2 hitVelocity) const {
    // The worn helmet disappears as the thrown copy takes its place. An inactive object still has
    // a position, which the copy starts from.
    helmetOriginTransform->SetActive(false);
    // Shortens the velocity but keeps its direction: a speed of 40 becomes 30, and 20 stays 20.
    const Vec2 hit = ClampLength(hitVelocity, MAX_HIT_SPEED);
    RigidBody& helmet = helmetPrefab.Instantiate({.position = helmetOriginTransform->Position()});
    // The spin below turns against the sideways hit: with hit.x at 10 the torque lies between -20
    // and -5, and a hit straight from above gives none.
    helmet.AddForce(hit * HELMET_FORCE);
    // The helmet touches nothing, so its spin is only a look.
    helmet.AddTorque(CosmeticRandom().Range(MIN_HELMET_SPIN, MAX_HELMET_SPIN) * -hit.x);
    // Each hit makes a new helmet, so each removes itself after 2 seconds.
    helmet.Object().DestroyAfter(HELMET_LIFETIME);
}

void MoleController::RaiseDust() const {
    const SceneObject& body = moleBody->Object();
    // Uses the full target size and not the present height, as the body may be half risen when
    // hit. A size of 2 centres the dust 1 above the body's position and makes it 2 high.
    dustParticles->Object().SetPosition(body.Position() + body.Up() * (moleTargetSize / 2));
    dustParticles->shape.scale.y = moleTargetSize;
    dustParticles->Play();
}

}  // namespace game
