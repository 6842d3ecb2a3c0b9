#include "game/props/sprinkler.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/queries.hpp"
#include "engine/physics/rigid_body.hpp"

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
    SetLifeTime(lifeTime);
    gravity = particles->gravityModifier * -Gravity().y;
    const Vec2 velocity = particles->Object().Up() * waterSpeed;
    for (int i = 0; i <= SEGMENTS; ++i) scanPoints[i] = GetPointOnCurve(velocity, timeStep * static_cast<float>(i));

    isEnabled = !startDisabled;
    enabledTimer = StateTime();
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
    enabledTimer = StateTime();
}

void Sprinkler::OnPhysicsStep() {
    ScanArc();
    for (float& age : togglePoints) age += Time::PHYSICS_STEP;
    std::erase_if(togglePoints, [this](float age) { return age >= lifeTime; });
}

void Sprinkler::ScanArc() const {
    const Vec2 nozzle = particles->Object().Position();
    bool isWet = isEnabled;
    auto toggle = togglePoints.begin();
    for (int i = 1; i <= SEGMENTS; ++i) {
        if (toggle != togglePoints.end() && *toggle <= timeStep * static_cast<float>(i)) {
            ++toggle;
            isWet = !isWet;
        }
        if (isWet && Deflect(nozzle + scanPoints[i - 1], nozzle + scanPoints[i])) return;
    }
}

bool Sprinkler::Deflect(Vec2 start, Vec2 end) const {
    const auto hit = CircleCast(start, collisionRadius, end - start, Distance(start, end), bulletMask);
    if (!hit) return false;
    RigidBody* body = hit->collider->Body();
    if (!body) return true;

    const Vec2 normal = Perpendicular(Normalized(end - start));
    const Vec2 velocity = body->Velocity();
    const Vec2 cameFrom = body->Object().Position() - velocity * Time::PHYSICS_STEP;
    // A body that is still wet but already leaving would be turned back in, and so leak through.
    if (Dot(cameFrom - start, normal) * Dot(velocity, normal) < 0) {
        body->SetVelocity(Reflect(velocity, normal));
        if (splashEffect) splashEffect.Instantiate({.position = hit->point});
    }
    return true;
}

}  // namespace game
