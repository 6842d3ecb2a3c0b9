/*
 * Offers a money multiplier for watching a rewarded ad. The number of skipped offers becomes a
 * step, which selects the button, the multiplier and the text colour. Claiming and refusing both
 * end in `Close`, which stores the step and the multiplier for later, saves them and destroys the
 * panel. The animation class sets its starting pose before it starts any movement.
 */
#include "game/screens/extra_money_panel.hpp"

#include "game/commerce/ads_controller.hpp"
#include "game/foundation/user_preferences.hpp"

namespace game {

void UI_ExtraMoneyPanelAnimation::Describe(Schema<UI_ExtraMoneyPanelAnimation>& schema) {
    schema.Extends<OfferPanelAnimation>()
        .Field("CongratsLabel", &UI_ExtraMoneyPanelAnimation::CongratsLabel)
        .Field("ExtraMoneyLabel", &UI_ExtraMoneyPanelAnimation::ExtraMoneyLabel);
}

void UI_ExtraMoneyPanelAnimation::OnFirstFrame() {
    // These four calls set the starting pose at once, because the tweens that follow have delays
    // and would otherwise leave the final pose visible until they begin.
    FadingTween(0);
    RotatingTween(-LABEL_SWING);
    ButtonPoppingTween(0);
    FadingTextTween(0);

    FadePanelIn();
    Tween(-LABEL_SWING, 0, LabelSwing(rotatingDelay), &UI_ExtraMoneyPanelAnimation::RotatingTween);
    if (NextButton->IsActiveSelf()) PopButtons(buttonPoppingDelay);
}

void UI_ExtraMoneyPanelAnimation::RotatingTween(float angle) {
    CongratsLabel->SetLocalAngle(angle);
    ExtraMoneyLabel->SetLocalAngle(angle);
}

void UI_ExtraMoneyPanel::Describe(Schema<UI_ExtraMoneyPanel>& schema) {
    // One step indexes all three lists, so they must be equally long and not empty.
    const auto stepsAgree = [](const UI_ExtraMoneyPanel& panel) {
        const std::size_t steps = panel.MultiplierList.size();
        return steps > 0 && panel.ClaimButtons.size() == steps && panel.TextColors.size() == steps;
    };
    schema.Field("panelAnimation", &UI_ExtraMoneyPanel::panelAnimation)
        .Field("extraMoneyText", &UI_ExtraMoneyPanel::extraMoneyText)
        .Field("coinsAmount", &UI_ExtraMoneyPanel::coinsAmount)
        .Field("ClaimButtons", &UI_ExtraMoneyPanel::ClaimButtons)
        .Field("MultiplierList", &UI_ExtraMoneyPanel::MultiplierList)
        .Field("TextColors", &UI_ExtraMoneyPanel::TextColors)
        .Operation("OnClaimPressed", &UI_ExtraMoneyPanel::OnClaimPressed)
        .Operation("OnLoseItPressed", &UI_ExtraMoneyPanel::OnLoseItPressed)
        .Require(stepsAgree, "each step needs a button, a multiplier and a colour");
}

void UI_ExtraMoneyPanel::Initialize(int extraMoneySkipped, int basicMoney) {
    step = ClampStep(extraMoneySkipped);
    const auto entry = static_cast<std::size_t>(step);
    coinsAmount->SetText(fmt::format("+ {0}", basicMoney));
    multiplier = MultiplierList[entry];
    // Only switches the chosen button on; the others are left as they were.
    ClaimButtons[entry]->Object().SetActive(true);
    extraMoneyText->color = TextColors[entry];
}

void UI_ExtraMoneyPanel::OnClaimPressed() {
    // The multiplier is applied in the ad's callback, so the press alone stores nothing and leaves
    // the panel open.
    AdsController::instance()->ShowRewardedAd(this, &UI_ExtraMoneyPanel::ApplyMultiplier);
}

void UI_ExtraMoneyPanel::ApplyMultiplier() {
    // Claiming takes the offers back to step 0.
    Close(0, multiplier);
}

void UI_ExtraMoneyPanel::OnLoseItPressed() {
    // Refusing at step 0 stores step 1, if there is one, for the next offer, and a multiplier of 1
    // leaves the money as it is.
    Close(ClampStep(step + 1), 1);
}

void UI_ExtraMoneyPanel::Close(int nextStep, int newMultiplier) {
    UserPreferences::Data().extraMoneySkipped = nextStep;
    UserPreferences::Data().currentMoneyMultiplier = newMultiplier;
    UserPreferences::Save();
    Object().Destroy();
}

}  // namespace game
