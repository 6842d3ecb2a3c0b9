/*
 * Declares the banner's view, whose press state is set by pointer down and cleared by up or exit.
 * The base's Show finds the image parts before it starts loading the creative that fills them.
 */
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/pointer.hpp"
#include "house_ads/views/house_ad_view.hpp"

namespace QuarlowAdsManager {

/// A picture in a banner slot. It stays after a click.
class BannerHouseAd final : public HouseAdView, public PointerHandler {
public:
    void OnPointerDown() override { SetPressed(true); }
    void OnPointerUp() override;
    void OnPointerExit() override { SetPressed(false); }
    // The optional holds a value, an empty span, which a caller can tell from nullopt.
    std::optional<std::span<const Wire>> TapWires() const override { return std::span<const Wire>(); }

private:
    void DefineConnections() override;
    void Initialize() override;

    void OnCreativeLoaded(const Sprite& creative);
    void SetPressed(bool pressed);

    Ref<UiImage> adImage;
    Ref<UiImage> frameImage;
    bool isPressed = false;
};

}  // namespace QuarlowAdsManager
