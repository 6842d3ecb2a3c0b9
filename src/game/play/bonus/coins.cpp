/*
 * Makes floating coins collectible and counts them on an animated counter. A coin that is touched
 * spawns an explosion, raises the counter and leaves a trail that flies to the counter's place on
 * screen. Each coin swells and tilts the counter, which eases back to rest once its hold times run
 * out. CoinsContainer gives all the coins below it one shared counter.
 */
#include "game/play/bonus/coins.hpp"

#include "engine/render/camera.hpp"

namespace game {
namespace {

constexpr float TRAIL_ANGLE_SPREAD = 45;
constexpr float TRAIL_STEP_SPREAD = 0.2F;
constexpr float TRAIL_FADE_TIME = 0.3F;

void Swell(SceneObject& object, float factor, float limit) {
    // Growth multiplies with each coin but stays between 1 and the limit. With a factor of 1.2 and
    // a limit of 1.5, a scale of 1.4 would reach 1.68 and is held at 1.5.
    object.SetLocalScale(std::max(std::min(object.LocalScale().x * factor, limit), 1.0F));
}

/// The share of the way back to rest that this frame covers.
float Retraction(float rate) {
    // At 0.02 seconds and a rate of 5 a frame covers a tenth of what is left, so the return slows
    // towards the end. The clamp stops a long frame from overshooting.
    return Clamp01(Time::Delta() * rate);
}

}  // namespace

void CoinsCounter::Describe(Schema<CoinsCounter>& schema) {
    schema.Field("plankScaleModifier", &CoinsCounter::plankScaleModifier)
        .Field("imageScaleModifier", &CoinsCounter::imageScaleModifier)
        .Field("plankMaxScale", &CoinsCounter::plankMaxScale)
        .Field("imageMaxScale", &CoinsCounter::imageMaxScale)
        .Field("angleGain", &CoinsCounter::angleGain)
        .Field("plankMaxAngle", &CoinsCounter::plankMaxAngle)
        .Field("plankScaleRetractModifier", &CoinsCounter::plankScaleRetractModifier)
        .Field("imageScaleRetractModifier", &CoinsCounter::imageScaleRetractModifier)
        .Field("plankRotationRetractModifier", &CoinsCounter::plankRotationRetractModifier)
        .Field("CounterPlank", &CoinsCounter::CounterPlank)
        .Field("CounterImage", &CoinsCounter::CounterImage)
        .Field("CounterText", &CoinsCounter::CounterText);
}

void CoinsCounter::OnCreated() {
    // The counter's own pose serves as the rest pose for its parts.
    baseScale = Object().LocalScale();
    baseRotation = Object().LocalAngle();
}

void CoinsCounter::IncrementCounter() {
    Swell(*CounterPlank, plankScaleModifier, plankMaxScale);
    Swell(*CounterImage, imageScaleModifier, imageMaxScale);
    CounterImage->SetLocalAngle(std::max(std::min(CounterImage->LocalAngle() + angleGain, plankMaxAngle), 0.0F));
    // Each coin restarts both holds, so a quick run of coins keeps the counter swollen and tilted.
    scaleDelay = SCALE_HOLD_TIME;
    rotationDelay = ROTATION_HOLD_TIME;
    ++counterValue;
    UpdateCounter();
}

void CoinsCounter::OnFrame() {
    // The two timers run separately, so size and tilt can start to return at different moments.
    if (scaleDelay < 0) {
        CounterPlank->SetLocalScale(Lerp(CounterPlank->LocalScale(), baseScale, Retraction(plankScaleRetractModifier)));
        CounterImage->SetLocalScale(Lerp(CounterImage->LocalScale(), baseScale, Retraction(imageScaleRetractModifier)));
    }
    if (rotationDelay < 0) {
        CounterImage->SetLocalAngle(
            LerpAngle(CounterImage->LocalAngle(), baseRotation, Retraction(plankRotationRetractModifier)));
    }
    scaleDelay -= Time::Delta();
    rotationDelay -= Time::Delta();
}

void CoinTrail::Describe(Schema<CoinTrail>& schema) {
    schema.Field("TrailParticles", &CoinTrail::TrailParticles).Field("maxDistanceDelta", &CoinTrail::maxDistanceDelta);
}

void CoinTrail::OnCreated() {
    const auto* CounterTransform = FindInScene<CoinsCounter>();
    // The counter's position is read as screen coordinates and turned into a world point once, so
    // the trail doesn't follow later movement. Without a counter the target is the trail's own
    // position, and it ends on its first frame.
    destination =
        CounterTransform ? Camera::Main()->ScreenToWorld(CounterTransform->Object().Position()) : Object().Position();
    SetRandomValues();
}

void CoinTrail::SetRandomValues() {
    Object().Rotate(CosmeticRandom().Range(-TRAIL_ANGLE_SPREAD, TRAIL_ANGLE_SPREAD));
    // Varies the step by up to 0.2, so trails that start together arrive at different times. The
    // rotation above doesn't bend the path, as movement uses only positions.
    maxDistanceDelta += CosmeticRandom().Range(-TRAIL_STEP_SPREAD, TRAIL_STEP_SPREAD);
}

void CoinTrail::OnFrame() {
    if (stopMovment) return;
    Object().SetPosition(MoveTowards(Object().Position(), destination, maxDistanceDelta));
    // The exact comparison works because MoveTowards lands on the target when it is within one
    // step.
    if (Object().Position() == destination) DestroyTrail();
}

void CoinTrail::DestroyTrail() {
    // Stops OnFrame from moving the trail or ending it again during the 0.3 seconds in which the
    // last particles fade.
    stopMovment = true;
    TrailParticles->SetEmission(false);
    Object().DestroyAfter(TRAIL_FADE_TIME);
}

void CollectibleCoinBehaviour::Describe(Schema<CollectibleCoinBehaviour>& schema) {
    schema.Field("explosionParticles", &CollectibleCoinBehaviour::explosionParticles)
        .Field("coinTrail", &CollectibleCoinBehaviour::coinTrail)
        .Field("animationAmplitude", &CollectibleCoinBehaviour::animationAmplitude);
}

void CollectibleCoinBehaviour::OnCreated() {
    coinSR = Object().FindInChildren<SpriteRenderer>();
    coinsCounter = FindInScene<CoinsCounter>();
}

void CollectibleCoinBehaviour::OnFrame() {
    // Adding x shifts the phase, so coins side by side bob as a wave instead of in unison.
    const float phase = static_cast<float>(Time::SinceSceneLoad()) + Object().Position().x;
    coinSR->Object().SetLocalPosition({0, std::sin(phase) * animationAmplitude});
}

void CollectibleCoinBehaviour::OnTriggerEnter(Collider& /*other*/) {
    // A second collider can touch the coin before it is really removed, and would count it twice.
    if (Object().IsDoomed()) return;
    explosionParticles.Instantiate({.parent = Object().Parent(), .position = Object().Position()});
    DestroyCoin();
}

void CollectibleCoinBehaviour::DestroyCoin() {
    // Without a counter the coin still vanishes with its trail, but isn't counted.
    if (coinsCounter) coinsCounter->IncrementCounter();
    coinTrail.Instantiate({.position = Object().Position(), .angle = 0});
    Object().Destroy();
}

void CoinsContainer::Describe(Schema<CoinsContainer>& schema) {
    schema.Field("coinsCounter", &CoinsContainer::coinsCounter);
}

void CoinsContainer::OnFirstFrame() {
    // A counter wired in the scene takes precedence over a search, and replaces the one each coin
    // found for itself in OnCreated.
    if (!coinsCounter) coinsCounter = FindInScene<CoinsCounter>();
    for (auto* coin : Object().FindAllInChildren<CollectibleCoinBehaviour>()) coin->coinsCounter = coinsCounter;
}

}  // namespace game
