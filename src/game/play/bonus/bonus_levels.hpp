#pragma once

#include "game/play/level_setup.hpp"

namespace game {

/// The bonus stages, and which of them is played.
struct BonusLevelsLibrary {
    static void Describe(Schema<BonusLevelsLibrary>& schema);

    const Template<LevelPrefabData>& GetLevelToSpawn() const { return bonusLevelsList.at(levelIndexToSpawn); }
    static bool ShouldVisitBonusLevel(int bonusLevelId);
    /// The stage that follows the tenth or the twentieth level of a world, if the list is long enough.
    std::optional<int> GetBonusLevelIdBasedOnLevelData(const LevelData& level) const;

    int levelIndexToSpawn = 0;
    std::vector<Template<LevelPrefabData>> bonusLevelsList;
};

/// Names one bonus stage.
struct BonusLevelData {
    static void Describe(Schema<BonusLevelData>& schema) { schema.Field("levelPrefab", &BonusLevelData::levelPrefab); }

    Template<LevelPrefabData> levelPrefab;
};

}  // namespace game
