/*
 * Checks what a player sees of house ads and what the app reports about them: pictures, videos,
 * banner slots and stand-alone interstitials. The tests put up an ad, work it through the driver,
 * then compare the screen, the opened links and the posts to "/events". NewEvents hands out each
 * event once, so calls to it must stand in the order of the steps they check. It also lets frames
 * pass, which adds a little to the times measured afterwards.
 */
#include "engine/ui/ui.hpp"
#include "house_ads/house_ads_test.hpp"
#include "house_ads/views/interstitial_house_ad.hpp"

namespace test {
namespace {

using namespace testing;
using ads::AdType;
using engine::Json;
using engine::Vec2;

class HouseAdViewsTest : public HouseAdsTest {
protected:
    // The app already runs when a test body begins, so a test that changes a setting has to call
    // StartEmpty again.
    void SetUp() override { StartEmpty(); }

    /// The values of the events that have arrived since the last call.
    std::multimap<std::string, double> NewEvents() {
        RunUntilNetworkIsIdle();
        const auto posts = server.Requests("/events");
        // Sorted by event name, not by arrival: "Close" comes before "TimeToClose" and "View"
        // last, which is the order ElementsAre has to list them in.
        std::multimap<std::string, double> events;
        for (; eventsSeen < posts.size(); ++eventsSeen) {
            const Json record = Json::Parse(posts[eventsSeen].body).value();
            // The -1 stands in for a missing value and matches none of the expectations here.
            events.emplace(record["event"].Or(""), record["value"].Or(-1.0));
        }
        return events;
    }
    // The tolerance of 0.2 s is twelve frames, room for those that taps and network waits add.
    static auto About(double seconds) { return DoubleNear(seconds, 0.2); }

    Vec2 PixelOf(std::string_view name) {
        return driver->Flipped(Named(name).Get<engine::UiRect>().ScreenRect().Center());
    }

    engine::Bitmap Screen() {
        driver->Screenshot(dataFolder.Path() / "screen.png");
        return engine::Bitmap::Decode(File("screen.png")).value();
    }

