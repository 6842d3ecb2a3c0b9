/*
 * Works out which bonus stage belongs to a finished level and whether the player has yet to visit
 * it.
 */
#include "game/play/bonus/bonus_levels.hpp"

#include "game/foundation/user_preferences.hpp"

namespace game {
namespace {

constexpr int LEVELS_PER_BONUS = 10;

}  // namespace

void BonusLevelsLibrary::Describe(Schema<BonusLevelsLibrary>& schema) {
    schema.Field("levelIndexToSpawn", &BonusLevelsLibrary::levelIndexToSpawn)
        .Field("bonusLevelsList", &BonusLevelsLibrary::bonusLevelsList);
}

bool BonusLevelsLibrary::ShouldVisitBonusLevel(int bonusLevelId) {
    return std::ranges::count(UserPreferences::Data().visitedBonusLevelIDs, bonusLevelId) == 0;
}

std::optional<int> BonusLevelsLibrary::GetBonusLevelIdBasedOnLevelData(const LevelData& level) const {
    // Only levels 10 and 20 lead to a bonus stage.
    if (level.levelId != LEVELS_PER_BONUS && level.levelId != 2 * LEVELS_PER_BONUS) return std::nullopt;
    const int id = level.worldId + level.levelId / LEVELS_PER_BONUS - 1;
    // With three stages listed, id 2 is the last accepted and id 3 gives no stage.
    return id < std::ssize(bonusLevelsList) ? std::optional(id) : std::nullopt;
}

}  // namespace game
