/*
 * Shows wound marks on a character and splashes particles where they appear. A ball that enters a
 * wound's trigger, or a call through the manager, leads to EnableWound, which picks one mark and,
 * on request, one splash. The manager passes its calls on to the wounds it found at its creation.
 */
#include "game/enemies/wounds.hpp"

#include "engine/physics/collider.hpp"
#include "game/enemies/arena.hpp"

namespace game {

void BloodPartcilesObject::Describe(Schema<BloodPartcilesObject>& schema) {
    schema.Field("partciles", &BloodPartcilesObject::partciles);
}

Template<ParticleSystem> BloodPartcilesObject::GetRandomPrefab() const {
    // An empty list gives an empty template, which EnableWound tests for before it instantiates
    // anything.
    return partciles.empty() ? Template<ParticleSystem>() : CosmeticRandom().Pick(partciles);
}

void EnemyWound::Describe(Schema<EnemyWound>& schema) {
    schema.Field("woundRenderers", &EnemyWound::woundRenderers)
        .Field("bloodPartcilesList", &EnemyWound::bloodPartcilesList)
        .Field("reactOnBullet", &EnemyWound::reactOnBullet)
        .Operation("EnableWound", &EnemyWound::EnableWound)
        .Operation("DisableWound", &EnemyWound::DisableWound);
}

void EnemyWound::OnCreated() {
    // A box that is already there is reused. As a trigger it reports the ball without stopping it.
    auto* box = Object().Find<BoxCollider>();
    (box ? *box : Object().Add<BoxCollider>()).SetTrigger(true);
}

void EnemyWound::OnTriggerEnter(Collider& other) {
    if (reactOnBullet && IsBall(other)) EnableWound(true);
}

void EnemyWound::EnableWound(bool withParticles) {
    constexpr float SPLASH_LIFETIME = 2;
    // activeWound is not cleared again, so a second hit neither picks another mark nor splashes,
    // and a wound that was disabled does not come back.
    if (activeWound || woundRenderers.empty()) return;
    activeWound = CosmeticRandom().Pick(woundRenderers);
    activeWound->Object().SetActive(true);

    if (!withParticles || !bloodPartcilesList) return;
    if (const auto prefab = bloodPartcilesList->GetRandomPrefab()) {
        // The splash gets a position but no parent, so it stays where the hit was while the body
        // moves on.
        ParticleSystem& splash = prefab.Instantiate({.position = Object().Position()});
        if (!splash.IsPlaying()) splash.Play();
        splash.Object().DestroyAfter(SPLASH_LIFETIME);
    }
}

void EnemyWound::DisableWound() {
    if (activeWound) activeWound->Object().SetActive(false);
}

void WoundsManager::Describe(Schema<WoundsManager>& schema) {
    schema.Operation("EnableWounds", &WoundsManager::EnableWounds)
        .Operation("DisableWounds", &WoundsManager::DisableWounds)
        .Operation("SetReactionOnBullet", &WoundsManager::SetReactionOnBullet);
}

void WoundsManager::OnCreated() {
    // Gathered once, so wounds added below this object later are not switched.
    for (EnemyWound* wound : Object().FindAllInChildren<EnemyWound>()) wounds.emplace_back(wound);
}

void WoundsManager::EnableWounds(bool withParticles) {
    for (const auto& wound : wounds) wound->EnableWound(withParticles);
}

void WoundsManager::DisableWounds() {
    for (const auto& wound : wounds) wound->DisableWound();
}

void WoundsManager::SetReactionOnBullet(bool react) {
    for (const auto& wound : wounds) wound->reactOnBullet = react;
}

}  // namespace game
