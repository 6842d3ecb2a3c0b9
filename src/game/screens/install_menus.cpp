/*
 * Hands the component types of the main menu, the level and mode pickers, the options, the consent
 * screens and the reminders to the runtime's registry. It builds no screen and keeps no state; all
 * it touches is the registry of the runtime it is given.
 */
#include "game/screens/install_menus.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/screens/achievments_button.hpp"
#include "game/screens/coins_for_ads_button.hpp"
#include "game/screens/level_picker.hpp"
#include "game/screens/main_menu_controller.hpp"
#include "game/screens/menu_widgets.hpp"
#include "game/screens/mode_announcements.hpp"
#include "game/screens/mode_chooser.hpp"
#include "game/screens/mode_unlocked.hpp"
#include "game/screens/options_panel.hpp"
#include "game/screens/privacy_consent.hpp"
#include "game/screens/reminders.hpp"
#include "game/screens/skins_button.hpp"
#include "game/screens/top_menu.hpp"

namespace game {

void InstallMenus(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    registry.Add<MainMenuController, GameModeButton, ModeStarsCounter, SkinsButton, SkinsButtonMainMenu>();
    registry.Add<MoneyPanelController, TopMenuBehaviour, CoinsForAdsButtonController>();
    registry.Add<AchievmentsButton>();
    // The picker's parts nest: a picker holds sections, a section holds tile containers, and a
    // container holds one tile. All four are separate components, so each needs its own entry.
    registry.Add<UI_LevelPicker, UI_LevelSection, UI_LevelTileContainer, UI_LevelTile>();
    registry.Add<GameModePanelController, GameModePanelButton, ModeUnlockedFactory, ModeUnlockedPanelController>();
    registry.Add<HostagesModeUnlockedPanelController, KillingSpreeModeUnlockedPanelController>();
    registry.Add<OptionsPanelController, UI_OptionsButton>();
    registry.Add<RODOInfoPanelController, RODOPrivacyMenu, RODOCancelConsentSucessfully>();
    registry.Add<NotificationManager, AttendanceNotificationsManager>();
}

}  // namespace game
