/*
 * Traces an aiming line by repeated ray casts and writes its corners straight into the line
 * renderer of the same object. The points are rebuilt on each call, whether or not the line is
 * switched on.
 */
#include "game/play/input_aimer.hpp"

#include "engine/physics/collider.hpp"

namespace game {
namespace {

constexpr float RAY_LENGTH = 30;
constexpr int MAX_REFLECTIONS = 5;

}  // namespace

void InputAimer::Describe(Schema<InputAimer>& schema) {
    schema.Field("prismMask", &InputAimer::prismMask)
        .Operation("EnableAimTarget", &InputAimer::EnableAimTarget)
        .Operation("DisableAimTarget", &InputAimer::DisableAimTarget)
        .Operation("SetAimTargetPosition", &InputAimer::SetAimTargetPosition);
}

void InputAimer::OnCreated() {
    lineRenderer = Object().Get<LineRenderer>();
    contactFilter = {prismMask, Triggers::Include};
    DisableAimTarget();
}

void InputAimer::SetAimTargetPosition() {
    std::vector<Vec2>& points = lineRenderer->points;
    points.assign(1, Object().Position());
    Vec2 direction = -Object().Up();

    // Five bounces at most give a line of up to seven points: the start, five hits and the free
    // end.
    for (int reflection = 0; reflection < MAX_REFLECTIONS; ++reflection) {
        // After a reflection the ray starts on a surface, which is then its first hit.
        const int next = reflection == 0 ? 0 : 1;
        if (RayCast(points.back(), direction, RAY_LENGTH, contactFilter, hits) <= next) break;
        const CastHit& hit = hits.at(next);
        points.push_back(hit.point);
        // The prism's own up axis serves as the mirror's normal, so its rotation decides the
        // bounce, not the side that was struck.
        direction = Reflect(direction, hit.collider->Object().Up());
    }
    points.push_back(points.back() + direction * RAY_LENGTH);
}

}  // namespace game