    // Posts to "/events" already handed out. It starts at 0 for each test, as googletest builds a
    // new fixture every time.
    std::size_t eventsSeen = 0;
};

TEST_F(HouseAdViewsTest, AnImageInterstitialAppearsFittedAndReportsItsClosingOnce) {
    Show(Ad(AdType::InterstitialPortrait, Png({1080, 1920})));
    RunFor(2);
    EXPECT_THAT(NewEvents(), SizeIs(1));
    EXPECT_EQ(server.Requests("/events").at(0),
              (WebServer::Request{
                  "POST", "/events", "application/json",
                  R"({"app_id":38,"language":"en","placement_id":4,"ad_name":"ad_12","event":"View","value":1})"}));
    EXPECT_FLOAT_EQ(Named("AdImage").LocalScale().y, 1);
    EXPECT_EQ(Screen().At(270, 480), RED);

    // Looked up once, before the first tap: Named throws when no active object has the name, and
    // the first tap may take the button away.
    const Vec2 close = PixelOf("CloseButton");
    driver->Tap(close);
    driver->Tap(close);
    RunFor(0.2);
    // Two taps, yet one Close. The View was taken by the earlier call, so it does not appear
    // again.
    EXPECT_THAT(NewEvents(), ElementsAre(Pair("Close", 1), Pair("TimeToClose", About(2))));
    EXPECT_EQ(driver->Count("InterstitialHouseAd"), 0);
}

TEST_F(HouseAdViewsTest, AClickedInterstitialStaysUntilThePlayerComesBack) {
    Show(Ad(AdType::InterstitialLandscape, Png({1920, 1080})));
    // Leaving the app before any click must not count as time outside after a click; the View
    // below is the only event so far.
    Do("wait 1; pause; resume; wait 1");
    EXPECT_EQ(Named("Header").Get<engine::UiImage>().sprite.Name(), "interstitial_landscape_image_header");
    // A press that is let go outside the button is no click: no link opens and the button is back
    // at its full scale.
    driver->Drag(PixelOf("AdButtonImage"), PixelOf("AdImage"));
    EXPECT_THAT(OpenedUrls(), IsEmpty());
    EXPECT_EQ(Named("AdButtonImage").LocalScale().x, 1);
    EXPECT_THAT(NewEvents(), ElementsAre(Pair("View", 1)));

    Do("tap AdButtonImage");
    EXPECT_THAT(OpenedUrls(), ElementsAre(STORE_PAGE));
    EXPECT_THAT(NewEvents(), ElementsAre(Pair("Click", 1), Pair("TimeToClick", Gt(2))));
    EXPECT_EQ(driver->Count("InterstitialHouseAd"), 1);

    // The ad outlasts the click itself and goes only after the return. The 30 seconds count from
    // the pause to the resume.
    Do("pause; wait 30; resume; wait 0.3");
    EXPECT_THAT(NewEvents(), ElementsAre(Pair("TimeOutsideAppAfterClick", About(30))));
    EXPECT_EQ(driver->Count("InterstitialHouseAd"), 0);
}

TEST_F(HouseAdViewsTest, ACreativeLargerThanAScreenIsRefusedUnread) {
    // The first size exceeds the 1080 x 1920 accepted above in height alone, the second in both
    // directions.
    for (const glm::ivec2 size : {glm::ivec2(1080, 2400), glm::ivec2(4096, 4096)}) {
        Show(Ad(AdType::InterstitialPortrait, Png(size)));
        RunFor(1);
        EXPECT_EQ(log.Count(fmt::format("A picture of {} x {} is larger than a screen", size.x, size.y)), 1);
        EXPECT_EQ(driver->Count("InterstitialHouseAd"), 0);
        EXPECT_THAT(NewEvents(), IsEmpty());
    }
}

TEST_F(HouseAdViewsTest, AnInterstitialClosedBeforeItHasLoadedGoesAway) {
    Show(Ad(AdType::InterstitialPortrait, Png({8, 8})));
    // No frame is run here between showing and hiding, and neither a View nor a Close may be
    // reported for such an ad.
    engine::FindInScene<ads::InterstitialHouseAd>()->HidePanel();
    RunFor(0.2);
    EXPECT_EQ(driver->Count("InterstitialHouseAd"), 0);
    EXPECT_THAT(NewEvents(), IsEmpty());
}

TEST_F(HouseAdViewsTest, AFullScreenVideoPlaysWithSoundAndCanBeClosedAfterFiveSeconds) {
    Show(Ad(AdType::FullScreenPortraitVideo, Clip(), "/trailer.mp4"));
    // Showing the video has just added its voice, so it is the last one. The index keeps meaning
    // that voice if others are added later.
    const std::size_t voice = Speakers().voices.size() - 1;
    const auto secondsOfSound = [&] { return static_cast<double>(Speakers().voices.at(voice).samplesQueued) / 96000; };
    // Finds the ball on the middle row, halfway between the first and last bright pixel: 50 to 70
    // gives 60. Without a bright pixel it gives -1, which fails all the checks below.
    const auto ballAt = [&] {
        const engine::Bitmap screen = Screen();
        std::vector<int> white;
        for (int x = 0; x < screen.size.x; ++x) {
            if (screen.At(x, screen.size.y / 2)[0] > 200) white.push_back(x);
        }
        return white.empty() ? -1 : (white.front() + white.back()) / 2;
    };
    const auto secondsLeft = [] { return Named("SecondsLeftText").Get<engine::UiText>().Text(); };

    EXPECT_NEAR(ballAt(), 60, 10);
    EXPECT_EQ(secondsLeft(), "5");
    RunFor(1);
    EXPECT_NEAR(ballAt(), 270, 10);
    // After one second of picture 1.25 seconds of sound are queued, so the sound is handed over a
    // little ahead.
    EXPECT_NEAR(secondsOfSound(), 1.25, 0.1);
    RunFor(3.5);
    EXPECT_NEAR(ballAt(), 472, 10);
    // At 4.5 s the sound still totals 2 seconds; a clip that started over would have queued more.
    EXPECT_NEAR(secondsOfSound(), 2, 0.1);
    // The countdown rounds up: 5 - 4.5 leaves 0.5, shown as "1".
    EXPECT_EQ(secondsLeft(), "1");

    // Too early at about 4.5 s, so the tap does nothing. A further 0.6 s passes the five seconds
    // and the same button works.
    driver->Tap(PixelOf("CloseButton"));
    EXPECT_THAT(NewEvents(), ElementsAre(Pair("View", 1)));
    Do("wait 0.6; tap CloseButton");
    EXPECT_THAT(NewEvents(), ElementsAre(Pair("Close", 1), Pair("TimeToClose", About(5.2))));
    EXPECT_EQ(driver->Count("InterstitialVideoAd"), 0);
    EXPECT_TRUE(Speakers().voices.at(voice).stopped);
}

TEST_F(HouseAdViewsTest, EitherButtonEndsAVideoAndOnlySafeLinksOpen) {
    // Ad type, link, button to tap and event expected. The windowed videos have no five-second
    // wait: the second case closes after one.
    const std::vector<std::tuple<AdType, const char*, const char*, const char*>> cases{
        {AdType::FullScreenLandscapeVideo, STORE_PAGE, "OnAdButtonClicked", "Click"},
        {AdType::WindowedPortraitVideo, STORE_PAGE, "OnCloseButtonClicked", "Close"},
        {AdType::WindowedLandscapeVideo, "file:///etc/passwd", "OnAdButtonClicked", "Click"},
    };
    for (const auto& [type, link, button, event] : cases) {
        SCOPED_TRACE(engine::EnumName(type));
        Show(Ad(type, Clip()).Set("clickUrl", link));
        // Serves as a check: it throws unless an object named after the ad type is active.
        Named(engine::EnumName(type));
        Do(fmt::format("wait 1; tap {}", button));
        EXPECT_THAT(NewEvents(),
                    ElementsAre(Pair(event, 1), Pair(std::string("TimeTo") + event, About(1)), Pair("View", 1)));
        EXPECT_THAT(driver->Buttons(), IsEmpty());
    }
    // One link from three ads: the second was closed, and the third reported its click but its
    // file link was not opened.
    EXPECT_THAT(OpenedUrls(), ElementsAre(STORE_PAGE));
}

TEST_F(HouseAdViewsTest, ABannerSlotShowsItsBannerOrRemovesItself) {
    const auto openScreen = [&] {
        Spawn(
            "{from: Prefabs/UI/Kit/Screen, children: [{from: Prefabs/HouseAds/BannerSlot, placement: "
            "OPTIONS_BANNER}]}");
        RunFrames(3);
        RunUntilNetworkIsIdle();
        return driver->Count("HouseAdsBannerPlacement");
    };
    Offer(Ad(AdType::Banner, "garbage"));
    EXPECT_EQ(openScreen(), 0);
    Offer(Ad(AdType::Banner, Png({880, 130})));
    // The first slot opened after the new offer still removes itself; the banner appears at the
    // next opening.
    EXPECT_EQ(openScreen(), 0);
    EXPECT_EQ(openScreen(), 1);
    EXPECT_EQ(Screen().At(270, 480), RED);

    Do("wait 1; tap BannerSlot; wait 1; tap BannerSlot");
    EXPECT_THAT(OpenedUrls(), ElementsAre(STORE_PAGE, STORE_PAGE));
    // A click leaves the banner in place. Both times count from its one View, not from the
    // previous click: about 1.1 and 2.1 seconds.
    EXPECT_THAT(NewEvents(), UnorderedElementsAre(Pair("View", 1), Pair("Click", 1), Pair("TimeToClick", About(1.1)),
                                                  Pair("Click", 1), Pair("TimeToClick", About(2.1))));
    EXPECT_THAT(server.Requests("/events").at(0).body, HasSubstr(R"("placement_id":2)"));

    Show(Ad(AdType::Banner, Png({880, 130})));
    // The one button is that of the slot opened above.
    EXPECT_THAT(driver->Buttons(), SizeIs(1)) << "A banner has no view over the screen";
}

TEST_F(HouseAdViewsTest, AStandAloneInterstitialShowsOnlyAPortraitPictureAndSpeaksTheDevicesLanguage) {
    Set("device.language=Polish");
    // Settings count from the next start, and SetUp has already started the app in English.
    StartEmpty();
    // Landscape comes first, while no other ad is up that could be counted. The portrait ad stays,
    // and its AdMark is read after the loop.
    for (const AdType type : {AdType::InterstitialLandscape, AdType::InterstitialPortrait}) {
        Cache(Ad(type, Png({8, 8})));
        Spawn("{from: Prefabs/HouseAds/StandAloneInterstitial, placement: FULL_SCREEN_BETTWEEN_LEVELS}");
        RunFor(1);
        RunUntilNetworkIsIdle();
        EXPECT_EQ(driver->Count("InterstitialHouseAd"), type == AdType::InterstitialPortrait ? 1 : 0);
    }
    EXPECT_EQ(Named("AdMark").FindInChildren<engine::UiText>()->Text(), "REKLAMA");
}

}  // namespace
}  // namespace test
