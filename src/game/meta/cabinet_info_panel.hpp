#pragma once

#include "game/foundation/back_manager.hpp"
#include "game/meta/achievement_element.hpp"

namespace game {

struct CabinetData;

/// Lists the achievements whose trophies stand in one cabinet.
class UI_CabinetInfoPanelController final : public Component, public IBackAction {
public:
    static void Describe(Schema<UI_CabinetInfoPanelController>& schema);

    void InitializePanel(const CabinetData& cabinetData);
    void OnCloseButtonPressed();
    void OnBackAction() override;

private:
    void OnFirstFrame() override { BackManager::instance()->RegisterObject(*this); }

    Template<UI_AchievementElementController> elementPrefab;
    Ref<UiText> cabinetName;
    /// Shrinks to a list that is shorter than itself.
    Ref<UiRect> scrollListTransform;
    Ref<UiRect> listOfAchievementsTransform;
    /// Optional; on an object of its own, as it outlives the panel.
    Ref<AudioSource> closeSound;
};

}  // namespace game
