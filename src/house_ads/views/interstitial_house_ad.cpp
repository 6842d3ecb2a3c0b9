/*
 * Shows a picture ad in a frame of cached sprites and closes it through an animator. The picture
 * is loaded first, and only its arrival reports the view and starts the appearance. Closing fades
 * the panel out, and the end of that fade destroys the object. A click that opens the ad leaves
 * the panel up until focus comes back, which reports the time away and then closes it.
 */
#include "house_ads/views/interstitial_house_ad.hpp"

#include "house_ads/caching/local_files.hpp"
#include "house_ads/caching/sprites_manager.hpp"

namespace QuarlowAdsManager {
namespace {

constexpr float PRESSED_SCALE = 0.88F;

}  // namespace

void InterstitialHouseAd::Describe(Schema<InterstitialHouseAd>& schema) {
    schema.Operation("OnCloseButtonClicked", &InterstitialHouseAd::OnCloseButtonClicked)
        .Operation("HidePanel", &InterstitialHouseAd::HidePanel)
        .Operation("OnPointerDown", &InterstitialHouseAd::OnPointerDown)
        .Operation("OnPointerUp", &InterstitialHouseAd::OnPointerUp)
        .Operation("OnPointerExit", &InterstitialHouseAd::OnPointerExit);
}

void InterstitialHouseAd::DefineConnections() {
    adImage = Part<UiImage>("AdImage");
    headerImage = Part<UiImage>("Header");
    closeButtonImage = Part<UiImage>("CloseButtonImage");
    adButton = Part<UiImage>("AdButtonImage");
    adButtonTextComponent = Part<UiText>("AdButtonText");
}

void InterstitialHouseAd::Initialize() {
    adButton->color = ad.adButtonColor;
    adButtonTextComponent->SetText(ad.adButtonText);
    AskForFrame();
    appearAnimator = Object().Add<InterstitialAppearAnimator>(adImage->Object(), *adButton, *adButtonTextComponent);
    appearAnimator->SetOnDisappearCompleteAction({this, [this] { Object().Destroy(); }});
    Start(LoadSprite(ad.path + SPRITE_FILE, {this, &InterstitialHouseAd::OnCreativeLoaded}));
}

void InterstitialHouseAd::AskForFrame() {
    using enum FileNameCachedSprite;
    const auto ask = [this](UiImage& image, FileNameCachedSprite portrait, FileNameCachedSprite landscape) {
        HouseAdsCachingSpritesManager::instance()->GetCachedSprite(
            ad.adType == AdType::InterstitialLandscape ? landscape : portrait,
            {&image, &UiImage::SetSpriteAtNativeSize});
    };
    ask(*headerImage, interstitial_portrait_image_header, interstitial_landscape_image_header);
    ask(*closeButtonImage, interstitial_portrait_image_close_button, interstitial_landscape_image_close_button);
    ask(*adButton, interstitial_portrait_image_ad_button, interstitial_landscape_image_ad_button);
}

void InterstitialHouseAd::OnCreativeLoaded(const Sprite& creative) {
    // The picture can arrive while the panel fades out; showing it then would start the appearance
    // again and count a view.
    if (isClosing) return;
    // Without a picture the panel goes at once, with no view reported and no fade.
    if (!creative) return Object().Destroy();

    adImage->SetSpriteAtNativeSize(creative);
    ReportView();
    // Shrinks a picture that is too tall but never enlarges one: in a panel 1200 high, a height of
    // 1500 gives 0.8, while 800 would give 1.5 and is held at 1.
    appearAnimator->finalCanvasScale = std::min(1.0F, Object().Get<UiRect>().Height() / creative.Size().y);
    appearAnimator->AppearCanvas();
}

void InterstitialHouseAd::OnCloseButtonClicked() {
    // Has to come before `HidePanel`, which sets `isClosing`; a second press during the fade thus
    // reports nothing.
    if (!isClosing) ReportClose();
    HidePanel();
}

void InterstitialHouseAd::HidePanel() {
    // Until `Initialize` has added the animator there is nothing to fade, so the object is
    // destroyed directly.
    if (!appearAnimator) return Object().Destroy();
    if (!std::exchange(isClosing, true)) appearAnimator->DisappearPanel();
}

void InterstitialHouseAd::OnPointerUp() {
    // Leaving the button clears `isPressed`, so a finger that slides off before it lifts does not
    // open the ad.
    if (isPressed && OpenAd()) {
        adHasBeenClicked = true;
        RestartClock();
    }
    SetPressed(false);
}

void InterstitialHouseAd::SetPressed(bool pressed) {
    isPressed = pressed;
    adButton->Object().SetLocalScale(pressed ? PRESSED_SCALE : 1);
}

void InterstitialHouseAd::OnFocus(bool focused) {
    // Clearing the flag here lets one click start one closing routine, and focus changes without a
    // click start none.
    if (focused && std::exchange(adHasBeenClicked, false)) Start(CloseAfterReturn());
}

Routine InterstitialHouseAd::CloseAfterReturn() {
    // The clock catches up with the time away in the first frame back.
    co_await NextFrame();
    ReportTime(HouseAdsAnalyticsEvent::TimeOutsideAppAfterClick);
    HidePanel();
}

}  // namespace QuarlowAdsManager
