#pragma once

#include "game/commerce/ad_slot.hpp"

namespace game {

/// What the `AdsController` needs of an ad network's adapter.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual AdSlot& OnRewardedAdWatched() = 0;
    virtual AdSlot& OnInterstitialAdClosed() = 0;
    virtual bool InterstitialAdLoaded() const = 0;
    virtual bool RewardedAdLoaded() const = 0;
    virtual bool consentShown() const = 0;
    virtual void SetConsentShown(bool value) = 0;
    virtual bool InitializeAds() = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void ShowRewardedAd() = 0;
    virtual void SetBannerVisibility(bool isVisible) = 0;
    /// From being asked to show one until it is over.
    virtual bool IsInterstitialAdShowing() const = 0;
    virtual bool IsRewardedAdShowing() const = 0;
};

}  // namespace game
