#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/effectors.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/spline_shape.hpp"
#include "game/prelude.hpp"

namespace game {

/// Shapes a polygon collider as a slice of a circle.
class CirclePathCreator final : public Component {
public:
    static constexpr int MIN_RESOLUTION = 3;

    static void Describe(Schema<CirclePathCreator>& schema);

    float arcAngle = 0;
    /// Where the middle of the slice points.
    float startAngle = 0;
    float radius = 0;

private:
    void OnFirstFrame() override;

    /// How many straight pieces make the arc.
    int resolution = MIN_RESOLUTION;
    Ref<PolygonCollider> col;
    /// Shows the slice; optional.
    Ref<SplineShape> outline;
    bool isDisabled = false;
};

/// Pulls or pushes what is in the slice that the `CirclePathCreator` on its object makes.
class MagnetBehaviour final : public Component {
public:
    static void Describe(Schema<MagnetBehaviour>& schema);

    void ToggleMagnet() { SetOn(!IsOn()); }
    /// Does nothing while it is off.
    void SwapForce();

private:
    void OnFirstFrame() override;

    bool IsOn() const { return PointEffector->Object().IsActiveSelf(); }
    void SetOn(bool on) const;
    void ApplyPolarity();
    void SetEmission(bool on) const;

    Ref<engine::PointEffector> PointEffector;
    float force = 100;
    bool isPulling = true;
    /// Starts switched on.
    bool toggleOnAwake = true;
    Ref<ParticleSystem> pullingParticles;
    Ref<ParticleSystem> pushingParticles;

    Ref<ParticleSystem> currentParticles;
    Ref<CirclePathCreator> circlePathCreator;
};

}  // namespace game
