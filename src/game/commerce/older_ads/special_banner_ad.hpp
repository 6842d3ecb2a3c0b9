#pragma once

#include "engine/ui/ui.hpp"
#include "game/commerce/little_requester.hpp"
#include "game/commerce/older_ads/ad_json.hpp"

namespace game {

/// A scene's slot for the special banner: an image that is a button.
class BannerAds final : public UiElement {
public:
    void SetSprite(Sprite sprite);
    void SetUrl(std::string url) { AdAddress = std::move(url); }
    void OnButtonPressed() const;

private:
    void OnCreated() override;

    std::string AdAddress;
    bool visible = false;
};

/// Downloads a banner, and for the rest of the run puts it into the slot "UI_BannerAd" of every scene that has one.
class SpecialBannerAd final : public Component, public LittleRequester::ILittleReceiver {
public:
    /// Starts the download.
    void SetAdJson(AdJson ad);
    void OnMessageReceived(const LittleRequester::LittleResponse& response) override;
    void TryShowAd();

private:
    void OnCreated() override;

    AdJson jsonForAd;
    Sprite adSprite;
    bool readyToShow = false;
};

}  // namespace game
