#include "game/commerce/store/iap_panel.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/notch_adjustments.hpp"
#include "game/foundation/player_currency.hpp"

namespace game {
namespace {

constexpr float MOVE_SECONDS = 0.2F;
constexpr float SLIDE_IN_DELAY = 0.15F;
constexpr float FADE_OUT_DELAY = 0.1F;

}  // namespace

void UI_IAPPanel::Describe(Schema<UI_IAPPanel>& schema) {
    schema.Field("ShadowPanel", &UI_IAPPanel::ShadowPanel)
        .Field("BackButton", &UI_IAPPanel::BackButton)
        .Field("ScalableContent", &UI_IAPPanel::ScalableContent)
        .Field("coinsText", &UI_IAPPanel::coinsText)
        .Operation("OnBackAction", &UI_IAPPanel::OnBackAction);
}

UI_IAPPanel& UI_IAPPanel::CrateIAPPanel() {
    if (auto* open = FindInScene<UI_IAPPanel>()) return *open;
    return Instantiate(NotchFinder::IsNotch() ? "Prefabs/UI/UI_IAPPanelNotchAdjusted" : "Prefabs/UI/UI_IAPPanel")
        .Get<UI_IAPPanel>();
}

void UI_IAPPanel::OnCreated() {
    PlayerCurrency::OnMoneyValueChanged.Register(this, &UI_IAPPanel::UpdateCoins);
}

void UI_IAPPanel::OnFirstFrame() {
    ScreenHeight = Object().Get<CanvasScaler>().ScreenSize().y;
    FadingTween(0);
    SlidingTween(-ScreenHeight);
    BackManager::instance()->RegisterObject(*this);
    Object().Get<UiRect>().RebuildLayout();
    AnimatePanel(true);
    UpdateCoins();
}

void UI_IAPPanel::OnBackAction() {
    if (std::exchange(closing, true)) return;
    BackManager::instance()->UnregisterObject(*this);
    AudioController::instance()->PlayButtonSound();
    AnimatePanel(false);
    Object().DestroyAfter(FADE_OUT_DELAY + MOVE_SECONDS);
}

void UI_IAPPanel::AnimatePanel(bool goesIn) {
    Object().StopTweens();
    FadeShadow(MOVE_SECONDS, goesIn ? 0 : FADE_OUT_DELAY, goesIn);
    SlideSections(MOVE_SECONDS, goesIn ? SLIDE_IN_DELAY : 0, goesIn);
}

void UI_IAPPanel::UpdateCoins() {
    coinsText->SetText(std::to_string(PlayerCurrency::Money()));
}

void UI_IAPPanel::FadeShadow(float time, float delay, bool fadesIn) {
    Tween(ShadowPanel->Alpha(), fadesIn ? 1 : 0, {time, delay, Ease::Linear}, &UI_IAPPanel::FadingTween);
}

void UI_IAPPanel::SlideSections(float time, float delay, bool slidesIn) {
    Tween(ScalableContent->AnchoredPosition().y, slidesIn ? 0 : -ScreenHeight, {time, delay, Ease::OutQuad},
          &UI_IAPPanel::SlidingTween);
}

void UI_IAPPanel::FadingTween(float alpha) {
    ShadowPanel->SetAlpha(alpha);
    BackButton->SetAlpha(alpha);
}

}  // namespace game
