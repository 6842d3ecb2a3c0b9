/*
 * Creates the win or lose panel from its template; a loss also mutes the level's sounds and
 * reports the result to analytics, while a win does neither here.
 */
#include "game/play/end_panels_factory.hpp"

#include "game/commerce/analytics_controller.hpp"
#include "game/foundation/audio_controller.hpp"
#include "game/screens/lose_panel.hpp"
#include "game/screens/win_panel.hpp"

namespace game {

void EndPanelsFactory::Describe(Schema<EndPanelsFactory>& schema) {
    schema.Field("losePanelNoAmmo", &EndPanelsFactory::losePanelNoAmmo)
        .Field("losePanelHostageDead", &EndPanelsFactory::losePanelHostageDead)
        .Field("winPanelPrefab", &EndPanelsFactory::winPanelPrefab);
}

const Template<UI_LosePanel>& EndPanelsFactory::GetLosePanel(LoseType type) const {
    // Any type other than NoAmmo gets the hostage panel.
    return type == LoseType::NoAmmo ? losePanelNoAmmo : losePanelHostageDead;
}

UI_LosePanel* EndPanelsFactory::CreateLosePanel(LoseType type) const {
    AudioController::instance()->MuteInGameSounds(true);
    // The sounds are already muted by now, but a loss without a template is not reported to
    // analytics.
    if (!GetLosePanel(type)) return nullptr;
    UI_LosePanel& panel = GetLosePanel(type).Instantiate();
    AnalyticsController::OnLevelFinished(false);
    return &panel;
}

void EndPanelsFactory::CreateWinPanel(int currentAbsoluteLevel, int oldScore, int newScore, int coins) const {
    winPanelPrefab.Instantiate().Initialize(currentAbsoluteLevel, oldScore, newScore, coins);
}

}  // namespace game
