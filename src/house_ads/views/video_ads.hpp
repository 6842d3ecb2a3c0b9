#pragma once

#include "engine/ui/ui.hpp"
#include "house_ads/views/house_ad_view.hpp"

namespace QuarlowAdsManager {

/// A playing video with an ad button and a close button; either ends it.
class VideoAd : public HouseAdView {
public:
    static void Describe(Schema<VideoAd>& schema);

    void OnAdButtonClicked();
    void OnCloseButtonClicked();

protected:
    void DefineConnections() override;
    void Initialize() override;

private:
    /// Makes all of the reference resolution fit on the screen.
    void FitCanvas();

    std::shared_ptr<Texture> renderTexture;
    Ref<UiImage> adButtonImage;
    Ref<UiText> adButtonText;
};

/// A video in a window, which can be closed at once.
class WindowedVideoAd final : public VideoAd {};

/// A video over the whole screen, which can be closed after a countdown.
class InterstitialVideoAd final : public VideoAd {
private:
    static constexpr int timeToShowCloseButton = 5;

    void DefineConnections() override;
    void Initialize() override;

    Routine CountDown();
    void SetClosable(bool closable);

    Ref<UiButton> closeButton;
    Ref<UiImage> closeButtonImage;
    Ref<UiText> secondsLeftText;
};

}  // namespace QuarlowAdsManager
