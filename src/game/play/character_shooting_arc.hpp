#pragma once

#include "engine/animation/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/play/grenade.hpp"

namespace game {

/// Grenade mode: dots foretell the first second of the throw, which is the harder the further away the finger is.
class CharacterShootingArc final : public Component {
public:
    static void Describe(Schema<CharacterShootingArc>& schema);

    Vec2 ShootingPoint() const { return shootingPoint->Position(); }
    /// Where the throw aims, from the finger.
    Vec2 AimOffset() const { return {0, throwPointOffset}; }
    /// How far from the hand the aim gives the hardest throw.
    float LongestAim() const { return maxAimVectorLength; }

private:
    static constexpr float trajectorySimulationTime = 1;
    static constexpr float trajectorySimulationDelta = 0.05F;
    static constexpr float firstPointScale = 0.6F;
    static constexpr float lastPointScale = 0.4F;

    void OnCreated() override;
    void OnFirstFrame() override;

    void CreateDots();
    void OnAimBegin(Vec2 point);
    void OnAimUpdate(Vec2 point);
    void OnAimEnd(Vec2 point);
    void HideArc() { trajectoryPointsHolder->SetActive(false); }
    Vec2 ThrowForce(Vec2 point) const;

    Ref<SpriteRenderer> ballRenderer;
    Ref<SkeletonAnimation> skeletonAnimation;
    Template<GrenadeBehaviour> grenadePrefab;
    Ref<SceneObject> shootingPoint;
    float maxAimVectorLength = 1;
    float throwForceMultiplier = 1;
    /// The aim lies this far above the finger, which would hide it otherwise.
    float throwPointOffset = 2;
    Template<> trajectoryPointPrefab;
    Ref<SceneObject> trajectoryPointsHolder;
    Ref<SceneObject> trajectoryClonedPointsHolder;

    std::vector<Ref<SceneObject>> points;
    /// The track that the last grenade left.
    std::vector<Ref<SceneObject>> clonedPoints;
    float grenadeMass = 1;
};

/// Marks the object that holds a throw's dots.
class ThrowTrajectory final : public Component {};

}  // namespace game
