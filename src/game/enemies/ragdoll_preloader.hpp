#pragma once

#include "game/enemies/ragdoll.hpp"

namespace game {

class LevelPrefabData;

/// Keeps one still copy of every ragdoll out of sight, so that the first death in a level loads nothing.
class RagdollPreloader final : public Component {
public:
    static void Describe(Schema<RagdollPreloader>& schema);

    void PreloadAllRagdolls();
    /// No level needs more than the copies that are there anyway.
    void PreloadRagdollsForLevel(LevelPrefabData& /*level*/) {}

private:
    void OnCreated() override;
    void OnFirstFrame() override { PreloadAllRagdolls(); }
    void OnDisabled() override;

    Template<Ragdoll2D> StandardRagdoll;
    Template<Ragdoll2D> ArmoredRagdoll;
    Template<Ragdoll2D> CoachRagdoll;
    Template<Ragdoll2D> GoalKeeperRagdoll;
    Template<Ragdoll2D> JudgeRagdoll;
    Template<Ragdoll2D> SecurityRagdoll;
    Template<Ragdoll2D> MascotRagdoll;
};

}  // namespace game
