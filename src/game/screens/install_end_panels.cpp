/*
 * Hands the component types of the win, lose, rating and extra-money panels to the runtime's
 * registry, along with the widgets they are built from. It creates no panel itself. A new
 * component for these panels belongs in one of the lists below, next to the panel that uses it.
 */
#include "game/screens/install_end_panels.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/screens/extra_money_panel.hpp"
#include "game/screens/level_progress_strip.hpp"
#include "game/screens/lose_panel.hpp"
#include "game/screens/lose_panel_animation.hpp"
#include "game/screens/rate_app_panel.hpp"
#include "game/screens/widgets.hpp"
#include "game/screens/win_panel.hpp"
#include "game/screens/win_panel_animation.hpp"

namespace game {

void InstallEndPanels(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    registry.Add<UI_WinPanel, UI_WinPanelAnimation, UI_WinDescription, UI_LevelProgress, UI_ProgressLevelIcon>();
    registry.Add<UI_LosePanel, UI_LosePanelAnimation, UI_LosePanel_NotEnoughKills>();
    registry.Add<RateAppPanelController, UI_ExtraMoneyPanel, UI_ExtraMoneyPanelAnimation>();
    registry.Add<UI_FoldoutPanel, UI_RotatingElement>();
}

}  // namespace game
