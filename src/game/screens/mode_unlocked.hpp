#pragma once

#include "game/foundation/panel_animations.hpp"
#include "game/play/level_data.hpp"
#include "game/prelude.hpp"

namespace game {

/// The pop-up that announces a new mode and offers to go there.
class ModeUnlockedPanelController final : public Component {
public:
    static void Describe(Schema<ModeUnlockedPanelController>& schema);

    void OnGoToModeButtonPressed();
    /// Its close button; the back key does not reach it.
    void OnBackAction();

    GameMode ModeUnlocked = GameMode::Non;

private:
    void OnCreated() override { panelAnimation = Object().Get<CanvasPanelAnimation>(); }
    void OnFirstFrame() override { panelAnimation->FadeIn(); }

    Ref<CanvasPanelAnimation> panelAnimation;
};

/// Unlocks the mode that a win has earned, and shows its pop-up.
class ModeUnlockedFactory final : public Component {
public:
    struct ModeUnlockedPanel {
        static void Describe(Schema<ModeUnlockedPanel>& schema);

        GameMode mode = GameMode::Non;
        Template<ModeUnlockedPanelController> panelPrefab;
    };

    static void Describe(Schema<ModeUnlockedFactory>& schema) { schema.Field("panels", &ModeUnlockedFactory::panels); }

    /// Takes the stars over all modes before the win, and what it added. Null when it has opened no mode; of two, the
    /// second is left to the main menu.
    ModeUnlockedPanelController* SpawnPanelIfGameModeUnlocked(int initialStars, int starsGained);
    /// Unlocks nothing. Null for a mode without a pop-up.
    ModeUnlockedPanelController* SpawnPanel(GameMode mode);

private:
    std::vector<ModeUnlockedPanel> panels;
};

}  // namespace game
