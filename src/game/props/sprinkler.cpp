/*
 * Samples the water's parabola into points relative to the nozzle, then sweeps a circle along its
 * wet pieces in each physics step and mirrors the velocity of the body it meets first. A switch
 * puts an age of zero at the front of a list; these ages grow with the physics steps and tell the
 * sweep where along the arc wet and dry change places. The frame update only runs the optional
 * timer that flips the state.
 */
#include "game/props/sprinkler.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/queries.hpp"

namespace game {

void Sprinkler::Describe(Schema<Sprinkler>& schema) {
    using Self = Sprinkler;
    schema.Field("particles", &Self::particles)
        .Field("waterSpeed", &Self::waterSpeed)
        .Field("lifeTime", &Self::lifeTime)
        .Field("bulletMask", &Self::bulletMask)
        .Field("startDisabled", &Self::startDisabled)
        .Field("useTurnOnOff", &Self::useTurnOnOff)
        .Field("enabledTime", &Self::enabledTime)
        .Field("disabledTime", &Self::disabledTime)
        .Field("collisionRadius", &Self::collisionRadius)
        .Field("detailParticles", &Self::detailParticles)
        .Field("waterSound", &Self::waterSound)
        .Field("splashEffect", &Self::splashEffect)
        .Operation("ToggleSprinkler", &Self::ToggleSprinkler)
        .Operation("SetEnabledState", &Self::SetEnabledState)
        .Operation("SetLifeTime", &Self::SetLifeTime);
}

void Sprinkler::OnCreated() {
    particles->startSpeed = waterSpeed;
    particles->startLifetime = lifeTime;
    // Has to come before the sampling below: until it runs `timeStep` is 0 and every point would
    // fall on the nozzle. A lifetime of 3 gives steps of 0.25, so point 12 lies where the water is
    // after 3 seconds.
    SetLifeTime(lifeTime);
    // Turned positive for a world gravity that points down, because `GetPointOnCurve` subtracts
    // the fall.
    gravity = particles->gravityModifier * -Gravity().y;
    const Vec2 velocity = particles->Object().Up() * waterSpeed;
    for (int i = 0; i <= SEGMENTS; ++i) scanPoints[i] = GetPointOnCurve(velocity, timeStep * static_cast<float>(i));

    isEnabled = !startDisabled;
    enabledTimer = StateTime();
    // A switch of age 0 makes the whole arc dry at first, so that it fills from the nozzle
    // outwards as the age grows.
    if (isEnabled) togglePoints.push_back(0);
    ShowWater();
}

Vec2 Sprinkler::GetPointOnCurve(Vec2 velocity, float time) const {
    return velocity * time - Vec2(0, gravity * time * time / 2);
}

void Sprinkler::SetLifeTime(float seconds) {
    lifeTime = seconds;
    timeStep = seconds / SEGMENTS;
}

void Sprinkler::SetEnabledState(bool on) {
    // Every toggle point flips the water beyond it, so only a real change may leave one.
    if (on == isEnabled) return;
    isEnabled = on;
    // Inserted in front because `ScanArc` walks outwards from the nozzle and needs the ages in
    // rising order.
    togglePoints.insert(togglePoints.begin(), 0);
    ShowWater();
}

void Sprinkler::ShowWater() const {
    particles->SetEmission(isEnabled);
    if (detailParticles) detailParticles->SetEmission(isEnabled);
    if (waterSound) isEnabled ? waterSound->Play() : waterSound->Stop();
}

void Sprinkler::OnFrame() {
    if (!useTurnOnOff) return;
    enabledTimer -= Time::Delta();
    if (enabledTimer > 0) return;
    ToggleSprinkler();
    // Read after the toggle, so it is the length of the state just entered.
    enabledTimer = StateTime();
}

void Sprinkler::OnPhysicsStep() {
    ScanArc();
    for (float& age : togglePoints) age += Time::PHYSICS_STEP;
    // A switch this old has run off the end of the arc and no longer divides it.
    std::erase_if(togglePoints, [this](float age) { return age >= lifeTime; });
}

void Sprinkler::ScanArc() const {
    const Vec2 nozzle = particles->Object().Position();
    bool isWet = isEnabled;
    auto toggle = togglePoints.begin();
    for (int i = 1; i <= SEGMENTS; ++i) {
        // With steps of 0.25 and one switch of age 0.3, segment 1 keeps the present state and
        // segment 2, which ends at 0.5, is the first to have the earlier one.
        if (toggle != togglePoints.end() && *toggle <= timeStep * static_cast<float>(i)) {
            ++toggle;
            isWet = !isWet;
        }
        if (!isWet) continue;
        const Vec2 piece = scanPoints[i] - scanPoints[i - 1];
        if (const auto hit =
                CircleCast(nozzle + scanPoints[i - 1], collisionRadius, piece, Length(piece), bulletMask)) {
            // A collider without a body is not deflected but still ends the sweep, and so shields
            // what lies farther along.
            if (RigidBody* body = hit->collider->Body()) Deflect(*body, i);
            return;
        }
    }
}

void Sprinkler::Deflect(RigidBody& body, int segment) const {
    const Vec2 position = body.Object().Position() - particles->Object().Position();
    const auto piece = [&] { return scanPoints[segment] - scanPoints[segment - 1]; };
    // A sweep's round end also meets what lies beside a later segment, which in a bend slopes quite differently.
    while (segment < SEGMENTS && Dot(position - scanPoints[segment], piece()) > 0) ++segment;

    const Vec2 normal = Perpendicular(Normalized(piece()));
    const Vec2 velocity = body.Velocity();
    // One step back shows the side it came from. An offset of -0.2 along the normal with a speed
    // of 3 along it gives a negative product, so it bounces; +0.2 with the same speed means that
    // it is leaving.
    const Vec2 cameFrom = position - velocity * Time::PHYSICS_STEP;
    // A body that is still wet but already leaving would be turned back in, and so leak through.
    if (Dot(cameFrom - scanPoints[segment], normal) * Dot(velocity, normal) >= 0) return;
    body.SetVelocity(Reflect(velocity, normal));
    if (splashEffect) splashEffect.Instantiate({.position = body.Object().Position()});
}

}  // namespace game
