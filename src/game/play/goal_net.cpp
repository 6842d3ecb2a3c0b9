/*
 * Turns a ball's arrival in a goal into a timed sequence of catch, release and fade. The trigger
 * tells the ball that it has landed, and a contact with the frame starts CatchBall only if the
 * ball then reports a score and is not caught yet. That routine holds the ball, rocks the gate,
 * lets the ball go, switches colliders off, destroys the ball and finally fades out and destroys
 * the goal. The net's outline is worked out from the size of the gate's sprite.
 */
#include "game/play/goal_net.hpp"

#include "engine/physics/contact.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/sound_players.hpp"
#include "game/foundation/vibration_controller.hpp"

namespace game {
namespace {

constexpr Vec2 EFFECT_MARGIN(2.5F, 2);
constexpr float SOLID_TIME_AFTER_RELEASE = 0.15F;
constexpr float BALL_FALL_TIME = 0.2F;

}  // namespace

void EffectsSpawner::Describe(Schema<EffectsSpawner>& schema) {
    schema.Field("effectPrefab", &EffectsSpawner::effectPrefab)
        .Field("spawnPosition", &EffectsSpawner::spawnPosition)
        .Operation("SpawnEffect", &EffectsSpawner::SpawnEffect);
}

Vec2 EffectsSpawner::PositionInRange() const {
    const Camera& camera = *Camera::Main();
    const Vec2 center = camera.Object().Position();
    // With half extents of 5 by 10 the reach is 2.5 by 8, so a marker 4 to the right of the camera
    // has its effect pulled back to 2.5.
    const Vec2 reach = camera.HalfExtents() - EFFECT_MARGIN;
    return glm::min(glm::max(spawnPosition->Position(), center - reach), center + reach);
}

void BallTarget::Describe(Schema<BallTarget>& schema) {
    schema.Field("netShape", &BallTarget::netShape)
        .Field("goalParticles", &BallTarget::goalParticles)
        .Field("topPadding", &BallTarget::topPadding)
        .Field("botPadding", &BallTarget::botPadding)
        .Field("horizontalShrink", &BallTarget::horizontalShrink)
        .Field("netCurve", &BallTarget::netCurve)
        .Field("catchWait", &BallTarget::catchWait)
        .Field("fadingTime", &BallTarget::fadingTime)
        .Field("ballExitVelMultiplier", &BallTarget::ballExitVelMultiplier)
        .Field("RotationEaseTypeIN", &BallTarget::RotationEaseTypeIN)
        .Field("RotationEaseTypeOUT", &BallTarget::RotationEaseTypeOUT)
        .Field("GateMaxAngle", &BallTarget::GateMaxAngle)
        .Field("GateRotationTime", &BallTarget::GateRotationTime)
        .Field("goalSound", &BallTarget::goalSound)
        .Field("goalEffectSound", &BallTarget::goalEffectSound);
}

void BallTarget::OnCreated() {
    // The spawner is optional and is checked before use, but UpdateNet needs the gate's renderer
    // on the first frame.
    effects = Object().Find<EffectsSpawner>();
    gateRenderer = Object().Get<SpriteRenderer>();
}

void BallTarget::UpdateNet() {
    const Vec2 size = gateRenderer->Size();
    const float side = size.x / 2 - horizontalShrink;
    const float top = size.y + topPadding;
    // The points run up the left side, across the top and down the right. A sprite 4 wide and 3
    // high, with a shrink of 0.5, no padding and a netCurve of 0.2, gives (-1.5, 0), (-1.5, 3),
    // (1.5, 2.8) and (1.5, 0).
    netShape->SetPoints({{-side, botPadding}, {-side, top}, {side, top - netCurve}, {side, botPadding}});
    // The points count their height from the sprite's lower edge, so the shape is moved down to
    // it.
    netShape->Object().SetLocalPosition({0, gateRenderer->LocalBounds().min.y});
}

void BallTarget::OnTriggerEnter(Collider& other) {
    auto* ball = other.Object().Find<BallBehaviour>();
    if (!ball) return;
    ball->LandedOnTarget();
    // Each ball is told that it landed, but the sounds play once in the goal's life.
    if (std::exchange(soundPlayed, true)) return;
    AudioIndividualPlayer::CreateIndividualPlayer(*goalSound);
    AudioIndividualPlayer::CreateIndividualPlayer(*goalEffectSound);
}

void BallTarget::OnContactBegin(const Contact& contact) {
    auto* ball = contact.other.Object().Find<BallBehaviour>();
    if (!ball || !ball->ScoredGoal() || ball->catched) return;

    // OnContactStay repeats this call while the ball touches the frame, so the mark must be set at
    // the first catch or the routine would start again.
    ball->catched = true;
    GameActions::OnBallHitTarget.Raise(*this);
    VibrationController::Haptic(HapticPattern::Warning);
    // The point and direction are passed by value because the routine still needs them after its
    // first wait.
    Start(CatchBall(ball, contact.point, Normalized(contact.relativeVelocity)));
    if (effects) effects->SpawnEffect();
}

// The ball may be destroyed during any of the waits; the goal goes on without it.
Routine BallTarget::CatchBall(Ref<BallBehaviour> ball, Vec2 point, Vec2 direction) {
    // Out of the simulation, the ball hangs where it struck until catchWait is over.
    ball->Body().SetSimulated(false);
    // Detached, the burst lives on its own for a while, and a second catch in that time plays it again.
    if (goalParticles) {
        goalParticles->Object().SetPosition(gateRenderer->Bounds().Center());
        goalParticles->PlayAndDetach();
    }
    RotateGate(true);
    co_await Seconds(catchWait);

    if (ball) {
        ball->Body().SetSimulated(true);
        // The direction has been normalized, so the ball leaves at ballExitVelMultiplier, 3 by
        // default, however hard it struck.
        ball->Body().SetVelocity(-direction * ballExitVelMultiplier);
        ball->Object().SetPosition(point);
    }
    co_await Seconds(SOLID_TIME_AFTER_RELEASE);
    // The frame is solid for a moment after the release; from here the ball can fall through it
    // until it is destroyed.
    DisableColliders();
    co_await Seconds(BALL_FALL_TIME);

    if (ball) {
        ball->SpawnDesintegrationAnim();
        ball->DestroyBall();
    }
    co_await FadeOut();
}

Routine BallTarget::FadeOut() {
    // The loop ends as soon as alpha is no longer above 0, so the goal is destroyed without 0 ever
    // being drawn.
    for (float alpha = 1; alpha > 0; alpha -= Progress(Time::Delta(), fadingTime)) {
        for (Renderer* renderer : Object().FindAllInChildren<Renderer>()) renderer->OwnMaterial().color.a = alpha;
        co_await NextFrame();
    }
    DestroyGate();
}

void BallTarget::RotateGate(bool rotatesOut) {
    // A goal turned by `mirrored` needs no such care: that half turn comes after its angle.
    const float facing = Object().LocalScale().x < 0 ? -1 : 1;
    // With the default 20, an unflipped goal swings by -20 and returns by 20; one flipped by a
    // negative x scale does the opposite.
    const float angle = (rotatesOut ? -GateMaxAngle : GateMaxAngle) * facing;
    const TweenOptions swing{.time = GateRotationTime, .ease = rotatesOut ? RotationEaseTypeIN : RotationEaseTypeOUT};

    // In steps, so that the swings of two catches add up.
    const auto turned = std::make_shared<float>(0);
    Tween(0, angle, swing, [this, turned](float now) {
        // The tween reports the whole angle so far, and `turned` keeps the last report. Reports of
        // 0, -5 and -12 turn the goal by 0, -5 and -7.
        Object().Rotate(now - std::exchange(*turned, now));
    }).OnComplete([this, rotatesOut] {
        // The return swing passes false, so the chain ends after it.
        if (rotatesOut) RotateGate(false);
    });
}

void BallTarget::DisableColliders() {
    // Only components of this object are switched off; colliders on child objects are not touched.
    for (const auto& component : Object().Components()) {
        if (IsA<Collider>(*component)) component->SetEnabled(false);
    }
}

}  // namespace game
