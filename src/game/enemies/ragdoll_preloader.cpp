/*
 * Instantiates each ragdoll prefab once below its own object and switches the physics of the
 * copies off. It also listens for loaded levels from its creation until it is disabled.
 */
#include "game/enemies/ragdoll_preloader.hpp"

#include "game/foundation/game_actions.hpp"

namespace game {

void RagdollPreloader::Describe(Schema<RagdollPreloader>& schema) {
    schema.Field("StandardRagdoll", &RagdollPreloader::StandardRagdoll)
        .Field("ArmoredRagdoll", &RagdollPreloader::ArmoredRagdoll)
        .Field("CoachRagdoll", &RagdollPreloader::CoachRagdoll)
        .Field("GoalKeeperRagdoll", &RagdollPreloader::GoalKeeperRagdoll)
        .Field("JudgeRagdoll", &RagdollPreloader::JudgeRagdoll)
        .Field("SecurityRagdoll", &RagdollPreloader::SecurityRagdoll)
        .Field("MascotRagdoll", &RagdollPreloader::MascotRagdoll);
}

void RagdollPreloader::OnCreated() {
    GameActions::OnLevelLoaded.Subscribe(this, &RagdollPreloader::PreloadRagdollsForLevel);
}

void RagdollPreloader::OnDisabled() {
    // Has to name the same object and method as the subscription in OnCreated, so that the event
    // does not call a disabled preloader.
    GameActions::OnLevelLoaded.Unsubscribe(this, &RagdollPreloader::PreloadRagdollsForLevel);
}

void RagdollPreloader::PreloadAllRagdolls() {
    for (const auto& prefab : {StandardRagdoll, ArmoredRagdoll, CoachRagdoll, GoalKeeperRagdoll, JudgeRagdoll,
                               SecurityRagdoll, MascotRagdoll}) {
        // SetSimulationActive goes through the root body and the bone list, which the ragdoll's
        // OnCreated fills in.
        prefab.Instantiate({.parent = &Object()}).SetSimulationActive(false);
    }
}

}  // namespace game
