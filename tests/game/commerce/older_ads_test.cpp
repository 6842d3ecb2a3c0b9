/*
 * Runs the client for the older ads against a local web server and checks what it asks for, shows
 * and remembers. The fixture points the game at the server and serves one small picture; StartWith
 * then sets the answer, launches the game and lets the transfers finish before the menu opens.
 * Calling it again within a test is a further run over the same data folder, so ads seen earlier
 * are still known.
 */
#include "desktop/services/desktop_device.hpp"
#include "engine/formats/files.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/ui/image.hpp"
#include "game/commerce/older_ads/ad_json.hpp"
#include "game/foundation/user_preferences.hpp"
#include "platform/http.hpp"
#include "support/game_test.hpp"
#include "support/web_server.hpp"

namespace game {
namespace {

using test::WebServer;
using testing::ElementsAre;

const std::string AD_PATH = "/AdsData/GetAdData.php";

struct OlderAdsTest : test::GameTest {
    OlderAdsTest() {
        // Has to be set before the launch, because the requests go out before the menu is there.
        Set("servers.olderAds=" + server.Url(AD_PATH));
        const std::filesystem::path file = dataFolder.Path() / "picture.png";
        Bitmap({90, 160}, {200, 40, 40, 255}).SavePng(file);
        picture = server.Serve("/picture.png", {*ReadWholeFile(file)});
    }

    /// All three of its pictures have one address.
    AdJson Ad(AdShowType type) const {
        return {.AdImagePath = picture,
                .AdName = "Boots",
                .ShowType = type,
                .AdUrl = "https://example.com/boots",
                .ButtonPressed = picture,
                .ButtonReleased = picture};
    }
    static WebServer::Page PageOf(const AdJson& ad) { return {ToJson(ad).Text()}; }

    /// Both requests get `answer`, and all transfers are over before the menu opens.
    void StartWith(const WebServer::Page& answer) {
        server.Serve(AD_PATH, answer);
        Launch();
        Do("wait 0.1");
        // Two rounds, because the pictures can only be asked for once the answer that names them
        // has arrived.
        for (int hop = 0; hop < 2; ++hop) RunUntilNetworkIsIdle();
        WaitForScene("MainMenu");
        Do("wait 1");
    }
    static auto OpenedUrls() { return Service<desktop::DesktopDevice>(&platform::Platform::device).OpenedUrls(); }

