/*
 * Queues ragdolls as they are created and throws a pack to the one in front. OnFrame only starts
 * the throw animation; the animation then calls ThrowHealthPack to release the pack and
 * ThrowAnimationEnded to allow the next throw, so throws don't overlap.
 */
#include "game/enemies/medic_enemy.hpp"

#include "engine/physics/collider.hpp"
#include "game/foundation/game_actions.hpp"

namespace game {

void MedicEnemy::Describe(Schema<MedicEnemy>& schema) {
    schema.Extends<EnemyController>()
        .Field("animator", &MedicEnemy::animator)
        .Field("healthPackSpawnPoint", &MedicEnemy::healthPackSpawnPoint)
        .Field("healthPackPrefab", &MedicEnemy::healthPackPrefab)
        .Operation("OnBulletHitEnemy", &MedicEnemy::OnBulletHitEnemy)
        .Operation("ThrowHealthPack", &MedicEnemy::ThrowHealthPack)
        .Operation("ThrowAnimationEnded", &MedicEnemy::ThrowAnimationEnded);
}

void MedicEnemy::OnCreated() {
    // The base sets entity, which ThrowHealthPack reads, and announces the enemy.
    EnemyController::OnCreated();
    GameActions::OnRagdollCreated.Subscribe(this, &MedicEnemy::RagdollCreated);
}

void MedicEnemy::OnDisabled() {
    GameActions::OnRagdollCreated.Unsubscribe(this, &MedicEnemy::RagdollCreated);
}

void MedicEnemy::OnFrame() {
    if (!canThrow || !HasPatient()) return;
    canThrow = false;
    animator->SetTrigger("Throw");
}

bool MedicEnemy::HasPatient() {
    std::erase_if(reviveQueue, [](const auto& ragdoll) { return !ragdoll || ragdoll->IsReviving(); });
    return !reviveQueue.empty();
}

void MedicEnemy::ThrowHealthPack() {
    // The queue is tested again because the patient may have vanished or begun to revive since the
    // animation started. It also makes sure that front() has something to return.
    if (entity->IsDead() || !HasPatient()) return;
    healthPackPrefab.Instantiate({.position = healthPackSpawnPoint->Position()}).Initialize(*reviveQueue.front());
    reviveQueue.pop_front();
}

}  // namespace game
