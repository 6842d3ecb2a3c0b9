/*
 * Finds levels in a mode's catalogue, records the chosen mode and level in the shared Globals, and
 * answers questions about progress and reward. Both InitializeGameData overloads fill the same
 * gameData record, one from an absolute id and one from a level already at hand. The next level is
 * the absolute id plus one, for the catalogue and for progress alike.
 */
#include "game/play/gameplaye_helper.hpp"

#include "game/foundation/globals.hpp"
#include "game/play/game_mode_data.hpp"
#include "game/play/game_progress.hpp"

namespace game {
namespace {

const LevelData* FindLevel(GameMode mode, int absoluteLevelId) {
    const GameModeData* catalogue = GameModeDataManager::instance()->GetGameModeData(mode);
    return catalogue ? catalogue->GetLevel(absoluteLevelId) : nullptr;
}

}  // namespace

const LevelData* GameplayeHelper::InitializeGameData(GameMode mode, int absoluteLevelId) {
    const LevelData* level = FindLevel(mode, absoluteLevelId);
    Globals::instance()->gameData = {mode, level};
    return level;
}

void GameplayeHelper::InitializeGameData(GameMode mode, const LevelData& level) {
    // The address is stored, so the level must outlive the reads of gameData.
    Globals::instance()->gameData = {mode, &level};
}

const LevelData* GameplayeHelper::GetNextLevel(GameMode mode, const LevelData& level) {
    return FindLevel(mode, level.absoluteLevelId + 1);
}

bool GameplayeHelper::CanLevelBeSkipped(GameMode mode, const LevelData& level) {
    GameModeProgress* progress = GameProgress::instance()->GetProgress(mode);
    return progress && progress->GetLevelStatus(level.absoluteLevelId + 1).isLocked;
}

bool GameplayeHelper::IsFirstEnter(const LevelData& level) {
    GameModeProgress& progress = *GameProgress::instance()->GetProgress(GameMode::Standard);
    // A score of 0 counts as not yet won, and so does a next level that is still locked, even if
    // this one has a score.
    return progress.GetLevelStatus(level.absoluteLevelId).levelScore == 0 ||
           CanLevelBeSkipped(GameMode::Standard, level);
}

int GameplayeHelper::GetMoneyForStars(int stars) {
    constexpr std::array MONEY{GameData::ZERO_STARS_MONEY, GameData::ONE_STAR_MONEY, GameData::TWO_STARS_MONEY,
                               GameData::THREE_STARS_MONEY};
    // The star count is the index into the table, so the range is checked first and any count
    // outside it earns 0.
    return stars >= 0 && stars <= GameData::MAX_STARS ? MONEY.at(stars) : 0;
}

int GameplayeHelper::GetWonMoney(int oldStars, int newStars) {
    // Going from 1 star to 3 pays THREE_STARS_MONEY less ONE_STAR_MONEY; going from 3 to 2, or
    // repeating 2, pays 0.
    return oldStars >= newStars ? 0 : GetMoneyForStars(newStars) - GetMoneyForStars(oldStars);
}

}  // namespace game
