/*
 * Turns a list of points into a rail measured by length and moves a walker along it. The rail
 * stores the running length at each point, so a place on it is a single distance, turned into a
 * position by finding its segment and interpolating. The walker keeps that distance, advances it
 * in physics steps, applies the move type at the ends and raises WalkerMoved for whoever has to
 * follow. Gears on the segments turn separately.
 */
#include "game/props/guideway.hpp"

#include <limits>

#include "engine/render/sprite_renderer.hpp"

namespace game {
namespace {

/// One step of a critically damped spring, which never passes `target`.
float ApproachSmoothly(float current, float target, float& velocity, float smoothTime, float maxSpeed, float seconds) {
    constexpr float SHORTEST_TIME = 1e-4F;
    // Keeps a smoothTime of 0 from dividing by zero below.
    smoothTime = std::max(smoothTime, SHORTEST_TIME);
    const float rate = 2 / smoothTime;
    const float reach = std::abs(maxSpeed) * smoothTime;
    // Far from the target the spring pulls toward a nearer point, which holds the speed near
    // maxSpeed. From 0 to 10 with a maxSpeed of 2 and a smoothTime of 0.5, reach is 1, so this
    // step aims at 1.
    const float gap = std::clamp(current - target, -reach, reach);

    const float decay = std::exp(-rate * seconds);
    const float drift = (velocity + rate * gap) * seconds;
    velocity = (velocity - rate * drift) * decay;
    const float next = current - gap + (gap + drift) * decay;
    // True while the step is still short of the target. Past it, the value lands on the target and
    // drops its velocity, so it does not swing back.
    if ((target > current) != (next > target)) return next;
    velocity = 0;
    return target;
}

}  // namespace

void Guideway::Describe(Schema<Guideway>& schema) {
    schema.Field("closedLoop", &Guideway::closedLoop)
        .Field("points", &Guideway::points)
        .Field("segmentPrefab", &Guideway::segmentPrefab)
        .Field("graphicsOffset", &Guideway::graphicsOffset)
        .Field("lineHolder", &Guideway::lineHolder)
        .Require([](const Guideway& rail) { return !rail.points.empty(); }, "a rail needs at least one point");
}

void Guideway::OnCreated() {
    CalculateDistances();
    if (segmentPrefab && lineHolder) LayOutSegments();
}

void Guideway::CalculateDistances() {
    distances = {0};
    // A closed rail gets one more entry for the way back to its first point: a square with sides
    // of 2 gives 0, 2, 4, 6, and then 8 if closed.
    for (std::size_t i = 1; i < points.size() + (closedLoop ? 1 : 0); ++i) {
        distances.push_back(distances.back() + Distance(Point(i - 1), Point(i)));
    }
}

void Guideway::LayOutSegments() {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last segment of an open rail has no length: it is there for its gear.
        const Vec2 piece = i + 1 < distances.size() ? Point(i + 1) - Point(i) : Vec2();
        SceneObject& segment = segmentPrefab.Instantiate({.parent = lineHolder.Get()});
        segment.SetLocalPosition(Point(i) + graphicsOffset);
        segment.SetLocalAngle(AngleOf(piece));
        auto& drawing = segment.Get<SpriteRenderer>();
        drawing.SetSize({Length(piece), drawing.Size().y});
    }
}

std::pair<int, int> Guideway::GetIndicesAtDistance(float distance) const {
    if (distances.size() < 2) return {0, 0};
    // Both ends are left out of the search, so a distance off the rail falls in its first or last
    // segment. With 0, 2, 4, 6, a distance of 3 gives 1 and 2, and 9 gives 2 and 3.
    const auto end = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance);
    const auto high = static_cast<int>(end - distances.begin());
    return {high - 1, high};
}

Vec2 Guideway::GetPointAtDistance(float distance) const {
    const auto [low, high] = GetIndicesAtDistance(distance);
    // Two equal points make a segment without length; the tiny floor avoids 0 / 0, and any share
    // of it is the same place.
    const float span = std::max(distances[high] - distances[low], std::numeric_limits<float>::min());
    return Object().WorldPose().Apply(Lerp(Point(low), Point(high), Clamp01((distance - distances[low]) / span)));
}

