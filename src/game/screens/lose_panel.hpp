#pragma once

#include "engine/animation/animator.hpp"
#include "engine/ui/text.hpp"
#include "game/play/end_panels_factory.hpp"

namespace game {

class CharacterSkin;
class UI_LosePanelAnimation;

/// Closes a lost level, and offers another try or a skip for a rewarded ad.
class UI_LosePanel final : public Component {
public:
    static void Describe(Schema<UI_LosePanel>& schema);

    void Initialize(EndPanelsFactory::LoseType loseType);
    EndPanelsFactory::LoseType Type() const { return type; }

    void skipButtonPressed();
    void restartButtonPressed();

private:
    void OnCreated() override;
    void SetVisuals();
    Routine GetTazed();
    void OnRewaredAdWatched();

    Ref<UI_LosePanelAnimation> PanelAnimator;
    /// The skip button, which is dimmed while there is no ad to watch.
    Ref<SceneObject> WatchAd;
    Ref<Animator> CloudAnimator;
    Ref<SceneObject> PlayerRawImage;
    Ref<SceneObject> JudgeImage;
    Ref<SceneObject> NoAmoOutcome;
    Ref<SceneObject> HostageOutcome;
    Ref<SceneObject> RainParticles;

    EndPanelsFactory::LoseType type{};
    Ref<game::CharacterSkin> CharacterSkin;
};

/// The caption for a level that asked for more hits than the player scored.
class UI_LosePanel_NotEnoughKills final : public Component {
public:
    static void Describe(Schema<UI_LosePanel_NotEnoughKills>& schema);

    void SetTexts(int currentKill, int minKill, int maxKill);

private:
    Ref<UiText> loseTypeText;
    Ref<UiText> killCountText;
};

}  // namespace game
