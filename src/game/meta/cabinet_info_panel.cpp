/*
 * Fills a panel with one element for each known achievement in a cabinet's record, then fits the
 * scroll area to the list. The back action and the close button end in the same method, which
 * plays the optional sound and destroys the panel.
 */
#include "game/meta/cabinet_info_panel.hpp"

#include "game/foundation/language_controller.hpp"
#include "game/foundation/sound_players.hpp"
#include "game/meta/achievements_manager.hpp"
#include "game/meta/cabinets.hpp"

namespace game {

void UI_CabinetInfoPanelController::Describe(Schema<UI_CabinetInfoPanelController>& schema) {
    using Self = UI_CabinetInfoPanelController;
    schema.Field("elementPrefab", &Self::elementPrefab)
        .Field("cabinetName", &Self::cabinetName)
        .Field("scrollListTransform", &Self::scrollListTransform)
        .Field("listOfAchievementsTransform", &Self::listOfAchievementsTransform)
        .Field("closeSound", &Self::closeSound)
        .Operation("OnCloseButtonPressed", &Self::OnCloseButtonPressed);
}

void UI_CabinetInfoPanelController::InitializePanel(const CabinetData& cabinetData) {
    cabinetName->SetText(LanguageController::GetStringWithNewLinesAndSpaces(cabinetData.cabinetName));
    const AchievementsLibrary& library = *AchievementsManager::instance()->achievementsLibrary;
    for (const std::string& id : cabinetData.saveData.achievementGPGSIds) {
        // An id that the library doesn't know adds no row.
        if (const AchievementDefinition* definition = library.GetAchievementDefinition(id)) {
            elementPrefab.Instantiate({.parent = &listOfAchievementsTransform->Object()}).Initialize(*definition);
        }
    }
    // The new rows must be laid out before the list's height is read below.
    listOfAchievementsTransform->RebuildLayout();
    // A height of 800 shrinks to 500 for a list of 500, but stays 800 for a list of 1200, which
    // then scrolls.
    scrollListTransform->SetHeight(std::min(scrollListTransform->Height(), listOfAchievementsTransform->Height()));
}

void UI_CabinetInfoPanelController::OnCloseButtonPressed() {
    if (closeSound) AudioIndividualPlayer::CreateIndividualPlayer(*closeSound);
    Object().Destroy();
}

void UI_CabinetInfoPanelController::OnBackAction() {
    BackManager::instance()->UnregisterObject(*this);
    OnCloseButtonPressed();
}

}  // namespace game
