/*
 * Runs the shared moves of an offer panel, with timings from the template. The derived class
 * starts the fade and the buttons; from PopButtons on, each step starts the next: pop, fade in the
 * refusal, enable it.
 */
#include "game/screens/offer_panel_animation.hpp"

namespace game {

void OfferPanelAnimation::Describe(Schema<OfferPanelAnimation>& schema) {
    schema.Field("canvasGroup", &OfferPanelAnimation::canvasGroup)
        .Field("fadingTime", &OfferPanelAnimation::fadingTime)
        .Field("rotatingTime", &OfferPanelAnimation::rotatingTime)
        .Field("rotatingDelay", &OfferPanelAnimation::rotatingDelay)
        .Field("NextButton", &OfferPanelAnimation::NextButton)
        .Field("buttonPoppingTime", &OfferPanelAnimation::buttonPoppingTime)
        .Field("buttonPoppingDelay", &OfferPanelAnimation::buttonPoppingDelay)
        .Field("LoseItButton", &OfferPanelAnimation::LoseItButton)
        .Field("loseItFadeTime", &OfferPanelAnimation::loseItFadeTime)
        .Field("loseItFadeDelay", &OfferPanelAnimation::loseItFadeDelay);
}

void OfferPanelAnimation::FadePanelIn() {
    // FadingTween is virtual, so an override receives this same run from 0 to 1.
    Tween(0, 1, {.time = fadingTime, .ease = Ease::Linear}, &OfferPanelAnimation::FadingTween);
}

void OfferPanelAnimation::PopButtons(float delay) {
    const TweenOptions pop{.time = buttonPoppingTime, .delay = delay, .ease = Ease::OutBack};
    // OutBack makes the scale pass 1 for a moment, which ButtonPoppingTween must accept.
    Tween(0, 1, pop, &OfferPanelAnimation::ButtonPoppingTween).OnComplete(&OfferPanelAnimation::ShowLoseItText);
}

void OfferPanelAnimation::ShowLoseItText() {
    // A panel that has switched the refusal off ends the chain here, and the button is not
    // enabled.
    if (!LoseItButton->Object().IsActiveSelf()) return;
    const TweenOptions fade{.time = loseItFadeTime, .delay = loseItFadeDelay, .ease = Ease::InSine};
    Tween(0, 1, fade, &OfferPanelAnimation::FadingTextTween).OnComplete(&OfferPanelAnimation::EnableLoseItButton);
}

}  // namespace game
