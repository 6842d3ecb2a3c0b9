#pragma once

#include "engine/ui/ui.hpp"
#include "game/prelude.hpp"

namespace game {

/// The moves that the panels with an offer share: they fade in, swing a title into view, pop their buttons, and only
/// then let the player turn the offer down.
class OfferPanelAnimation : public Component {
public:
    static void Describe(Schema<OfferPanelAnimation>& schema);

protected:
    /// Labels turn about a point far below the screen, so at this angle either way they are out of sight.
    static constexpr float LABEL_SWING = 90;

    void FadePanelIn();
    virtual void FadingTween(float alpha) { canvasGroup->SetAlpha(alpha); }
    TweenOptions LabelSwing(float delay) const { return {.time = rotatingTime, .delay = delay, .ease = Ease::InSine}; }
    void PopButtons(float delay);
    virtual void ButtonPoppingTween(float scale) = 0;
    void FadingTextTween(float alpha) { LoseItButton->Object().Get<CanvasGroup>().SetAlpha(alpha); }

    float rotatingDelay = 0;
    Ref<SceneObject> NextButton;
    float buttonPoppingDelay = 0;
    /// Its object has a canvas group.
    Ref<UiButton> LoseItButton;

private:
    void ShowLoseItText();
    void EnableLoseItButton() { LoseItButton->SetInteractable(true); }

    Ref<CanvasGroup> canvasGroup;
    float fadingTime = 0;
    float rotatingTime = 0;
    float buttonPoppingTime = 0;
    float loseItFadeTime = 0;
    float loseItFadeDelay = 0;
};

}  // namespace game
