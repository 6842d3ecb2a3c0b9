/*
 * Unlocks one fixed achievement when the last destructible box has gone from the scene. Each
 * destroyed box starts a delayed search, and the component removes itself after the unlock, or on
 * creation if the achievement is unlocked already.
 */
#include "game/meta/level_hard23_achievement.hpp"

#include "game/foundation/game_actions.hpp"
#include "game/meta/achievements_manager.hpp"
#include "game/props/destructibles.hpp"

namespace game {
namespace {

/// Time for a broken box to leave the scene.
constexpr float CHECK_DELAY = 0.1F;

}  // namespace

void LevelHard23AchievementController::OnCreated() {
    const auto* record =
        AchievementsManager::instance()->GetAchievementSaveData(GPGSIds::achievement_master_of_disaster);
    // Without a record the achievement counts as still locked, and the component stays.
    if (record && record->IsUnlocked()) Remove();
}

void LevelHard23AchievementController::OnEnabled() {
    GameActions::OnBoxDestroyed.Subscribe(this, [this] { Start(CheckBoxes()); });
}

void LevelHard23AchievementController::OnDisabled() {
    GameActions::OnBoxDestroyed.UnsubscribeAll(this);
}

Routine LevelHard23AchievementController::CheckBoxes() {
    co_await Seconds(CHECK_DELAY);
    // One remaining box ends this check; the next box destroyed starts another.
    if (FindInScene<DestructibleBox>()) co_return;
    AchievementsManager::instance()->UnlockAchievement(GPGSIds::achievement_master_of_disaster);
    LogInfo("Achievement Unlocked");
    Remove();
}

}  // namespace game
