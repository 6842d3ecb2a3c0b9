#pragma once

#include "game/screens/offer_panel_animation.hpp"

namespace game {

/// The entry of the extra-money panel.
class UI_ExtraMoneyPanelAnimation final : public OfferPanelAnimation {
public:
    static void Describe(Schema<UI_ExtraMoneyPanelAnimation>& schema);

private:
    void OnFirstFrame() override;
    void RotatingTween(float angle);
    void ButtonPoppingTween(float scale) override { NextButton->SetLocalScale(scale); }

    Ref<SceneObject> CongratsLabel;
    Ref<SceneObject> ExtraMoneyLabel;
};

/// Offers a coin multiplier for a rewarded ad. Each refusal makes the next offer better.
class UI_ExtraMoneyPanel final : public Component {
public:
    static void Describe(Schema<UI_ExtraMoneyPanel>& schema);

    void Initialize(int extraMoneySkipped, int basicMoney);
    void OnClaimPressed();
    void OnLoseItPressed();

private:
    void ApplyMultiplier();
    void Close(int nextStep, int newMultiplier);
    int ClampStep(int value) const { return std::clamp(value, 0, static_cast<int>(MultiplierList.size()) - 1); }

    Ref<UI_ExtraMoneyPanelAnimation> panelAnimation;
    Ref<UiText> extraMoneyText;
    Ref<UiText> coinsAmount;
    /// These three have an entry for each step of the offer.
    std::vector<Ref<UiButton>> ClaimButtons;
    std::vector<int> MultiplierList;
    std::vector<Color> TextColors;

    int step = 0;
    int multiplier = 1;
};

}  // namespace game
