/*
 * Adds the components for the player's figure, skins, wardrobe and loot boxes to the runtime's
 * registry, then passes that registry to InstallAchievements for the rest. A new component of
 * these areas has to be added to one of the two functions to be registered with them.
 */
#include "game/meta/install.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/meta/character_skin.hpp"
#include "game/meta/install_achievements.hpp"
#include "game/meta/loot_boxes/loot_box_shelf.hpp"
#include "game/meta/loot_boxes/loot_boxes_manager.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/meta/wardrobe/skins_menu.hpp"

namespace game {

void InstallMeta(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    registry.Add<CharacterSkin, SkinsManager>();
    registry.Add<SkinsMenu, SkinButton, SkinTypeButton, SkinLotteryButton>();
    registry.Add<LootBoxesManager, LootBoxSlotsManager, LootBoxController, LootBoxUnboxingTimerPanel>();
    registry.Add<LootBoxPreviewPanel, LootBoxPreviewPanelActionButton, LootBoxDropPanel, LootBoxDropItem>();
    InstallAchievements(registry);
}

}  // namespace game
