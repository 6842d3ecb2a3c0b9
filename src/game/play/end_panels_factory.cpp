#include "game/play/end_panels_factory.hpp"

#include "game/commerce/analytics_controller.hpp"
#include "game/foundation/audio_controller.hpp"

namespace game {

void EndPanelsFactory::Describe(Schema<EndPanelsFactory>& schema) {
    schema.Field("losePanelNoAmmo", &EndPanelsFactory::losePanelNoAmmo)
        .Field("losePanelHostageDead", &EndPanelsFactory::losePanelHostageDead)
        .Field("winPanelPrefab", &EndPanelsFactory::winPanelPrefab);
}

const Template<>& EndPanelsFactory::GetLosePanel(LoseType type) const {
    return type == LoseType::NoAmmo ? losePanelNoAmmo : losePanelHostageDead;
}

SceneObject* EndPanelsFactory::CreateLosePanel(LoseType type) const {
    AudioController::instance()->MuteInGameSounds(true);
    if (!GetLosePanel(type)) return nullptr;
    SceneObject& panel = GetLosePanel(type).Instantiate();
    AnalyticsController::OnLevelFinished(false);
    return &panel;
}

void EndPanelsFactory::CreateWinPanel(int /*currentAbsoluteLevel*/, int /*oldScore*/, int /*newScore*/,
                                      int /*coins*/) const {
    if (winPanelPrefab) winPanelPrefab.Instantiate();
}

}  // namespace game
