#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/ui/ui.hpp"
#include "game/play/worlds_visuals.hpp"

namespace game {

/// The card that announces a level: its number on its world's picture, and the referee. It removes itself.
class LevelInfoPanel final : public Component {
public:
    static constexpr float USUAL_DELAY = 0.5F;
    /// The level that was announced last, so that a restart goes without.
    static inline PerRun<int> lastLevelID{-1};

    static void Describe(Schema<LevelInfoPanel>& schema);

    /// Fills it in for the chosen level.
    void Initialize();
    /// Shows it, and starts to fade it after `delay`.
    void AnimatePanel(float delay);

private:
    void OnCreated() override { ShadowPanel->SetAlpha(0); }

    Ref<UiText> levelIdText;
    Asset<WorldsVisuals> worldsVisuals;
    Ref<CanvasGroup> ShadowPanel;
    Ref<SceneObject> Referee;
    Ref<AudioSource> levelStartSound;
};

}  // namespace game
