#include "game/commerce/older_ads/special_banner_ad.hpp"

#include "engine/scene/runtime.hpp"
#include "game/foundation/extensions.hpp"
#include "game/foundation/user_preferences.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"

namespace game {

using namespace LittleRequester;

void BannerAds::OnCreated() {
    Object().Get<UiButton>().onClick.Subscribe(this, &BannerAds::OnButtonPressed);
}

void BannerAds::SetSprite(Sprite sprite) {
    constexpr float HEIGHT = 460;
    auto& image = Object().Get<UiImage>();
    image.sprite = std::move(sprite);
    image.color = Color::White();
    visible = true;
    GetRect().SetHeight(HEIGHT);
}

void BannerAds::OnButtonPressed() const {
    if (visible) CurrentPlatform().device->OpenUrl(AdAddress);
}

void SpecialBannerAd::OnCreated() {
    Object().KeepAcrossScenes();
    SceneChanged().Subscribe(this, &SpecialBannerAd::TryShowAd);
}

void SpecialBannerAd::SetAdJson(AdJson ad) {
    jsonForAd = std::move(ad);
    LittleHttpNetworkRequester::instance()->DownloadSprite({.address = jsonForAd.AdImagePath, .sender = this});
}

void SpecialBannerAd::OnMessageReceived(const LittleResponse& response) {
    if (!response.result) return Object().Destroy();
    adSprite = response.sprite;
    readyToShow = true;
    TryShowAd();
}

void SpecialBannerAd::TryShowAd() {
    if (!readyToShow || UserPreferences::Data().adsDisabled_IAP) return;
    // An empty slot is inactive, so it is looked for below the canvases.
    for (const Canvas* canvas : FindAllInScene<Canvas>()) {
        SceneObject* slot = TransformDeepChildExtension::FindDeepChild(canvas->Object(), "UI_BannerAd");
        if (!slot) continue;
        slot->SetActive(true);
        auto& banner = slot->Get<BannerAds>();
        banner.SetSprite(adSprite);
        banner.SetUrl(jsonForAd.AdUrl);
        return;
    }
}

}  // namespace game
