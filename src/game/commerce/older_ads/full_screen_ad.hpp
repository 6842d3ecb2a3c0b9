#pragma once

#include "engine/ui/ui.hpp"
#include "game/commerce/little_requester.hpp"
#include "game/commerce/older_ads/ad_json.hpp"

namespace game {

/// Plays an ad's two animations, whose last events tell it that they have ended.
class AdsAnimationsController final : public Component {
public:
    static void Describe(Schema<AdsAnimationsController>& schema);

    void PlayApearAnimation(Callback<> callback);
    void PlayDisapearAnimation(Callback<> callback);

private:
    static constexpr auto apearAnimationTrigger = "Apear";
    static constexpr auto disapearAnimationTrigger = "Disapear";

    void OnApearAnimationEnd() { onApearAnimationEndCallback(); }
    void OnDisapearAnimationEnd() { onDisapearAnimationEndCallback(); }

    Callback<> onApearAnimationEndCallback;
    Callback<> onDisapearAnimationEndCallback;
};

/// A downloaded picture over the main menu. It waits, unseen, for that scene and for its three pictures.
class FullScreenAd final : public Component, public LittleRequester::ILittleReceiver {
public:
    static void Describe(Schema<FullScreenAd>& schema);

    /// Starts the downloads.
    void SetAdJson(AdJson ad);
    void OnMessageReceived(const LittleRequester::LittleResponse& response) override;
    bool CanAdBeShow() const;
    void CheckForAdFinalization();

private:
    static constexpr float endScaleModifier = 0.9F;
    static constexpr float maxTimeToDestroyAd = 5;

    void OnCreated() override;

    void DownloadAdImages();
    bool HasAllSprites() const { return CenterImageSprite && PressedButtonSprite && ReleasedButtonSprite; }
    void OnSceneLoaded();
    void ShowCurrentAd();
    void OnCloseButtonClicked();
    void OnAdClicked();
    void DisapearPanel();
    void ApearingAnimationEnd() { isActive = true; }
    void DisapearingAnimationEnd() { Object().Destroy(); }

    Ref<Canvas> mainAdCanvas;
    Ref<UiButton> closeButton;
    Ref<UiImage> closeButtonImage;
    Ref<UiImage> centerImage;
    Ref<AdsAnimationsController> animationsController;

    AdJson jsonForAd;
    Sprite CenterImageSprite;
    Sprite PressedButtonSprite;
    Sprite ReleasedButtonSprite;
    /// Fully shown, and taking clicks.
    bool isActive = false;
};

}  // namespace game
