#pragma once

#include "desktop/base_platform.hpp"
#include "desktop/services/desktop_device.hpp"
#include "engine/formats/files.hpp"
#include "engine/render/bitmap.hpp"
#include "house_ads/house_ads_manager.hpp"
#include "house_ads/views/house_ads_placement.hpp"
#include "support/empty_menu_test.hpp"
#include "support/web_server.hpp"

namespace test {

namespace ads = QuarlowAdsManager;

/// The game against an ad server on loopback, which has no ads until the test offers one.
class HouseAdsTest : public EmptyMenuTest {
protected:
    static constexpr auto BETWEEN_LEVELS = ads::Placement::FULL_SCREEN_BETTWEEN_LEVELS;
    static constexpr const char* GET_AD = "/ads/GetAd.php";
    static constexpr const char* STORE_PAGE = "https://example.com/game";
    static constexpr engine::Pixel RED{255, 0, 0, 255};

    HouseAdsTest() {
        options.settings.servers.houseAds = server.Url("/ads/");
        options.settings.servers.houseAdsAnalytics = server.Serve("/events", {});
        server.Serve(GET_AD, {R"({"adId":-1})"});
    }

    std::string Png(glm::ivec2 size, engine::Pixel color = RED) const {
        const std::filesystem::path file = dataFolder.Path() / "made.png";
        engine::Bitmap(size, color).SavePng(file);
        return engine::ReadWholeFile(file).value();
    }
    /// Two seconds of 360 x 640, in which a white ball crosses a green pitch from left to right.
    static std::string Clip() {
        return engine::ReadWholeFile(desktop::AssetFolder().parent_path() / "test-clip.mp4").value();
    }

    /// The server's answer for an ad whose creative it serves at `path`.
    engine::Json Ad(ads::AdType type, std::string creative, const std::string& path = "/files/ad_12.png") {
        return engine::Json::Object{{"adId", 12},
                                    {"adType", static_cast<int>(type)},
                                    {"url", server.Serve(path, {std::move(creative)})},
                                    {"clickUrl", STORE_PAGE},
                                    {"buttonText", "Play now"},
                                    {"buttonColor", "#35c9f0"}};
    }
    void Offer(const engine::Json& ad) { server.Serve(GET_AD, {ad.Text()}); }

    /// Asks for the placement's ad, and lets the fetch that this starts end.
    static std::optional<ads::HouseAdDTO> Ask(ads::Placement placement = BETWEEN_LEVELS) {
        auto ad = ads::HouseAdsManager::instance()->AskForPlacementAd(static_cast<int>(placement));
        RunUntilNetworkIsIdle();
        return ad;
    }
    void Cache(const engine::Json& ad, ads::Placement placement = BETWEEN_LEVELS) {
        Offer(ad);
        Ask(placement);
    }
    /// Fetches the ad, then asks for it as an end panel does.
    void Show(const engine::Json& ad) {
        Cache(ad);
        ASSERT_TRUE(ads::HouseAdsPlacement::CreateAdAtPlacement(BETWEEN_LEVELS));
    }

    /// A file in the data folder; empty when it is missing.
    std::string File(const std::string& path) const {
        return engine::ReadWholeFile(dataFolder.Path() / path).value_or("");
    }
    static const std::vector<std::string>& OpenedUrls() {
        return Service<desktop::DesktopDevice>(&platform::Platform::device).OpenedUrls();
    }

    WebServer server;
};

}  // namespace test
