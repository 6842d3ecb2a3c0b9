/*
 * Declares the component that brings the lose panel in and destroys it on the way out. Its user
 * prepares it, starts the entry and can wait for the shadow through the event.
 */
#pragma once

#include "engine/ui/ui.hpp"
#include "game/prelude.hpp"

namespace game {

/// The lose panel's entry. Each piece ends where the template has it; the two that it tilts end upright.
class UI_LosePanelAnimation final : public Component {
public:
    static void Describe(Schema<UI_LosePanelAnimation>& schema);

    void SetStartingAnimationValues();
    void AnimateIN();
    void AnimateOUT() { Object().Destroy(); }

    Event<> OnShadowShown;

private:
    // Slides the card from its anchor's origin to the recorded position; 0.5 is halfway.
    void SlidingTween(float value) { WinPanel->SetAnchoredPosition(WinPanelPos * Clamp01(value)); }
    void VuvuzelaTween(float value);
    void StompTween(float value);
    void RotatingTween(float value);

    float PanelAndStarsSlidingTime = 0;
    float PanelAndStarsSlidingDelay = 0;
    float FadingTime = 0;
    float FadingDelay = 0;
    float VuvuzelaTime = 0;
    float VuvuzelaDelay = 0;
    float StompTime = 0;
    float StompDelay = 0;
    float RotatingTime = 0;
    float RotatingDelay = 0;
    Ref<CanvasGroup> ShadowPanel;
    Ref<UiImage> WinPanelGlow;
    /// The card.
    Ref<UiRect> WinPanel;
    Ref<SceneObject> VuvuzelaSetup;
    Ref<SceneObject> PlayerRenderer;
    Ref<SceneObject> OutcomePanel;
    Ref<UiRect> ButtonsContainer;

    // These stay zero until SetStartingAnimationValues fills them, and without that AnimateIN
    // would bring the card and buttons to the origin.
    Vec2 WinPanelPos{};
    Vec2 ButtonsContainerPos{};
    float PlayerRendererRot = 0;
    float OutcomePanelRot = 0;
};

}  // namespace game
