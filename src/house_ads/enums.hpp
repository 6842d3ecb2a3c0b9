#pragma once

// The server knows these by their numbers.
namespace QuarlowAdsManager {

enum class AdType {
    Banner = 1,
    InterstitialPortrait,
    InterstitialLandscape,
    FullScreenPortraitVideo,
    FullScreenLandscapeVideo,
    WindowedPortraitVideo,
    WindowedLandscapeVideo,
    VideoAndGame,
};

enum class Placement { NON, MAIN_MENU_BANNER, OPTIONS_BANNER, FULL_SCREEN_START, FULL_SCREEN_BETTWEEN_LEVELS };

enum class PlatformType { Android = 1, IOS };

/// The pictures that frame an image interstitial. Their names are also those of their files and of the server's keys.
enum class FileNameCachedSprite {
    interstitial_portrait_image_header = 1,
    interstitial_portrait_image_close_button,
    interstitial_portrait_image_ad_button,
    interstitial_landscape_image_header,
    interstitial_landscape_image_close_button,
    interstitial_landscape_image_ad_button,
};

}  // namespace QuarlowAdsManager
