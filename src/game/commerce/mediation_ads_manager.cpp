/*
 * Drives the platform's ad mediation and turns its callbacks into the game's ad slots. OnCreated
 * finds or adds the binding that receives the callbacks; InitializeAds subscribes to it, starts
 * the network and creates the placements. After that a show request raises a flag and goes to the
 * network, and OnResumedAfterAd lowers the flag and settles the slot. Rewards come by a separate
 * event, OnUserEarnedIncentive.
 */
#include "game/commerce/mediation_ads_manager.hpp"

#include "engine/formats/preferences.hpp"
#include "engine/scene/runtime.hpp"
#include "game/foundation/platform_utilities.hpp"
#include "game/foundation/user_preferences.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

constexpr std::string_view CONSENT_SHOWN_KEY = "consentShown";

platform::AdMediation& Network() {
    return *CurrentPlatform().ads;
}

}  // namespace

// Each network callback is wired to the event of the same meaning, and whoever subscribes to the
// event decides what to do.
void AdMediationBinding::OnCreated() {
    Network().SetCallbacks({.resumedAfterAd = Raising(OnResumedAfterAd),
                            .userEarnedIncentive = Raising(OnUserEarnedIncentive),
                            .consentFailedToLoad = Raising(OnManagedConsentFailedToLoad),
                            .consentFailedToShow = Raising(OnManagedConsentFailedToShow),
                            .consentNeedsUserInterface = Raising(OnManagedConsentNeedsUserInterface),
                            .consentFinished = Raising(OnManagedConsentFinished)});
}

void MediationAdsManager::OnCreated() {
    Preferences preferences(CurrentPlatform().dataFolder);
    // Read before the key is written below, or the flag would be true on the very first run as
    // well.
    wasConsentShown = preferences.HasKey(CONSENT_SHOWN_KEY);
    if (!wasConsentShown) preferences.SetInt(CONSENT_SHOWN_KEY, 1);

    binding = FindInScene<AdMediationBinding>();
    if (!binding) binding = Object().Add<AdMediationBinding>();
}

bool MediationAdsManager::InitializeAds() {
    // Subscribed before the network starts, so that a callback raised during initialization finds
    // its handler.
    AttachCallbacks();
    Network().Initialize({.consentRequired = true,
                          .managedConsent = platform::ConsentPlatform::Google,
                          .useGeoLocation = PlatformUtilities::IsLocationPermissionGranted(),
                          .debugShake = false});
    // A repeated call starts the network again but does not create the placements twice.
    if (!placementsCreated) CreatePlacements();
    version = Network().Version();
    LogInfo("Ad mediation version: {}", version);
    // The controller takes this as success and does not call again.
    return true;
}

void MediationAdsManager::AttachCallbacks() {
    binding->OnResumedAfterAd.Subscribe(this, &MediationAdsManager::OnResumedAfterAd);
    binding->OnUserEarnedIncentive.Subscribe(this, [this](const std::string& incentive) {
        LogInfo("OnUserEarnedIncentive: {}", incentive);
        // The reward must come before the resume of the rewarded placement, which clears the slot.
        // Raising empties the slot too, so that later clearing takes nothing from a player who was
        // paid.
        rewardedAdWatched.Raise();
    });
    binding->OnManagedConsentFailedToLoad.Subscribe(this, [](const std::string& error) {
        LogError("{}", error);
        Network().ReloadConsent();
    });
    binding->OnManagedConsentFailedToShow.Subscribe(this, [](const std::string& error) { LogError("{}", error); });
    binding->OnManagedConsentNeedsUserInterface.Subscribe(this, [] {
        LogInfo("OnManagedConsentNeedsUserInterface");
        Network().ShowConsentDialogIfNeeded();
    });
    // Any final state counts as shown, whatever the player chose. The state itself is only logged.
    binding->OnManagedConsentFinished.Subscribe(this, [this](platform::ConsentState state) {
        LogInfo("$ConsentState: {0}", EnumName(state));
        SetConsentShown(true);
    });
}

void MediationAdsManager::CreatePlacements() {
    for (const auto& [placement, size] : {std::pair(InterstitialPlacement, platform::AdSize::Fullscreen),
                                          std::pair(RewardedPlacement, platform::AdSize::Rewarded),
                                          std::pair(BannerPlacement, platform::AdSize::AutomaticBanner)}) {
        Network().CreatePlacement(placement, size);
        Network().StartAutoReload(placement);
    }
    Network().SetBannerAlignment(BannerPlacement, platform::BannerAlignment::BottomCenter);
    // The banner placement is created even for a player who has paid to remove ads; it is just
    // kept out of view.
    SetBannerVisibility(!UserPreferences::Data().adsDisabled_IAP);
    placementsCreated = true;
}

// Called with the name of the placement that has ended. Names other than the interstitial and the
// rewarded one are ignored.
void MediationAdsManager::OnResumedAfterAd(const std::string& placement) {
    if (placement == InterstitialPlacement) {
        // Lowered before the handlers run, so that one which asks for another ad at once does not
        // have its new flag wiped out.
        interstitialShowing = false;
        interstitialAdClosed.Raise();
    } else if (placement == RewardedPlacement) {
        rewardedShowing = false;
        // Whoever still waits has earned nothing, and must not be paid by the next ad.
        rewardedAdWatched.Clear();
    }
}

bool MediationAdsManager::InterstitialAdLoaded() const {
    return Network().HasAd(InterstitialPlacement);
}

bool MediationAdsManager::RewardedAdLoaded() const {
    return Network().HasAd(RewardedPlacement);
}

void MediationAdsManager::ShowInterstitialAd() {
    LogInfo("Showing Interstitial Ad");
    // Raised before the network is asked, so that a resume arriving within the call would still
    // have the last word. Only OnResumedAfterAd lowers it.
    interstitialShowing = true;
    Network().ShowPlacement(InterstitialPlacement);
}

void MediationAdsManager::ShowRewardedAd() {
    LogInfo("Showing Rewarded Ad");
    // While this is set, a further request that finds no ad loaded leaves the waiting reward
    // handlers alone.
    rewardedShowing = true;
    Network().ShowPlacement(RewardedPlacement);
}

void MediationAdsManager::SetBannerVisibility(bool isVisible) {
    if (isVisible) {
        Network().AddToView(BannerPlacement);
    } else {
        Network().RemoveFromView(BannerPlacement);
    }
}

}  // namespace game
