#pragma once

#include "engine/ui/ui.hpp"
#include "house_ads/prelude.hpp"

namespace QuarlowAdsManager {

/// Fades and pops an image interstitial in and out. Adding it to the panel hides that.
class InterstitialAppearAnimator final : public Component {
public:
    InterstitialAppearAnimator(SceneObject& adTransform, UiImage& adButtonImage, UiText& adButtonText)
        : adTransform(adTransform), adButtonImage(adButtonImage), adButtonText(adButtonText) {}

    /// The button follows the rest.
    void AppearCanvas();
    void AppearButton();
    void DisappearPanel();
    void SetOnDisappearCompleteAction(Callback<> action) { onDisappearCompleteAction = std::move(action); }

    /// Of the ad's picture, once it has appeared.
    float finalCanvasScale = 1;

private:
    void OnCreated() override;

    void OnCanvasTween(float value);
    void OnButtonTween(float value);
    void OnDisappearPanelTween(float value);
    void OnDisappearComplete() const { onDisappearCompleteAction(); }

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> adTransform;
    Ref<UiImage> adButtonImage;
    Ref<UiText> adButtonText;
    Callback<> onDisappearCompleteAction;
};

}  // namespace QuarlowAdsManager
