#pragma once

#include "engine/ui/ui.hpp"
#include "game/prelude.hpp"

namespace game {

class UI_AchievementPanelController;

/// The menu's way to the achievements. It counts the unlocked ones, and shows a spinner until they have loaded.
class AchievmentsButton final : public Component {
public:
    static void Describe(Schema<AchievmentsButton>& schema);

    void OnButtonPressed();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override { Refresh(); }
    void OnFrame() override;

    void Refresh();

    Template<UI_AchievementPanelController> achievementPanelPrefab;
    Ref<UiText> AchievmentsCountText;
    Ref<UiImage> spinner;
    bool rotateSpinner = true;
};

}  // namespace game