void GuidewayWalker::Describe(Schema<GuidewayWalker>& schema) {
    schema.Field("guideway", &GuidewayWalker::guideway)
        .Field("moveType", &GuidewayWalker::moveType)
        .Field("speed", &GuidewayWalker::speed)
        .Field("startMoveDirection", &GuidewayWalker::startMoveDirection)
        .Field("startPosition", &GuidewayWalker::startPosition)
        .Field("moveSmoothing", &GuidewayWalker::moveSmoothing)
        .Field("smoothTime", &GuidewayWalker::smoothTime)
        .Operation("MoveForward", &GuidewayWalker::MoveForward)
        .Operation("MoveBackwards", &GuidewayWalker::MoveBackwards)
        .Operation("StopMove", &GuidewayWalker::StopMove)
        .Operation("SetSpeed", &GuidewayWalker::SetSpeed)
        .Require([](const GuidewayWalker& walker) { return walker.Object().Find<RigidBody>() != nullptr; },
                 "a walker needs a RigidBody");
}

void GuidewayWalker::OnFirstFrame() {
    UpdateStartPosition();
    moveDirection = startMoveDirection;
}

void GuidewayWalker::UpdateStartPosition() {
    if (!guideway) return;
    distTraveled = Clamp01(startPosition) * guideway->MaxDistance();
    Object().SetPosition(guideway->GetPointAtDistance(distTraveled));
}

void GuidewayWalker::OnPhysicsStep() {
    if (moveDirection == WalkerMoveDirection::Stop || !guideway) return;
    const float max = guideway->MaxDistance();
    float distance = NextDistance();

    // Only the end ahead counts, or a slow walker would never get away from the one behind it.
    const float heading = SignOf(moveDirection) * (moveSmoothing ? std::abs(speed) : speed);
    // With smoothing the direction alone picks the end, so the sign of speed is dropped above;
    // without it a negative speed runs backwards.
    const bool arrived = (heading > 0 && distance >= max - epsilon) || (heading < 0 && distance <= epsilon);
    // On a length of 8, a forward step to 8.1 starts over at 0 when looping. When reversing it is
    // held at 8, and the next step goes back.
    if (arrived && moveType == WalkerMoveType::Loop) distance = heading > 0 ? 0 : max;
    if (arrived && moveType == WalkerMoveType::Reverse) {
        moveDirection == WalkerMoveDirection::Forward ? MoveBackwards() : MoveForward();
    }

    distTraveled = std::clamp(distance, 0.0F, max);
    rigidbody->MovePosition(guideway->GetPointAtDistance(distTraveled));
    WalkerMoved.Raise();
}

// With smoothing this also advances smoothingVelocity, so it must run once a step.
float GuidewayWalker::NextDistance() {
    if (!moveSmoothing) return distTraveled + speed * Time::Delta() * SignOf(moveDirection);
    const float end = moveDirection == WalkerMoveDirection::Forward ? guideway->MaxDistance() : 0;
    return ApproachSmoothly(distTraveled, end, smoothingVelocity, smoothTime, speed, Time::Delta());
}

void GuidewayAnimation::Describe(Schema<GuidewayAnimation>& schema) {
    schema.Field("rotationSpeed", &GuidewayAnimation::rotationSpeed)
        .Field("lineHolder", &GuidewayAnimation::lineHolder);
}

void GuidewayAnimation::OnCreated() {
    if (!lineHolder) return;
    // Collected once, so the gears of segments added to the holder later stay still.
    for (const SceneObject* segment : lineHolder->Children()) {
        if (SceneObject* gear = segment->FindChild("Gear")) gears.emplace_back(gear);
    }
}

void GuidewayAnimation::OnFrame() {
    for (const Ref<SceneObject>& gear : gears) gear->Rotate(rotationSpeed * Time::Delta());
}

void GuidewayPlatformAnimation::Describe(Schema<GuidewayPlatformAnimation>& schema) {
    schema.Field("gearTransform", &GuidewayPlatformAnimation::gearTransform)
        .Field("rotationSpeed", &GuidewayPlatformAnimation::rotationSpeed);
}

}  // namespace game
