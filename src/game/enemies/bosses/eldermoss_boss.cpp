/*
 * Moves a boss along a closed curve at constant speed and replaces him with a ragdoll when a ball
 * touches him. `PathCreator` supplies the curve, which is taken over once on creation, so moving
 * its object afterwards does not move the route.
 */
#include "game/enemies/bosses/eldermoss_boss.hpp"

#include "game/enemies/patrol.hpp"
#include "game/play/ball.hpp"

namespace game {

void PathCreator::Describe(Schema<PathCreator>& schema) {
    schema.Field("points", &PathCreator::points)
        .Require([](const PathCreator& creator) { return !creator.points.empty(); }, "a path needs points");
}

BezierPath PathCreator::WorldPath() const {
    std::vector<Vec2> anchors = points;
    // Works on a copy; the authored points stay in local space.
    for (Vec2& anchor : anchors) anchor = Object().WorldPose().Apply(anchor);
    return BezierPath(anchors);
}

void EldermossBoss::Describe(Schema<EldermossBoss>& schema) {
    schema.Extends<Boss>()
        .Field("bossSpeed", &EldermossBoss::bossSpeed)
        .Field("pathCreator", &EldermossBoss::pathCreator)
        .Field("figure", &EldermossBoss::figure)
        .Field("remains", &EldermossBoss::remains);
}

void EldermossBoss::OnCreated() {
    rigidbody = Object().Get<RigidBody>();
    path = pathCreator->WorldPath();
    pathLength = path.Length();
    Object().SetPosition(path.PointAtDistance(0));
}

void EldermossBoss::OnFrame() {
    const Vec2 from = path.PointAtDistance(bossDistanceAtPath);
    bossDistanceAtPath += bossSpeed * Time::Delta();
    // Keeps the remainder so that the lap joins smoothly: on a length of 20, 20.3 becomes 0.3. One
    // subtraction is enough while a frame's step is shorter than the path.
    if (bossDistanceAtPath > pathLength) bossDistanceAtPath -= pathLength;

    const Vec2 to = path.PointAtDistance(bossDistanceAtPath);
    rigidbody->MovePosition(to);
    Face(*figure, Dot(to - from, Object().Right()));
}

void EldermossBoss::Meet(const Collider& other) {
    // Trigger and contact can both report a ball; the doomed check lets only the first one count.
    if (!other.Object().Find<BallBehaviour>() || Object().IsDoomed()) return;
    // Taken out of the simulation before the ragdoll appears in the same place, so that the two do
    // not collide.
    rigidbody->SetSimulated(false);
    LeaveRemains(*figure, remains);
    GiveUp();
    Object().Destroy();
}

}  // namespace game
