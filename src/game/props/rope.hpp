#pragma once

#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

/// Hinged segments, laid along `nodes` when it is created. It fades away when a body that it is tied to is destroyed.
class Rope final : public Component {
public:
    /// `Random` is shuffled alike in every run.
    enum class SegmentSelection { RoundRobin, Random };
    /// Whether segments are stretched or squeezed to fill the way between two nodes.
    enum class Overflow { Extend, Shrink };

    static void Describe(Schema<Rope>& schema);

    void CheckForDestroyedAnchors();
    void FadeOutRope();
    void OnFadeOutRopeTween(float alpha);
    static void SetAlphaToSpriteRenderer(SpriteRenderer& renderer, float alpha) { renderer.color.a = alpha; }
    void DestroyRope();

private:
    /// A laid segment, whose ends lie on its x axis.
    struct Link {
        RigidBody* body;
        float halfLength;
    };

    void OnCreated() override;
    void OnFrame() override { CheckForDestroyedAnchors(); }

    std::vector<Link> LayOutSegments();
    Link PlaceSegment(const Template<>& prefab, Vec2 from, Vec2 to);
    void Join(const std::vector<Link>& links);
    HingeJoint& AddHinge(const Link& link, Vec2 anchor, RigidBody* other) const;
    static void ShowPin(const Link& link, std::string_view name, Vec2 anchor);

    /// Each has a body, a box collider and a sprite that runs along x; the first sets the length of all.
    std::vector<Template<>> SegmentsPrefabs{Template<>("Prefabs/Props/Additionals/ChainSegment")};
    SegmentSelection SegmentsMode = SegmentSelection::RoundRobin;
    Overflow OverflowMode = Overflow::Extend;
    bool useBendLimit = true;
    int bendLimit = 45;
    bool HangFirstSegment = false;
    /// These two shift the pins from the rope's ends.
    Vec2 FirstSegmentConnectionAnchor{};
    Vec2 LastSegmentConnectionAnchor{};
    bool HangLastSegment = false;
    bool BreakableJoints = false;
    float BreakForce = 100;
    /// The gap between two segments' drawings as a share of their length.
    float overlapFactor = -0.23F;
    std::vector<Vec3> nodes{{-3, 0, 0}, {3, 0, 0}};
    bool WithPhysics = true;
    /// What its ends are tied to. An end that hangs without one is pinned to the world.
    Ref<RigidBody> firstBody;
    Ref<RigidBody> lastBody;

    std::vector<Ref<SceneObject>> ropeSegments;
    std::vector<Ref<HingeJoint>> objectAnchors;
    bool fadingOutRope = false;
};

}  // namespace game
