/*
 * Plays a downloaded video into a render texture beside an ad button and a close button.
 * `DefineConnections` finds the parts that `Initialize` then fills, and the view is reported once
 * playback has started. The full-screen variant extends both steps and keeps its close button
 * locked during a countdown.
 */
#include "house_ads/views/video_ads.hpp"

#include "engine/render/render_system.hpp"
#include "house_ads/video/video_player.hpp"

namespace QuarlowAdsManager {
namespace {

constexpr std::string_view SCREEN_PART = "Video";

}  // namespace

void VideoAd::Describe(Schema<VideoAd>& schema) {
    schema.Operation("OnAdButtonClicked", &VideoAd::OnAdButtonClicked)
        .Operation("OnCloseButtonClicked", &VideoAd::OnCloseButtonClicked);
}

// Destroys the ad whatever `OpenAd` returns, so unlike the picture interstitial it does not wait
// for the player's return.
void VideoAd::OnAdButtonClicked() {
    OpenAd();
    Object().Destroy();
}

void VideoAd::OnCloseButtonClicked() {
    ReportClose();
    Object().Destroy();
}

void VideoAd::DefineConnections() {
    renderTexture = Part<RenderTextureGUI>(SCREEN_PART).GetRenderTexture();
    adButtonImage = Part<UiImage>("AdButtonImage");
    adButtonText = Part<UiText>("AdButtonText");
    FitCanvas();
}

void VideoAd::Initialize() {
    adButtonImage->color = ad.adButtonColor;
    adButtonText->SetText(ad.adButtonText);
    if (!Part<VideoPlayer>(SCREEN_PART).Play(ad.path + VIDEO_FILE, renderTexture)) return Object().Destroy();
    ReportView();
}

void VideoAd::FitCanvas() {
    auto& scaler = Object().Get<CanvasScaler>();
    const Vec2 ratio = ScreenSize() / scaler.ReferenceResolution();
    // Follows the tighter side, 0 being width and 1 height. For a reference of 1000 by 2000, a
    // screen of 1000 by 2500 gives ratios 1 and 1.25 and so matches the width.
    scaler.SetMatch(ratio.x < ratio.y ? 0 : 1);
}

void InterstitialVideoAd::DefineConnections() {
    VideoAd::DefineConnections();
    closeButton = Part<UiButton>("CloseButton");
    closeButtonImage = Part<UiImage>("CloseButtonImage");
    secondsLeftText = Part<UiText>("SecondsLeftText");
}

void InterstitialVideoAd::Initialize() {
    VideoAd::Initialize();
    Start(CountDown());
}

Routine InterstitialVideoAd::CountDown() {
    SetClosable(false);
    // Shows 5, 4, 3, 2 and 1 for a second each; zero is never shown, as the close button then
    // takes over.
    for (int left = timeToShowCloseButton; left > 0; --left) {
        secondsLeftText->SetText(std::to_string(left));
        co_await RealSeconds(1);
    }
    SetClosable(true);
}

void InterstitialVideoAd::SetClosable(bool closable) {
    secondsLeftText->Object().SetActive(!closable);
    closeButtonImage->Object().SetActive(closable);
    closeButton->SetInteractable(closable);
}

}  // namespace QuarlowAdsManager
