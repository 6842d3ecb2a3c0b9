/*
 * Frees a particle object from its parent, so that effects can finish after the parent is gone,
 * and optionally stops emission or schedules the object's destruction.
 */
#include "game/foundation/particle_detacher.hpp"

namespace game {

void ParticleDetacher::Describe(Schema<ParticleDetacher>& schema) {
    schema.Field("stopEmitting", &ParticleDetacher::stopEmitting)
        .Field("destroyAfter", &ParticleDetacher::destroyAfter)
        .Operation("Detach", &ParticleDetacher::Detach)
        .Operation("PlayAndDetach", &ParticleDetacher::PlayAndDetach);
}

void ParticleDetacher::Detach() {
    Object().SetParent(nullptr);
    // The time counts from the detaching, not from when the particles began to play.
    if (destroyAfter) Object().DestroyAfter(particles->duration);
    if (stopEmitting) particles->SetEmission(false);
}

void ParticleDetacher::PlayAndDetach() {
    particles->Play();
    Detach();
}

}  // namespace game
