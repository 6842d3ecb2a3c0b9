#pragma once

#include <string>

namespace platform {

/// What differs from one edition of the app to the next. The keys are secrets: never log them.
struct Settings {
    struct Save {
        std::string playerKey;
        std::string progressKey;
    } save;

    /// An empty address switches off what depends on it: requests to it fail at once.
    struct Servers {
        std::string houseAds;
        std::string houseAdsAnalytics;
        std::string olderAds;
        std::string web;
        std::string sampleVideo;
    } servers;

    /// Which kinds of ad the ad network has to offer.
    struct Ads {
        bool rewarded = false;
        bool interstitial = false;
        bool banner = false;
    } ads;

    struct Links {
        std::string privacyPolicy;
        std::string ourGames;
        std::string rateApp;
        std::string fanpage;
        std::string fanpageApplication;
    } links;

    struct Attribution {
        std::string developerKey;
    } attribution;
};

}  // namespace platform
