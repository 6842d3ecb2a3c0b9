/*
 * Adds the components for achievements, cabinets, trophies and the star skin panel to a registry
 * that the caller supplies. It keeps no state of its own; InstallMeta calls it after its own
 * registrations.
 */
#include "game/meta/install_achievements.hpp"

#include "engine/scene/registry.hpp"
#include "game/meta/achievement_panel.hpp"
#include "game/meta/achievement_toast.hpp"
#include "game/meta/achievements_event_handler.hpp"
#include "game/meta/achievements_manager.hpp"
#include "game/meta/cabinet_reward_panel.hpp"
#include "game/meta/level_hard23_achievement.hpp"
#include "game/meta/squishing_transform.hpp"
#include "game/meta/star_skin_panel.hpp"
#include "game/meta/trophies_panel.hpp"

namespace game {

// Works on the registry directly, so a caller needs no Runtime, only the registry that it wants
// filled.
void InstallAchievements(ComponentRegistry& registry) {
    registry.Add<AchievementsManager, AchievementsEventHandler, LevelHard23AchievementController>();
    registry.Add<UI_AchievementPanelController, UI_AchievementElementController, UI_AchievmentElementAnimation,
                 UI_AchievementUnlocked>();
    registry.Add<UI_CabinetController, UI_TrophySlot, UI_CabinetInfoPanelController, UI_CabinetRewardPanelController,
                 UI_SquishingTransform>();
    registry.Add<TrophiesPanelController, TrophiesShelf, TrophyButton, UI_UnlockSkinWithStarsPanel>();
}

}  // namespace game
