/*
 * Runs a field through a cycle of filling and being on, and draws it as a column. The fill amount
 * holds the state: at 1 the collider, the particles and the sound are on, and SetFull switches
 * them together. The drawn height follows a little behind, step by step, and goes on shrinking
 * after the field is disabled.
 */
#include "game/props/gravity_field.hpp"

namespace game {
namespace {

// A share of the full height: the way from 0 to 1 takes seven steps, the last one cut short.
constexpr float GROWTH_PER_STEP = 0.15F;
/// The sliding particles end this long before they would reach the top.
constexpr float SLIDE_MARGIN = 0.1F;
constexpr float TRAIL_SECONDS_PER_UNIT = 0.5F;
/// Keeps particles from hanging over the sides.
constexpr float PARTICLE_INSET = 0.8F;

}  // namespace

void GravityFieldAnimation::Describe(Schema<GravityFieldAnimation>& schema) {
    using Self = GravityFieldAnimation;
    schema.Field("size", &Self::size)
        .Field("barierSpriteRenderer", &Self::barierSpriteRenderer)
        .Field("baseSpriteRenderer", &Self::baseSpriteRenderer)
        .Field("energySlideParticle", &Self::energySlideParticle)
        .Field("energyTrailParticle", &Self::energyTrailParticle);
}

void GravityFieldAnimation::Fit(Vec2 field) const {
    barierSpriteRenderer->SetSize({field.x, size});
    baseSpriteRenderer->SetSize({field.x, baseSpriteRenderer->Size().y});
    energySlideParticle->shape.scale.x = energyTrailParticle->shape.scale.x = std::max(field.x - PARTICLE_INSET, 0.0F);
    energyTrailParticle->startLifetime = field.y * TRAIL_SECONDS_PER_UNIT;
}

void GravityFieldAnimation::SetSize(float value) {
    size = value;
    barierSpriteRenderer->SetSize({barierSpriteRenderer->Size().x, size});
    const float speed = energySlideParticle->startSpeed.max;
    // At size 3 and speed 2 the particles live 3 / 2 - 0.1 = 1.4 seconds. A speed of 0 leaves the
    // lifetime as it was.
    if (speed > 0) energySlideParticle->startLifetime = std::max(size / speed - SLIDE_MARGIN, 0.0F);
}

void GravityFieldAnimation::SetParticlesPlaying(bool playing) const {
    for (const auto& system : {energySlideParticle, energyTrailParticle}) {
        if (playing) {
            system->Play();
        } else {
            system->Stop();
            // Takes away the particles that are already out, so none linger in a field that is
            // off.
            system->Clear();
        }
    }
}

void GravityFieldBehaviour::Describe(Schema<GravityFieldBehaviour>& schema) {
    using Self = GravityFieldBehaviour;
    schema.Field("collider", &Self::collider)
        .Field("gravityFieldAnimation", &Self::gravityFieldAnimation)
        .Field("fieldSound", &Self::fieldSound)
        .Field("enableOnStart", &Self::enableOnStart)
        .Field("visibleOnStart", &Self::visibleOnStart)
        .Field("enableTime", &Self::enableTime)
        .Field("fillTime", &Self::fillTime)
        .Field("delayTime", &Self::delayTime)
        .Field("size", &Self::size)
        .Field("width", &Self::width)
        .Operation("EnableGravityField", &Self::EnableGravityField)
        .Operation("DisableGravityField", &Self::DisableGravityField);
}

void GravityFieldBehaviour::OnCreated() {
    collider->SetSize({width, size});
    // Half the height up, so that the box stands on the object's origin instead of being centred
    // on it.
    collider->SetOffset({0, size / 2});
    gravityFieldAnimation->Fit({width, size});

    isDelay = delayTime > 0;
    gravityFieldEnabled = enableOnStart;
    // Starts at its end size, so a field that is visible from the start does not grow in.
    currentSize = visibleOnStart ? 1 : 0;
    gravityFieldAnimation->SetSize(currentSize * size);
    SetFull(visibleOnStart);
}

void GravityFieldBehaviour::DisableGravityField() {
    gravityFieldEnabled = false;
    // Empties the fill too, so enabling it again starts with a whole fillTime. A delay that has
    // run out is not repeated.
    SetFull(false);
}

void GravityFieldBehaviour::OnPhysicsStep() {
    if (gravityFieldEnabled) AdvanceCycle();

    // The column waits for the fill to finish, so it rises when the collider is already on.
    const float wantedSize = fillAmount < 1 ? 0 : 1;
    if (currentSize == wantedSize) return;
    currentSize = MoveTowards(currentSize, wantedSize, GROWTH_PER_STEP);
    gravityFieldAnimation->SetSize(currentSize * size);
}

void GravityFieldBehaviour::AdvanceCycle() {
    if (isDelay) {
        isDelay = delayCounter < delayTime;
        if (isDelay) delayCounter += Time::PHYSICS_STEP;
    } else if (fillAmount < 1) {
        fillAmount += Progress(Time::PHYSICS_STEP, fillTime);
        if (fillAmount >= 1) SetFull(true);
    } else {
        visibleTime -= Time::PHYSICS_STEP;
        // Also empties the fill, which leads the next step back to the filling branch.
        if (visibleTime <= 0) SetFull(false);
    }
}

void GravityFieldBehaviour::SetFull(bool full) {
    fillAmount = full ? 1 : 0;
    visibleTime = enableTime;
    collider->SetEnabled(full);
    gravityFieldAnimation->SetParticlesPlaying(full);
    if (fieldSound) full ? fieldSound->Play() : fieldSound->Stop();
}

}  // namespace game
