/*
 * Moves an emitter from corner to corner of a collider's outline, with one routine for each edge;
 * isMoving keeps a second from starting meanwhile.
 */
#include "game/props/emitter_follower.hpp"

#include "engine/physics/collider.hpp"

namespace game {

void EmmiterFollower::Describe(Schema<EmmiterFollower>& schema) {
    using Self = EmmiterFollower;
    schema.Field("Emmiter", &Self::Emmiter).Field("EmmiterSpeed", &Self::EmmiterSpeed);
}

void EmmiterFollower::OnCreated() {
    EmmiterPath = Object().Get<PolygonCollider>().Points();
    if (EmmiterPath.empty()) return;
    previousPoint = EmmiterPath.front();
    Emmiter->SetLocalPosition(previousPoint);
}

void EmmiterFollower::OnPhysicsStep() {
    if (isMoving || EmmiterPath.empty()) return;
    // Found by value, so the corners must differ: for a repeated one the search stops at its first
    // place.
    const auto next = std::next(std::ranges::find(EmmiterPath, previousPoint));
    nextPoint = next == EmmiterPath.end() ? EmmiterPath.front() : *next;
    Start(MoveToNextPoint());
}

Routine EmmiterFollower::MoveToNextPoint() {
    isMoving = true;
    for (float along = 0; along <= 1; along += Time::PHYSICS_STEP * EmmiterSpeed) {
        Emmiter->SetLocalPosition(Lerp(previousPoint, nextPoint, along));
        co_await NextFrame();
    }
    // Set only at the end, so a stopped move starts again from the same corner.
    previousPoint = nextPoint;
    isMoving = false;
}

}  // namespace game