    WebServer server;
    std::string picture;
};

TEST_F(OlderAdsTest, EachRunAsksTwiceWithItsCountAndApplication) {
    Set("device.language=Polish");
    StartWith({});
    StartWith({});
    const auto request = [](int type, int runs) {
        // The body is a single zero byte. It is built by count because a string made from the
        // literal would end at that byte and be empty.
        return WebServer::Request{
            "POST",
            fmt::format("{}?AdTypeRequest={}&ApplicationID=82&ValueOfRequest={}&PlatfromID=1", AD_PATH, type, runs),
            "application/json", std::string(1, '\0')};
    };
    EXPECT_THAT(server.Requests(),
                testing::UnorderedElementsAre(request(1, 0), request(3, 0), request(1, 1), request(3, 1)));
}

TEST_F(OlderAdsTest, AClosedAdComesBackButAClickedOneNever) {
    StartWith(PageOf(Ad(AdShowType::FullScreen)));
    // Both requests got the ad, so there are two to close. Closing leaves no record, and the next
    // run shows the ad again.
    Do("tap OnCloseButtonClicked; wait 0.5; tap OnCloseButtonClicked; wait 0.5");
    EXPECT_EQ(driver->Count("FullScreenAd"), 0);

    StartWith(PageOf(Ad(AdShowType::FullScreen)));
    Do("tap OnAdClicked; wait 0.5");
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.com/boots"));
    // A click stores the ad's name, and that is what keeps it away in the third run.
    EXPECT_EQ(ReadWholeFile(dataFolder.Path() / "seenads.dat"), R"({"listOfVisitedAds":["Boots"]})");

    StartWith(PageOf(Ad(AdShowType::FullScreen)));
    EXPECT_EQ(driver->Count("FullScreenAd"), 0);
}

TEST_F(OlderAdsTest, TheBannerFillsTheMenuEachTimeUntilAdsAreRemoved) {
    StartWith(PageOf(Ad(AdShowType::SpecialBanner)));
    LoadScene("MainMenu");
    Do("wait 1; tap UI_BannerAd");
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.com/boots"));

    // Not saved, as only the menu is loaded again within the same run.
    UserPreferences::Data().adsDisabled_IAP = true;
    LoadScene("MainMenu");
    Do("wait 1");
    EXPECT_EQ(FindObjectNamed("UI_BannerAd"), nullptr);
}

TEST_F(OlderAdsTest, TheBannerGoesAtOnceWhenAdsAreBoughtAwayInTheMenu) {
    StartWith(PageOf(Ad(AdShowType::SpecialBanner)));
    LoadScene("MainMenu");
    Do("wait 1");
    ASSERT_TRUE(FindObjectNamed("UI_BannerAd") && FindObjectNamed("UI_BannerAd")->IsActive());
    Do("tap Store; wait 1; tap BuyNoAds; wait 0.5; tap Accept; wait 1");
    ASSERT_TRUE(UserPreferences::Data().adsDisabled_IAP);
    const engine::SceneObject* banner = FindObjectNamed("UI_BannerAd");
    // The menu isn't loaded again here, so the banner may be either gone or just inactive.
    EXPECT_FALSE(banner && banner->IsActive());
}

TEST_F(OlderAdsTest, AFullScreenAdThatCameBeforeAdsWereRemovedIsNotShown) {
    // StartWith can't be used, since ads have to be removed after the transfers are done but
    // before the menu opens.
    server.Serve(AD_PATH, PageOf(Ad(AdShowType::FullScreen)));
    Launch();
    Do("wait 0.1");
    for (int hop = 0; hop < 2; ++hop) RunUntilNetworkIsIdle();
    ASSERT_GT(driver->Count("FullScreenAd"), 0);
    UserPreferences::Data().adsDisabled_IAP = true;
    WaitForScene("MainMenu");
    Do("wait 1");
    // The ad object was already there before ads were removed, so the test looks for a close
    // button that can be pressed instead of counting objects.
    EXPECT_FALSE(std::ranges::any_of(driver->Buttons(),
                                     [](const auto& button) { return button.name == "FullScreenAdCloseButton"; }));
}

TEST_F(OlderAdsTest, BadAnswersLeaveTheMenuFree) {
    const auto withPicture = [this](AdShowType type, std::string address) {
        AdJson ad = Ad(type);
        ad.AdImagePath = std::move(address);
        return PageOf(ad);
    };
    const std::string good = PageOf(Ad(AdShowType::FullScreen)).body;
    const std::string garbage = server.Serve("/garbage.png", {"not a picture"});
    // Each answer has one flaw. The first two carry a good body, so only the status or the broken
    // transfer can be the reason to refuse them. The fifth is still valid JSON, but 2 << 20 spaces
    // make it over 2 MB long. The last three are well formed and name a picture that is a local
    // file or no picture at all.
    const WebServer::Page answers[] = {
        {good, 404},
        {.body = good, .delivery = WebServer::Delivery::CutOff},
        {"<html>"},
        {R"({"ShowType":"1","AdName":7})"},
        {good + std::string(2 << 20, ' ')},
        withPicture(AdShowType::FullScreen, "file://" + (dataFolder.Path() / "picture.png").string()),
        withPicture(AdShowType::FullScreen, garbage),
        withPicture(AdShowType::SpecialBanner, garbage),
    };
    for (const WebServer::Page& answer : answers) {
        // Cut to 80 characters, because one of the bodies is megabytes long.
        SCOPED_TRACE(answer.body.substr(0, 80));
        StartWith(answer);
        // The tap works only if no ad covers the menu.
        Do("tap Store; wait 5");
        EXPECT_EQ(driver->Count("FullScreenAd") + driver->Count("SpecialBannerAd"), 0);
    }
}

TEST_F(OlderAdsTest, APictureLargerThanAScreenIsRefusedUnreadAndOneOfAScreenShows) {
    const auto withPicture = [&](glm::ivec2 size) {
        const std::filesystem::path file = dataFolder.Path() / "large.png";
        Bitmap(size, {40, 200, 40, 255}).SavePng(file);
        AdJson ad = Ad(AdShowType::FullScreen);
        // Each size gets an address of its own, so the runs don't share one picture.
        ad.AdImagePath = server.Serve(fmt::format("/{}x{}.png", size.x, size.y), {*ReadWholeFile(file)});
        return PageOf(ad);
    };
    // A flat picture of 4096 x 4096 is a file of some 70 KB, and would take 64 MB to hold.
    StartWith(withPicture({4096, 4096}));
    EXPECT_GT(log.Count("A picture of 4096 x 4096 is larger than a screen"), 0);
    Do("wait 5");
    EXPECT_EQ(driver->Count("FullScreenAd"), 0);

    // A screen may be upright or on its side, so both pass at their full size. The next one is a
    // single pixel too wide and is refused.
    for (const glm::ivec2 size : {glm::ivec2(1080, 1920), glm::ivec2(1920, 1080)}) {
        StartWith(withPicture(size));
        EXPECT_EQ(Named("FullScreenAdImage").Get<engine::UiImage>().sprite.Size(), Vec2(size));
    }
    StartWith(withPicture({1081, 1920}));
    Do("wait 5");
    EXPECT_EQ(driver->Count("FullScreenAd"), 0);
}

TEST_F(OlderAdsTest, APictureThatTricklesInIsGivenUpWithinItsTimeLimit) {
    AdJson ad = Ad(AdShowType::FullScreen);
    // Only one of the three pictures is slow, but the ad must not show without it.
    ad.ButtonPressed = server.Serve("/slow.png", {.body = "x", .delivery = WebServer::Delivery::Trickle});
    // Measured on the real clock, because the transfer takes real time whatever the game's own
    // clock says.
    const auto before = std::chrono::steady_clock::now();
    StartWith(PageOf(ad));
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(20));
    // The transfer has to be ended, not merely ignored.
    EXPECT_FALSE(CurrentPlatform().http->IsBusy());
    Do("wait 5");
    EXPECT_EQ(driver->Count("FullScreenAd"), 0);
}

}  // namespace
}  // namespace game
