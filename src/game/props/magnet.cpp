/*
 * Builds a slice of a circle as a collider and runs a magnet that pulls or pushes inside it.
 * MagnetBehaviour reads the angles and radius of the slice to fit its particles to the same area.
 * Its on state is the active flag of the effector's object, and currentParticles follows
 * isPulling, so ApplyPolarity must run before anything touches the emission.
 */
#include "game/props/magnet.hpp"

namespace game {
namespace {

constexpr float FULL_TURN = 360;

}  // namespace

void CirclePathCreator::Describe(Schema<CirclePathCreator>& schema) {
    using Self = CirclePathCreator;
    schema.Field("arcAngle", &Self::arcAngle)
        .Field("startAngle", &Self::startAngle)
        .Field("radius", &Self::radius)
        .Field("resolution", &Self::resolution)
        .Field("col", &Self::col)
        .Field("outline", &Self::outline)
        .Field("isDisabled", &Self::isDisabled);
}

void CirclePathCreator::OnFirstFrame() {
    if (isDisabled) return;
    const int pieces = std::max(resolution, MIN_RESOLUTION);
    std::vector<Vec2> path;
    // Both ends count, so 3 pieces make 4 points.
    for (int i = 0; i <= pieces; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(pieces);
        // The arc spreads evenly around startAngle: with startAngle 90, arcAngle 60 and 3 pieces
        // the points lie at 60, 80, 100 and 120 degrees.
        path.push_back(Direction(startAngle - arcAngle / 2 + arcAngle * along) * radius);
    }
    // The centre closes a slice with two straight sides. A full circle ends where it began and
    // does without it.
    if (arcAngle != FULL_TURN) path.emplace_back(0, 0);
    if (outline) outline->SetPoints(path);
    // Moves the path away, so the outline has to be given its points first.
    col->SetPath(std::move(path));
}

void MagnetBehaviour::Describe(Schema<MagnetBehaviour>& schema) {
    using Self = MagnetBehaviour;
    schema.Field("PointEffector", &Self::PointEffector)
        .Field("force", &Self::force)
        .Field("isPulling", &Self::isPulling)
        .Field("toggleOnAwake", &Self::toggleOnAwake)
        .Field("pullingParticles", &Self::pullingParticles)
        .Field("pushingParticles", &Self::pushingParticles)
        .Operation("ToggleMagnet", &Self::ToggleMagnet)
        .Operation("SwapForce", &Self::SwapForce);
}

void MagnetBehaviour::OnFirstFrame() {
    // Only the slice's own settings are read from it, not the path, so it does not matter which of
    // the two components has its first frame earlier.
    circlePathCreator = Object().Get<CirclePathCreator>();
    ApplyPolarity();
    SetOn(toggleOnAwake);
}

void MagnetBehaviour::SwapForce() {
    if (!IsOn()) return;
    isPulling = !isPulling;
    // The old particles are silenced and cleared while currentParticles still points to them;
    // ApplyPolarity then puts the other set in their place.
    SetEmission(false);
    currentParticles->Clear();
    ApplyPolarity();
    SetEmission(true);
}

void MagnetBehaviour::SetOn(bool on) const {
    PointEffector->Object().SetActive(on);
    SetEmission(on);
}

void MagnetBehaviour::ApplyPolarity() {
    // A negative force draws things towards the magnet: a force of 100 is applied as -100 when
    // pulling.
    PointEffector->SetForceMagnitude(isPulling ? -force : force);
    currentParticles = isPulling ? pullingParticles : pushingParticles;

    const CirclePathCreator& slice = *circlePathCreator;
    for (ParticleSystem* system : currentParticles->Object().FindAllInChildren<ParticleSystem>()) {
        // At the flow's speed of one unit a second, a particle lives for one trip between the magnet and the rim.
        system->startLifetime = slice.radius;
        system->shape.arc = slice.arcAngle;
        // Pulled particles start at the rim and pushed ones at the centre.
        system->shape.radius = isPulling ? slice.radius : 0;
    }
    // Turns the particles to the edge where the collider's arc begins: 90 and 60 give 60 degrees.
    currentParticles->Object().SetLocalAngle(slice.startAngle - slice.arcAngle / 2);
}

void MagnetBehaviour::SetEmission(bool on) const {
    for (ParticleSystem* system : currentParticles->Object().FindAllInChildren<ParticleSystem>())
        system->SetEmission(on);
}

}  // namespace game
