/*
 * Stands between the game and the ad adapter: it finds or adds the adapter, starts it, and drops
 * waiting handlers when a request leads to no ad.
 */
#include "game/commerce/ads_controller.hpp"

#include "game/commerce/mediation_ads_manager.hpp"
#include "game/foundation/user_preferences.hpp"

namespace game {

void AdsController::OnCreated() {
    Object().KeepAcrossScenes();
    AdsManager = Object().Find<IAdsManager>();
    if (!AdsManager) AdsManager = &Object().Add<MediationAdsManager>();
}

void AdsController::InitializeAds() {
    // The adapter's answer is kept, so a failed start can be tried again and a successful one is
    // not repeated.
    if (!initialized) initialized = AdsManager->InitializeAds();
}

bool AdsController::CanShowInterstitialAd() const {
    return InterstitialAdLoaded() && !UserPreferences::Data().adsDisabled_IAP;
}

void AdsController::ShowInterstitialAd() {
    LogInfo("Trying to show Interstitial AD");
    if (CanShowInterstitialAd()) {
        AdsManager->ShowInterstitialAd();
    } else if (!AdsManager->IsInterstitialAdShowing()) {
        // Handlers stay while an ad is showing, because they are waiting for that one.
        OnInterstitialAdClosed().Clear();
    }
}

void AdsController::ShowRewardedAd() {
    LogInfo("Trying to show Rewarded AD");
    if (RewardedAdLoaded()) {
        AdsManager->ShowRewardedAd();
    } else if (!AdsManager->IsRewardedAdShowing()) {
        OnRewardedAdWatched().Clear();
    }
}

}  // namespace game
