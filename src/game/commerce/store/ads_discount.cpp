#include "game/commerce/store/ads_discount.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/user_preferences.hpp"

namespace game {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr float HIDE_DELAY = 0.1F;

}  // namespace

int AdsDictountTimes::GetDiscountTime(int count) const {
    return DiscountTimeExists(count) ? discountsTimes[count].Seconds : HOUR;
}

void CountdownTimer::InitializeCountdown(int seconds) {
    secondsLeft = seconds;
    UpdateView();
    StopRoutines();
    Start(CountDown());
}

Routine CountdownTimer::CountDown() {
    do {
        co_await RealSeconds(1);
        secondsLeft = std::max(secondsLeft - 1, 0);
        UpdateView();
    } while (secondsLeft > 0);
    OnCountdownFinished.Rise();
}

void CountdownTimer::UpdateView() {
    const std::string hours = secondsLeft >= HOUR ? fmt::format("{:02}:", secondsLeft / HOUR) : "";
    coundownText->SetText(fmt::format("{}{:02}:{:02}", hours, secondsLeft % HOUR / MINUTE, secondsLeft % MINUTE));
}

void UI_AdsDiscountPanel::Describe(Schema<UI_AdsDiscountPanel>& schema) {
    schema.Field("discountTimes", &UI_AdsDiscountPanel::discountTimes)
        .Field("timer", &UI_AdsDiscountPanel::timer)
        .Operation("OnBackAction", &UI_AdsDiscountPanel::OnBackAction)
        .Require([](const auto& panel) { return panel.discountTimes != nullptr; }, "it needs discountTimes");
}

void UI_AdsDiscountPanel::OnCreated() {
    PlayerData& player = UserPreferences::Data();
    if (player.adsDisabled_IAP || !discountTimes->DiscountTimeExists(player.displayedAdsDiscounts)) {
        return Object().Destroy();
    }
    panelAnimation = Object().Get<CanvasPanelAnimation>();
    BackManager::instance()->RegisterObject(*this);
    const int seconds = discountTimes->GetDiscountTime(player.displayedAdsDiscounts++);
    UserPreferences::Save();

    timer->OnCountdownFinished.Register(this, &UI_AdsDiscountPanel::OnBackAction);
    timer->InitializeCountdown(seconds);
    GameActions::NoAdsIAPObtained.Subscribe(this, &UI_AdsDiscountPanel::OnBackAction);
}

void UI_AdsDiscountPanel::OnFirstFrame() {
    if (panelAnimation) panelAnimation->FadeIn();
}

void UI_AdsDiscountPanel::OnBackAction() {
    if (std::exchange(closing, true)) return;
    AudioController::instance()->PlayButtonSound();
    panelAnimation->SetInteractable(false);
    Start(Hide());
    GameActions::DiscountPanelClosed.Raise();
}

Routine UI_AdsDiscountPanel::Hide() {
    co_await RealSeconds(HIDE_DELAY);
    panelAnimation->FadeOut();
}

}  // namespace game
