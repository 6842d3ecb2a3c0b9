#pragma once

#include "engine/physics/rigid_body.hpp"
#include "game/prelude.hpp"
#include "game/props/walker_move_direction.hpp"

namespace game {

enum class WalkerMoveType { OneShot, Reverse, Loop };

/// A rail: straight pieces through a list of points in its object's space. Distances are in that space too.
class Guideway final : public Component {
public:
    static void Describe(Schema<Guideway>& schema);

    int PointsCount() const { return static_cast<int>(points.size()); }
    float MaxDistance() const { return distances.back(); }
    Vec2 StartPoint() const { return Object().WorldPose().Apply(points.front()); }
    Vec2 EndPoint() const { return Object().WorldPose().Apply(points.back()); }

    void CalculateDistances();
    /// The ends of the piece at that distance. On a closed rail the last piece ends at `PointsCount()`.
    std::pair<int, int> GetIndicesAtDistance(float distance) const;
    /// In world space; a distance off the rail gives its nearer end.
    Vec2 GetPointAtDistance(float distance) const;
    Vec2 GetPointAtPercent(float percent) const { return GetPointAtDistance(MaxDistance() * percent); }

private:
    void OnCreated() override;
    void LayOutSegments();
    Vec2 Point(std::size_t index) const { return points[index % points.size()]; }

    bool closedLoop = false;
    std::vector<Vec2> points{{0, 0}, {0, 1}};
    std::vector<float> distances{0};
    /// A sprite that runs from its origin to the right; one is stretched over each piece.
    Template<> segmentPrefab;
    Vec2 graphicsOffset{};
    Ref<SceneObject> lineHolder;
};

/// Moves the kinematic body of its object along a rail.
class GuidewayWalker final : public Component {
public:
    static void Describe(Schema<GuidewayWalker>& schema);

    void MoveForward() { moveDirection = WalkerMoveDirection::Forward; }
    void MoveBackwards() { moveDirection = WalkerMoveDirection::Backwards; }
    void StopMove() { moveDirection = WalkerMoveDirection::Stop; }
    void SetSpeed(float value) { speed = value; }
    void UpdateStartPosition();

    Event<> WalkerMoved;

private:
    static constexpr float epsilon = 0.001F;

    void OnCreated() override { rigidbody = Object().Get<RigidBody>(); }
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    float NextDistance();

    Ref<Guideway> guideway;
    WalkerMoveType moveType = WalkerMoveType::OneShot;
    float speed = 0;
    WalkerMoveDirection startMoveDirection = WalkerMoveDirection::Forward;
    /// A share of the rail's length.
    float startPosition = 0;
    bool moveSmoothing = false;
    WalkerMoveDirection moveDirection = WalkerMoveDirection::Stop;
    float distTraveled = 0;
    Ref<RigidBody> rigidbody;
    float smoothTime = 0.3F;
    float smoothingVelocity = 0;
};

/// Turns the gears of a rail's segments.
class GuidewayAnimation final : public Component {
public:
    static void Describe(Schema<GuidewayAnimation>& schema);

private:
    void OnCreated() override;
    void OnFrame() override;

    float rotationSpeed = 0;
    Ref<SceneObject> lineHolder;
    std::vector<Ref<SceneObject>> gears;
};

/// Names the gear by which a platform holds on to its rail.
class GuidewayPlatformAnimation final : public Component {
public:
    static void Describe(Schema<GuidewayPlatformAnimation>& schema);

private:
    void OnCreated() override { walker = Object().Find<GuidewayWalker>(); }

    Ref<SceneObject> gearTransform;
    float rotationSpeed = 25;
    Ref<GuidewayWalker> walker;
};

}  // namespace game
