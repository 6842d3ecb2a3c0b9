/*
 * Loads the banner's creative, then shows it with its frame and reports the view. Pressing shrinks
 * both images, and a release while still pressed opens the ad.
 */
#include "house_ads/views/banner_house_ad.hpp"

#include "house_ads/caching/local_files.hpp"

namespace QuarlowAdsManager {
namespace {

constexpr float PRESSED_SCALE = 0.94F;

}  // namespace

void BannerHouseAd::DefineConnections() {
    adImage = Part<UiImage>("BannerImage");
    adImage->sprite = {};
    frameImage = Part<UiImage>("Frame");
}

void BannerHouseAd::Initialize() {
    Start(LoadSprite(ad.path + SPRITE_FILE, {this, &BannerHouseAd::OnCreativeLoaded}));
}

void BannerHouseAd::OnCreativeLoaded(const Sprite& creative) {
    // Leaves before the report, so a creative that fails to load counts as no view.
    if (!creative) return Object().Destroy();
    adImage->sprite = creative;
    adImage->mode = ImageMode::KeepAspect;
    adImage->SetEnabled(true);
    frameImage->SetEnabled(true);
    ReportView();
}

void BannerHouseAd::OnPointerUp() {
    // Must come before SetPressed clears the flag. Leaving the banner has cleared it already, so a
    // release after that opens nothing.
    if (isPressed) OpenAd();
    SetPressed(false);
}

void BannerHouseAd::SetPressed(bool pressed) {
    isPressed = pressed;
    for (const auto& image : {adImage, frameImage}) image->Object().SetLocalScale(pressed ? PRESSED_SCALE : 1);
}

}  // namespace QuarlowAdsManager
