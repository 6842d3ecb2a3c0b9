/*
 * Counts a finished game in the saved player data and uses the saved counters, together with the
 * tuning values in Globals, to pick what is put in front of the player next. CloseGame goes first,
 * since the rating check reads the count that it raises. OrbelAd and ShowDiscountPanel are
 * separate questions that the caller asks when it needs them. The wasRewardedPlayed flag in
 * Globals links them to the rewarded ads shown elsewhere.
 */
#include "game/screens/game_end_permissions.hpp"

#include "game/commerce/ads_controller.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/saturated.hpp"
#include "game/foundation/user_preferences.hpp"
#include "house_ads/views/house_ads_placement.hpp"

namespace game {
namespace {

// A period of zero would divide by zero, so it means "once": just a count of 0 matches.
bool IsMultiple(std::int64_t count, int period) {
    return period == 0 ? count == 0 : count % period == 0;
}

}  // namespace

void GameEndPermissions::CloseGame() {
    IncreaseCompletedGames();
    if (!RequestRateAppPanel()) RequestQuarlowHomeAd();
}

bool GameEndPermissions::RequestQuarlowHomeAd() {
    if (UserPreferences::Data().adsDisabled_IAP) return false;
    return QuarlowAdsManager::HouseAdsPlacement::CreateAdAtPlacement(
        QuarlowAdsManager::Placement::FULL_SCREEN_BETTWEEN_LEVELS);
}

void GameEndPermissions::IncreaseCompletedGames() {
    int& games = UserPreferences::Data().completedGamesNumber;
    games = Saturated(std::int64_t{games} + 1);
    UserPreferences::Save();
}

// With a first appearance after level 3 and a frequency of 5, the panel is due at 3, 8 and 13
// games; with a frequency of 0, at 3 alone.
bool GameEndPermissions::CanRateAppBeShow() {
    const PlayerData& player = UserPreferences::Data();
    const Ref<Globals> globals = Globals::instance();
    const auto sinceFirst = std::int64_t{player.completedGamesNumber} - globals->rateAppPanelFirstAppearAfterLevel;
    // Without the store's address the panel could only ask.
    return !globals->rateAppLink_Android.empty() && !player.gameRated &&
           player.rateAppsShowed <= globals->RateAppsLimit && sinceFirst >= 0 &&
           IsMultiple(sinceFirst, globals->rateAppPanelShowFrequency);
}

bool GameEndPermissions::RequestRateAppPanel() {
    const bool due = CanRateAppBeShow();
    if (due) ShowRateAppPanel();
    return due;
}

void GameEndPermissions::ShowRateAppPanel() {
    Instantiate("Prefabs/UI/UI_RateAppPanel");
}

bool GameEndPermissions::IsInterstitialDue() {
    return !Globals::instance()->wasRewardedPlayed && AdsController::instance()->CanShowInterstitialAd();
}

void GameEndPermissions::OrbelAd(Callback<> onComplete) {
    if (IsInterstitialDue()) {
        AdsController::instance()->OnInterstitialAdClosed().Subscribe(std::move(onComplete));
        AdsController::instance()->ShowInterstitialAd();
    } else {
        // The skipped interstitial uses up the flag, so one rewarded ad does not hold back later
        // ones.
        Globals::instance()->wasRewardedPlayed = false;
        onComplete();
    }
}

bool GameEndPermissions::ShowDiscountPanel() {
    const Ref<Globals> globals = Globals::instance();
    const std::int64_t interstitials = UserPreferences::Data().displayedInterstitialAdsNumber;
    const bool due = IsMultiple(interstitials - globals->showDiscountAdsAfter, globals->showDiscountAdsRatio);
    if (due) Instantiate("Prefabs/UI/UI_NoAdsPanel");
    return due;
}

}  // namespace game
