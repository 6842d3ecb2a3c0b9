#pragma once

#include "game/commerce/ads_manager.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

/// The one door to paid ads. A caller subscribes to a slot and then asks for the ad; it never has to unsubscribe:
///
///     AdsController::instance()->ShowRewardedAd(this, &Panel::GrantCoins);
class AdsController final : public Singleton<AdsController> {
public:
    void InitializeAds();

    bool InterstitialAdLoaded() const { return AdsManager->InterstitialAdLoaded(); }
    bool RewardedAdLoaded() const { return AdsManager->RewardedAdLoaded(); }
    bool consentShown() const { return AdsManager->consentShown(); }
    /// One is loaded, and the player has not paid to be rid of them.
    bool CanShowInterstitialAd() const;

    /// Its handlers are dropped when no ad could be shown.
    AdSlot& OnInterstitialAdClosed() { return AdsManager->OnInterstitialAdClosed(); }
    /// Its handlers are dropped when no ad could be shown, and when the ad ends without its reward.
    AdSlot& OnRewardedAdWatched() { return AdsManager->OnRewardedAdWatched(); }

    void ShowInterstitialAd();
    /// These stay on offer after ads were removed by purchase.
    void ShowRewardedAd();
    /// Subscribes `reward` and shows the ad; does nothing when none is loaded.
    template <class Owner, class Handler>
    void ShowRewardedAd(Owner* owner, Handler reward) {
        if (!RewardedAdLoaded()) return;
        OnRewardedAdWatched().Subscribe(owner, std::move(reward));
        ShowRewardedAd();
    }

    void ShowBannerPlacement() { AdsManager->SetBannerVisibility(true); }
    void HideBannerPlacement() { AdsManager->SetBannerVisibility(false); }

private:
    void OnCreated() override;

    /// On the same object, so it lives as long as this does.
    IAdsManager* AdsManager = nullptr;
    bool initialized = false;
};

}  // namespace game
