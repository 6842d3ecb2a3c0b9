#pragma once

#include "game/screens/level_picker.hpp"

namespace game {

/// The screen that lists the modes.
class GameModePanelController final : public SlidingScreen {};

/// One mode in that list: its stars when it is open, or else how many are missing.
class GameModePanelButton final : public Component {
public:
    static void Describe(Schema<GameModePanelButton>& schema);

    void ButtonClicked();

private:
    void OnCreated() override;

    GameMode gameMode = GameMode::Standard;
    Template<UI_LevelPicker> pickerPrefab;
    Ref<SceneObject> starsPanel;
    Ref<UiText> allStarsText;
    Ref<SceneObject> starsToUnlockPanel;
    Ref<UiText> starsToUnlockText;
};

}  // namespace game
