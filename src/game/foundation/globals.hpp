#pragma once

#include "game/foundation/singleton.hpp"
#include "game/play/level_data.hpp"

namespace game {

/// The app-wide settings, and the level that the game room is to play.
class Globals final : public Singleton<Globals> {
public:
    /// How the cross-promotion server knows the game.
    static constexpr int HOUSE_ADS_APPLICATION_ID = 38;

    void OnRodoAccepted() {}
    void OnRodoConsentWithhold() {}

    /// Once created, the id for the older ad server, which has one for each language.
    int applicationId = HOUSE_ADS_APPLICATION_ID;

    std::string privacyPolicyLink;
    std::string ourGamesLink_Android;
    std::string ourGamesLink_IOS;
    std::string ourGamesLink;
    std::string fbFanpageLink;
    std::string fbFanpageApplication;
    std::string rateAppLink_iOS;
    std::string rateAppLink_Android;
    std::string rateAppLink;
    bool iapEnabled = false;
    bool ios = false;

    int rateAppPanelFirstAppearAfterLevel = 7;
    int rateAppPanelShowFrequency = 20;
    int RateAppsLimit = 3;
    int showDiscountAdsAfter = 3;
    int showDiscountAdsRatio = 5;
    int gemsForRewardAd = 1;

    SinglePlayerGameData gameData;
    /// Makes every mode and level count as unlocked, for this run only.
    bool unlockAll = false;
    /// A rewarded ad was just watched on an end panel, so the player is spared the next interstitial.
    bool wasRewardedPlayed = false;

    bool googlePlayLoggedIn = false;
    int watchedAdPrize = 0;
    int showAdsFrequency = 3;
    int restartAdsFrequency = 3;
    int showAdsFirstAppearAfterLevel = 6;
    float AdDelay = 25;
    int gemsForInterstitialAd = 1;
    bool isUserPrefenecesNetworkSync = false;
    bool serverLoggedIn = false;

private:
    void OnCreated() override;
    void ReadLinks();
    void SetUpPlatform();
};

}  // namespace game
