/*
 * Watches a running level and condenses what happens into counters, a signature and flight paths.
 * Game events raise the counters, while the frame update measures how long things have been quiet
 * and extends the paths. Colliders collected at the start are checked again on demand to see which
 * have been used up.
 */
#include "levels/witness.hpp"

#include "game/enemies/health_pack.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/play/ball.hpp"
#include "game/play/grenade.hpp"

namespace levels {

using namespace game;

namespace {

/// Nothing flies this far in one physics step.
constexpr float JUMP = 1.5F;

}  // namespace

void Witness::OnCreated() {
    ForEachRunning<Collider>([this](Collider& collider) { colliders.emplace_back(collider); });

    for (Event<>* event :
         {&GameActions::OnButtonPropPressed, &GameActions::OnLeverSwitched, &GameActions::OnArmoredGuyUndressed,
          &GameActions::OnExplosionBoxDestroyed, &GameActions::OnBoxDestroyed, &GameActions::OnDroneDestroyed}) {
        event->Subscribe(this, &Witness::NoteEvent);
    }
    GameActions::OnBallHitTarget.Subscribe(this, &Witness::NoteEvent);
    GameActions::OnRagdollCreated.Subscribe(this, [this] {
        ++deaths;
        NoteEvent();
    });
    // A ricochet is counted but does not go through NoteEvent, so it affects neither the changes
    // nor the signature.
    GameActions::OnBallRicochet.Subscribe(this, [this] { ++bounces; });
    GameActions::OnPlayerShoot.Register(this, &Witness::Follow);
}

void Witness::NoteEvent() {
    ++events;
    quietFor = 0;
}

void Witness::OnFrame() {
    const bool flying = *BallBehaviour::BULLETS_EXISTS + *GrenadeBehaviour::GRENADES_EXISTS > 0;
    // A health pack in the scene holds the clock at zero just as a flying projectile does.
    quietFor = flying || FindInScene<HealthPack>() ? 0 : quietFor + Time::Delta();
    ExtendPaths();
}

// Solid colliders that are merely switched off do not count: timers do that all the time.
bool Witness::IsSpent(const Ref<Collider>& collider) {
    return !collider || (collider->IsTrigger() && !collider->IsEnabled());
}

int Witness::Changes() const {
    return events + static_cast<int>(std::ranges::count_if(colliders, IsSpent));
}

std::uint64_t Witness::Signature() const {
    constexpr std::uint64_t MULTIPLIER = 1099511628211;
    std::uint64_t signature = events;
    // Folds in one bit per collider, so which ones are spent matters and not just how many. Tries
    // are comparable only if they collected their colliders in the same order. Overflow simply
    // wraps, as the type is unsigned.
    for (const Ref<Collider>& collider : colliders) signature = signature * MULTIPLIER + IsSpent(collider);
    return signature;
}

void Witness::Follow(SceneObject& projectile) {
    quietFor = 0;
    if (!recording) return;
    // The size before the push is the index of the path added next. An index stays valid when the
    // vector of paths reallocates.
    flights.push_back({projectile, paths.size()});
    paths.push_back({projectile.Position()});
}

void Witness::ExtendPaths() {
    for (auto& [projectile, path] : flights) {
        if (!projectile) continue;
        // A path is never empty here: it starts with a position, and one opened after a jump gets
        // its first point below.
        if (Distance(projectile->Position(), paths[path].back()) > JUMP) {
            path = paths.size();
            paths.emplace_back();
        }
        paths[path].push_back(projectile->Position());
    }
}

}  // namespace levels
