/*
 * Declares the two components that join the game to the ad network. AdMediationBinding takes the
 * network's raw callbacks and raises them as events, and MediationAdsManager subscribes to those
 * and answers through the IAdsManager interface. Being a component as well as an IAdsManager, the
 * manager can be found on its object by the interface alone.
 */
#pragma once

#include "game/commerce/ads_manager.hpp"
#include "platform/ad_mediation.hpp"

namespace game {

/// Receives the ad network's callbacks and raises them as events.
class AdMediationBinding final : public Component {
public:
    // Carries the name of the placement whose ad has ended.
    Event<const std::string&> OnResumedAfterAd;
    Event<const std::string&> OnUserEarnedIncentive;
    Event<const std::string&> OnManagedConsentFailedToLoad;
    Event<const std::string&> OnManagedConsentFailedToShow;
    Event<> OnManagedConsentNeedsUserInterface;
    Event<platform::ConsentState> OnManagedConsentFinished;

private:
    void OnCreated() override;

    // Wraps an event in a callback owned by this component. The lambda refers to the event by
    // reference, which holds because the event is a member of that same owner.
    template <class... Args>
    Callback<Args...> Raising(Event<Args...>& event) {
        return {this, [&event](Args... args) { event.Raise(args...); }};
    }
};

/// The adapter for the platform's ad mediation: its consent and the game's three placements.
class MediationAdsManager final : public Component, public IAdsManager {
public:
    // OnResumedAfterAd compares the network's names with these, so a placement must be created,
    // shown and recognized by the same constant.
    static constexpr std::string_view InterstitialPlacement = "FullscreenPlacement";
    static constexpr std::string_view RewardedPlacement = "RewardedVideoAd";
    static constexpr std::string_view BannerPlacement = "BannerPlacement";

    AdSlot& OnRewardedAdWatched() override { return rewardedAdWatched; }
    AdSlot& OnInterstitialAdClosed() override { return interstitialAdClosed; }
    bool InterstitialAdLoaded() const override;
    bool RewardedAdLoaded() const override;
    bool consentShown() const override { return wasConsentShown; }
    void SetConsentShown(bool value) override { wasConsentShown = value; }
    bool InitializeAds() override;
    void ShowInterstitialAd() override;
    void ShowRewardedAd() override;
    void SetBannerVisibility(bool isVisible) override;
    bool IsInterstitialAdShowing() const override { return interstitialShowing; }
    bool IsRewardedAdShowing() const override { return rewardedShowing; }

private:
    void OnCreated() override;
    void AttachCallbacks();
    void CreatePlacements();
    void OnResumedAfterAd(const std::string& placement);

    Ref<AdMediationBinding> binding;
    std::string version;
    // Raised when a reward is earned, and cleared when the rewarded ad ends.
    AdSlot rewardedAdWatched;
    AdSlot interstitialAdClosed;
    // Kept apart from the controller's own flag, so that InitializeAds can be called again.
    bool placementsCreated = false;
    bool wasConsentShown = false;
    bool interstitialShowing = false;
    bool rewardedShowing = false;
};

}  // namespace game
