/*
 * Offers coins for a rewarded ad, and checks at intervals whether one is loaded to decide if the
 * button can be pressed. The saved number of watched ads picks the prize, both for the label and
 * for the payment. The payment is the callback handed over with the ad, and it also moves the
 * offer on to the next prize.
 */
#include "game/screens/coins_for_ads_button.hpp"

#include "game/commerce/ads_controller.hpp"
#include "game/commerce/analytics_controller.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/foundation/user_preferences.hpp"

namespace game {
namespace {

constexpr float SECONDS_BETWEEN_CHECKS = 2.5F;

}  // namespace

void CoinsForAdsButtonController::Describe(Schema<CoinsForAdsButtonController>& schema) {
    using Self = CoinsForAdsButtonController;
    schema.Field("CoinsAmount", &Self::CoinsAmount)
        .Field("adsPrizes", &Self::adsPrizes)
        .Field("coinsSound", &Self::coinsSound)
        .Operation("OnButtonPressed", &Self::OnButtonPressed)
        .Require([](const Self& offer) { return !offer.adsPrizes.empty(); }, "it needs at least one prize");
}

void CoinsForAdsButtonController::OnFirstFrame() {
    button = Object().Get<UiButton>();
    ShowPrize();
    Start(WatchForAds());
}

Routine CoinsForAdsButtonController::WatchForAds() {
    while (true) {
        button->SetInteractable(AdsController::instance()->RewardedAdLoaded());
        co_await Seconds(SECONDS_BETWEEN_CHECKS);
    }
}

int CoinsForAdsButtonController::Prize() const {
    const int lastStep = static_cast<int>(adsPrizes.size()) - 1;
    // With prizes of 10, 20 and 50, counts of 0, 1 and 2 pick them in turn and a count of 7 stays
    // at 50. An empty list would leave no valid index, which is why the schema demands a prize.
    return adsPrizes[std::clamp(UserPreferences::Data().coinsAdsWatched, 0, lastStep)];
}

void CoinsForAdsButtonController::ShowPrize() {
    CoinsAmount->SetText(fmt::format("+{}", Prize()));
}

void CoinsForAdsButtonController::OnButtonPressed() {
    AnalyticsController::OnCoinsForAdPressed();
    // Blocks a second press at once; the next check in `WatchForAds` may enable it again.
    button->SetInteractable(false);
    AdsController::instance()->ShowRewardedAd(this, &CoinsForAdsButtonController::GrantCoins);
}

void CoinsForAdsButtonController::GrantCoins() {
    // Paid before the count rises, or the player would get the next prize instead of the one on
    // the label.
    PlayerCurrency::AddMoney(Prize());
    if (coinsSound) coinsSound->Play();
    ++UserPreferences::Data().coinsAdsWatched;
    UserPreferences::Save();
    ShowPrize();
}

}  // namespace game
