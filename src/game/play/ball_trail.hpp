#pragma once

#include "game/prelude.hpp"

namespace game {

/// Lets a projectile jump without drawing its trail across the gap: leave the old one, move, then make a new one.
class BallTrailController final : public Component {
public:
    static void Describe(Schema<BallTrailController>& schema);

    /// Leaves the trail where it is, to fade away.
    SceneObject& LeaveAliveTrail();
    /// Starts a trail that looks like `trail`.
    void CreateNewTrailInstance(const SceneObject& trail);

private:
    Ref<SceneObject> ballTrailTransform;
};

/// Removes a trail that was left behind.
class BallTrailDestroyer final : public Component {
public:
    void DestroyTrailInTime(float seconds) { Object().DestroyAfter(seconds); }

private:
    static constexpr float destroyTime = 2;

    void OnCreated() override { DestroyTrailInTime(destroyTime); }
};

}  // namespace game
