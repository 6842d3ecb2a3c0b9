/*
 * Runs a boss's teleporting as a routine that starts on the first frame. Each round picks another
 * spot, moves the body there as a kinematic one, waits, then hands it back to physics and waits
 * again. `OnBulletHit` ends this by clearing `isTeleporting`, which the routine reads only at the
 * start of a round.
 */
#include "game/enemies/bosses/quennel_boss.hpp"

namespace game {

namespace {

std::string PlaceOf(const SceneObject& spot) {
    return fmt::format("({:.1f}, {:.1f})", spot.Position().x, spot.Position().y);
}

}  // namespace

void QuennelBoss::Describe(Schema<QuennelBoss>& schema) {
    schema.Extends<Boss>()
        .Field("RigidBodyObject", &QuennelBoss::RigidBodyObject)
        .Field("initialWaitingTime", &QuennelBoss::initialWaitingTime)
        .Field("waitingTime", &QuennelBoss::waitingTime)
        .Field("teleportingTime", &QuennelBoss::teleportingTime)
        .Field("portalPrefab", &QuennelBoss::portalPrefab)
        .Field("TeleportSpots", &QuennelBoss::TeleportSpots)
        .Operation("OnBulletHit", &QuennelBoss::OnBulletHit)
        .Operation("DissapearQuennel", &QuennelBoss::DissapearQuennel)
        .Operation("AppearQuennel", &QuennelBoss::AppearQuennel);
}

void QuennelBoss::OnCreated() {
    if (!TeleportSpots.empty()) currentSpot = oldSpot = TeleportSpots.front();
}

void QuennelBoss::OnFirstFrame() {
    // Without a first spot he stays where he was placed and never teleports.
    if (!currentSpot) return;
    TeleportToSpot(*currentSpot);
    // `TeleportToSpot` leaves the body kinematic, so it has to be released here as well.
    EnableDynamics();
    Start(KeepTeleporting());
}

Routine QuennelBoss::KeepTeleporting() {
    co_await Seconds(initialWaitingTime);
    // A hit during a wait does not cut the round short: the second portal still opens and the body
    // still becomes dynamic before the loop ends.
    while (isTeleporting) {
        SceneObject* next = GetRandomSpot();
        // With a single spot there is nowhere to go, and the routine ends for good.
        if (!next) co_return;
        // The old spot is kept because its portal opens after `currentSpot` has changed.
        oldSpot = std::exchange(currentSpot, next);
        LogInfo("OLD: {0} | NEW: {1}", PlaceOf(*oldSpot), PlaceOf(*currentSpot));
        CreatePortalAtSpot(*oldSpot);
        TeleportToSpot(*currentSpot);
        Animate("Teleport");
        co_await Seconds(teleportingTime);

        CreatePortalAtSpot(*currentSpot);
        EnableDynamics();
        co_await Seconds(waitingTime);
    }
}

SceneObject* QuennelBoss::GetRandomSpot() const {
    // A copy, so that the filter does not shorten the authored list. Of three live spots, two
    // remain to pick from.
    auto others = TeleportSpots;
    std::erase_if(others, [this](const auto& spot) { return !spot || spot == currentSpot; });
    return others.empty() ? nullptr : GameRandom().Pick(others).Get();
}

void QuennelBoss::TeleportToSpot(const SceneObject& spot) {
    DisableDynamics();
    RigidBodyObject->Object().SetPosition(spot.Position());
}

void QuennelBoss::CreatePortalAtSpot(const SceneObject& spot) const {
    constexpr float PORTAL_LIFETIME = 2;
    portalPrefab.Instantiate({.position = spot.Position()}).DestroyAfter(PORTAL_LIFETIME);
}

void QuennelBoss::DisableDynamics() {
    RigidBodyObject->SetType(BodyType::Kinematic);
    // A kinematic body would go on drifting with the velocity it had.
    RigidBodyObject->SetVelocity({});
}

void QuennelBoss::EnableDynamics() {
    RigidBodyObject->SetType(BodyType::Dynamic);
}

void QuennelBoss::OnBulletHit() {
    // Swaps the flag as it reads it, so later balls do not defeat him again.
    if (std::exchange(isTeleporting, false)) Defeat("Quennel");
}

}  // namespace game
