#pragma once

#include "house_ads/views/house_ad_view.hpp"
#include "house_ads/views/interstitial_appear_animator.hpp"

namespace QuarlowAdsManager {

/// A picture over the whole screen, in the server's frame. After a click it stays until the player comes back.
class InterstitialHouseAd final : public HouseAdView {
public:
    static void Describe(Schema<InterstitialHouseAd>& schema);

    void OnCloseButtonClicked();
    /// Closes it without a report.
    void HidePanel();

    // Of the ad button.
    void OnPointerDown() { SetPressed(true); }
    void OnPointerUp();
    void OnPointerExit() { SetPressed(false); }

private:
    void DefineConnections() override;
    void Initialize() override;
    void OnFocus(bool focused) override;

    void AskForFrame();
    void OnCreativeLoaded(const Sprite& creative);
    void SetPressed(bool pressed);
    Routine CloseAfterReturn();

    Ref<UiImage> adImage;
    Ref<UiImage> headerImage;
    Ref<UiImage> closeButtonImage;
    Ref<UiImage> adButton;
    Ref<UiText> adButtonTextComponent;
    Ref<InterstitialAppearAnimator> appearAnimator;
    bool isPressed = false;
    bool adHasBeenClicked = false;
    bool isClosing = false;
};

}  // namespace QuarlowAdsManager
