#pragma once

#include "engine/render/particle_system.hpp"
#include "game/prelude.hpp"

namespace game {

/// Lets the particles on its object outlive the object's parent.
class ParticleDetacher final : public Component {
public:
    static void Describe(Schema<ParticleDetacher>& schema);

    void Detach();
    void PlayAndDetach();

private:
    void OnCreated() override { particles = Object().Get<ParticleSystem>(); }

    bool stopEmitting = false;
    /// Destroys the object when the particle system's duration has passed.
    bool destroyAfter = true;
    Ref<ParticleSystem> particles;
};

}  // namespace game
