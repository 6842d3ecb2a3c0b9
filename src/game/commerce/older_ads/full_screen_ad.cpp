/*
 * Shows one full-screen ad in the main menu once its pictures have arrived. SetAdJson stores the
 * ad and requests three pictures; each answer fills its place and calls CheckForAdFinalization, as
 * does each scene change, so the last condition to be met brings up the ad. A click or the close
 * button then leads to DisapearPanel. AdsAnimationsController plays the two animations and keeps a
 * callback for the end of each.
 */
#include "game/commerce/older_ads/full_screen_ad.hpp"

#include "engine/animation/animator.hpp"
#include "engine/scene/runtime.hpp"
#include "game/commerce/older_ads/watched_ads_serializer.hpp"
#include "game/foundation/loading_canvas_controller.hpp"
#include "game/foundation/user_preferences.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"

namespace game {

using namespace LittleRequester;

void AdsAnimationsController::Describe(Schema<AdsAnimationsController>& schema) {
    schema.Operation("OnApearAnimationEnd", &AdsAnimationsController::OnApearAnimationEnd)
        .Operation("OnDisapearAnimationEnd", &AdsAnimationsController::OnDisapearAnimationEnd);
}

void AdsAnimationsController::PlayApearAnimation(Callback<> callback) {
    // Stored before the trigger is set, so that it is in place when the animation ends. A callback
    // still waiting from an earlier call is replaced.
    onApearAnimationEndCallback = std::move(callback);
    Object().Get<Animator>().SetTrigger(apearAnimationTrigger);
}

void AdsAnimationsController::PlayDisapearAnimation(Callback<> callback) {
    onDisapearAnimationEndCallback = std::move(callback);
    Object().Get<Animator>().SetTrigger(disapearAnimationTrigger);
}

void FullScreenAd::Describe(Schema<FullScreenAd>& schema) {
    schema.Field("mainAdCanvas", &FullScreenAd::mainAdCanvas)
        .Field("closeButton", &FullScreenAd::closeButton)
        .Field("closeButtonImage", &FullScreenAd::closeButtonImage)
        .Field("centerImage", &FullScreenAd::centerImage)
        .Field("animationsController", &FullScreenAd::animationsController)
        .Operation("OnCloseButtonClicked", &FullScreenAd::OnCloseButtonClicked)
        .Operation("OnAdClicked", &FullScreenAd::OnAdClicked);
}

void FullScreenAd::OnCreated() {
    Object().KeepAcrossScenes();
    SceneChanged().Subscribe(this, &FullScreenAd::OnSceneLoaded);
    // Hidden until the ad is complete. CheckForAdFinalization also reads this state to tell
    // whether the ad is already up.
    mainAdCanvas->SetEnabled(false);
}

void FullScreenAd::SetAdJson(AdJson ad) {
    // Stored before the downloads start, because the addresses are read from it, and answers are
    // matched against it.
    jsonForAd = std::move(ad);
    DownloadAdImages();
}

void FullScreenAd::DownloadAdImages() {
    for (const std::string& address : {jsonForAd.AdImagePath, jsonForAd.ButtonPressed, jsonForAd.ButtonReleased}) {
        LittleHttpNetworkRequester::instance()->DownloadSprite({.address = address, .sender = this});
    }
}

void FullScreenAd::OnMessageReceived(const LittleResponse& response) {
    // A failed picture is not asked for again. The ad then stays incomplete, and the timer set in
    // OnSceneLoaded removes it.
    if (!response.result) return;
    // One picture may serve in more than one place.
    if (response.address == jsonForAd.AdImagePath) {
        centerImage->SetSpriteAtNativeSize(CenterImageSprite = response.sprite);
    }
    if (response.address == jsonForAd.ButtonReleased) {
        closeButtonImage->SetSpriteAtNativeSize(ReleasedButtonSprite = response.sprite);
    }
    if (response.address == jsonForAd.ButtonPressed)
        closeButton->SetPressedSprite(PressedButtonSprite = response.sprite);
    CheckForAdFinalization();
}

bool FullScreenAd::CanAdBeShow() const {
    // Ads may have been removed while its pictures came.
    return SceneName() == MAIN_MENU_SCENE && HasAllSprites() && !UserPreferences::Data().adsDisabled_IAP;
}

void FullScreenAd::CheckForAdFinalization() {
    // The canvas test keeps a later picture or scene change from starting the appearing animation
    // a second time.
    if (CanAdBeShow() && !mainAdCanvas->IsEnabled()) ShowCurrentAd();
}

void FullScreenAd::OnSceneLoaded() {
    CheckForAdFinalization();
    // The time limit runs only from a load of the main menu with pictures still to come.
    if (SceneName() != MAIN_MENU_SCENE || HasAllSprites()) return;
    CallAfter(maxTimeToDestroyAd, [this] {
        // Tested again, because the pictures may have arrived during the wait.
        if (!HasAllSprites()) Object().Destroy();
    });
}

void FullScreenAd::ShowCurrentAd() {
    // The smaller ratio makes the picture fit both ways and keeps its proportions. With a screen
    // of 1080 by 1920 and a picture of 540 by 1200, the ratios are 2 and 1.6, so 1.6 is taken and
    // then multiplied by endScaleModifier.
    const Vec2 room = mainAdCanvas->ScreenSize() / CenterImageSprite.Size();
    centerImage->Object().SetLocalScale(endScaleModifier * std::min(room.x, room.y));
    mainAdCanvas->SetEnabled(true);
    animationsController->PlayApearAnimation({this, &FullScreenAd::ApearingAnimationEnd});
}

void FullScreenAd::OnCloseButtonClicked() {
    if (isActive) DisapearPanel();
}

void FullScreenAd::OnAdClicked() {
    if (!isActive) return;
    // The click is recorded by the ad's name, and only if the scene has a WatchedAdsSerializer.
    // The address opens either way.
    if (auto* seen = FindInScene<WatchedAdsSerializer>()) seen->AddSeenAd(jsonForAd.AdName);
    CurrentPlatform().device->OpenUrl(jsonForAd.AdUrl);
    DisapearPanel();
}

void FullScreenAd::DisapearPanel() {
    // Lowered before the animation starts, so that further clicks while the panel is closing do
    // nothing.
    isActive = false;
    animationsController->PlayDisapearAnimation({this, &FullScreenAd::DisapearingAnimationEnd});
}

}  // namespace game
