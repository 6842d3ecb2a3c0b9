#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/spline_shape.hpp"
#include "game/prelude.hpp"

namespace game {

/// Bursts a ball and sets off a grenade.
class Spikes final : public Component {
public:
    static void Describe(Schema<Spikes>& schema);

private:
    void OnContactBegin(const Contact& contact) override;

    Ref<AudioSource> popSound;
};

/// A surface that switches make solid or turn into an outline.
class AppearingPhysicalObject final : public Component {
public:
    static void Describe(Schema<AppearingPhysicalObject>& schema);

    void ToggleAppear() { SetAppear(!appeared); }
    void SetAppear(bool value);

private:
    void OnCreated() override;
    void OnFirstFrame() override { Show(startAppeared); }

    void Show(bool value);

    Asset<ShapeProfile> appearedSpriteMaterial;
    Asset<ShapeProfile> disappeardSpriteMaterial;
    bool startAppeared = false;
    /// Makes the shape a rectangle, unless it has points of its own.
    Vec2 size{1, 1};
    Ref<AudioSource> appearSound;
    Ref<AudioSource> vanishSound;

    Ref<SplineShape> shape;
    Ref<PolygonCollider> collider;
    bool appeared = false;
};

/// Rings when a ball or anything fast strikes it.
class BulletproofGlassBehaviour final : public Component {
public:
    static void Describe(Schema<BulletproofGlassBehaviour>& schema);

private:
    void OnContactBegin(const Contact& contact) override;

    Ref<AudioSource> hitGlassSound;
};

/// Thuds when it meets anything but a ball, which has a sound of its own.
class PhysicalObjectBehaviour final : public Component {
public:
    static void Describe(Schema<PhysicalObjectBehaviour>& schema);

private:
    void OnContactBegin(const Contact& contact) override;

    Ref<AudioSource> hitSound;
};

}  // namespace game
