/*
 * Previews a grenade throw with a row of dots and launches the grenade on release. The aim events
 * of the InputController on the same object drive it: begin shows the dots, each update places
 * them along the predicted flight, and end hides them and throws. ThrowForce serves both the
 * preview and the launch, so the two start from the same force. A second set of dots is handed to
 * each grenade in turn for its trail.
 */
#include "game/play/character_shooting_arc.hpp"

#include "engine/physics/queries.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/play/character_controller.hpp"
#include "game/play/input_controller.hpp"

namespace game {
namespace {

constexpr float TRAIL_DOT_SCALE = 0.8F;

}  // namespace

void CharacterShootingArc::Describe(Schema<CharacterShootingArc>& schema) {
    schema.Field("ballRenderer", &CharacterShootingArc::ballRenderer)
        .Field("skeletonAnimation", &CharacterShootingArc::skeletonAnimation)
        .Field("grenadePrefab", &CharacterShootingArc::grenadePrefab)
        .Field("shootingPoint", &CharacterShootingArc::shootingPoint)
        .Field("maxAimVectorLength", &CharacterShootingArc::maxAimVectorLength)
        .Field("throwForceMultiplier", &CharacterShootingArc::throwForceMultiplier)
        .Field("throwPointOffset", &CharacterShootingArc::throwPointOffset)
        .Field("trajectoryPointPrefab", &CharacterShootingArc::trajectoryPointPrefab)
        .Field("trajectoryPointsHolder", &CharacterShootingArc::trajectoryPointsHolder)
        .Field("trajectoryClonedPointsHolder", &CharacterShootingArc::trajectoryClonedPointsHolder)
        .Require([](const CharacterShootingArc& arc) { return arc.maxAimVectorLength > 0; },
                 "maxAimVectorLength must be above zero");
}

void CharacterShootingArc::OnCreated() {
    auto& input = Object().Get<InputController>();
    input.AimBegin.Subscribe(this, &CharacterShootingArc::OnAimBegin);
    input.AimUpdate.Subscribe(this, &CharacterShootingArc::OnAimUpdate);
    input.AimEnd.Subscribe(this, &CharacterShootingArc::OnAimEnd);
    input.AimInterrupted.Subscribe(this, &CharacterShootingArc::HideArc);

    // Taken from the prototype, because the preview needs the mass before any grenade exists.
    grenadeMass = grenadePrefab.Prototype().Get<RigidBody>().Mass();
    CreateDots();
    HideArc();
}

void CharacterShootingArc::OnFirstFrame() {
    skeletonAnimation->OnEvent.Subscribe(this, [this](const std::string& name) {
        // OnAimEnd hides the ball in the hand; it comes back only when the next throwing pose
        // reaches its hold event.
        if (name == BALL_HOLD_EVENT) ballRenderer->Object().SetActive(true);
    });
}

void CharacterShootingArc::CreateDots() {
    // Rounded because 1 / 0.05 in floats may fall just below 20, and the cast would then drop a
    // dot.
    const float count = std::round(trajectorySimulationTime / trajectorySimulationDelta);
    for (int dot = 0; dot < static_cast<int>(count); ++dot) {
        // Dividing by the count gives 0.6 for dot 0, 0.5 for dot 10 and 0.41 for dot 19; 0.4
        // itself is not reached.
        const float scale = Lerp(firstPointScale, lastPointScale, static_cast<float>(dot) / count);
        points.emplace_back(trajectoryPointPrefab.Instantiate({.parent = trajectoryPointsHolder.Get()}));
        points.back()->SetLocalScale(scale);
        clonedPoints.emplace_back(trajectoryPointPrefab.Instantiate({.parent = trajectoryClonedPointsHolder.Get()}));
        clonedPoints.back()->SetLocalScale(scale * TRAIL_DOT_SCALE);
        // Trail dots are switched one by one, so each starts hidden. Preview dots stay active and
        // are hidden through their holder.
        clonedPoints.back()->SetActive(false);
    }
}

// The force grows with the distance up to maxAimVectorLength, then stays level. With a limit of 4,
// an aim 2 long gives half of throwForceMultiplier, and one 9 long gives all of it.
Vec2 CharacterShootingArc::ThrowForce(Vec2 point) const {
    const Vec2 aim = point + Vec2(0, throwPointOffset) - shootingPoint->Position();
    return ClampLength(aim, maxAimVectorLength) / maxAimVectorLength * throwForceMultiplier;
}

void CharacterShootingArc::OnAimBegin(Vec2 point) {
    trajectoryPointsHolder->SetActive(true);
    OnAimUpdate(point);
}

void CharacterShootingArc::OnAimUpdate(Vec2 point) {
    // The force is taken as an impulse, so dividing by the mass gives the starting speed.
    const Vec2 velocity = ThrowForce(point) / grenadeMass;
    float time = 0;
    for (const auto& dot : points) {
        time += trajectorySimulationDelta;
        // The usual fall formula, measured from the hand. With velocity (10, 10) and gravity -10,
        // the dot for 1 s lies at (10, 5). The first dot is for 0.05 s, not for the hand itself.
        dot->SetPosition(shootingPoint->Position() + velocity * time + Vec2(0, Gravity().y * time * time / 2));
    }
}

void CharacterShootingArc::OnAimEnd(Vec2 point) {
    HideArc();
    // Clears the track of the last throw before the same dots go to the new grenade.
    for (const auto& dot : clonedPoints) dot->SetActive(false);

    GrenadeBehaviour& grenade = grenadePrefab.Instantiate({.position = shootingPoint->Position(), .angle = 0});
    GameActions::OnPlayerShoot.Rise(grenade.Object());
    ballRenderer->Object().SetActive(false);
    grenade.Shoot(ThrowForce(point));
    grenade.SetTrajectoryTrail(clonedPoints, trajectorySimulationDelta);
}

}  // namespace game
