/*
 * Runs the house ads from request to cache to display against a local web server, whose pages
 * decide what the game receives. An ask hands out what an earlier one fetched and starts the next
 * fetch, so a test must ask twice to be given an ad. A fetched creative waits in tmp, described by
 * status.ini, until a later ask moves it to uncompressed. The tests judge by the files in the data
 * folder, the requests that reached the server and the objects in the scene.
 */
#include "engine/formats/ini.hpp"
#include "house_ads/caching/sprites_manager.hpp"
#include "house_ads/house_ads_test.hpp"
#include "platform/http.hpp"

namespace test {
namespace {

using namespace testing;
using ads::AdType;
using engine::Json;
using Delivery = WebServer::Delivery;

class HouseAdsServiceTest : public HouseAdsTest {
protected:
    std::size_t AdRequests() const { return server.Requests(GET_AD).size(); }

    /// Lets that much real time pass in one frame, and tells whether the ad was asked for again.
    bool AsksAgainAfter(double seconds) {
        const std::size_t before = AdRequests();
        engine::Runtime::Current().RunFrame(seconds);
        // The count is compared only once the network is idle, so that a request started in the
        // long frame has reached the server.
        RunUntilNetworkIsIdle();
        return AdRequests() > before;
    }
};

TEST_F(HouseAdsServiceTest, WithoutAServerNothingIsSentWaitedForOrWritten) {
    // The fixture's constructor has already filled in the addresses, so they are cleared here,
    // before the start.
    options.settings.servers = {};
    Start();
    EXPECT_FALSE(ads::HouseAdsPlacement::CreateAdAtPlacement(BETWEEN_LEVELS));

    EXPECT_EQ(log.Count("Initialize Quarlow House Ads appId=38 language=en version=1.2"), 2);
    EXPECT_THAT(engine::FindAllInScene<ads::RetryingRequest>(), IsEmpty());
    EXPECT_FALSE(engine::CurrentPlatform().http->IsBusy());
    EXPECT_FALSE(engine::PathExists(dataFolder.Path() / "38"));
    EXPECT_EQ(File("HouseAdsShowIdManagerData.dat"), "");
}

TEST_F(HouseAdsServiceTest, AnAdIsFetchedAndCachedThenPromotedInTheNextRun) {
    Set("device.language=Polish");
    Set("device.platform=iPhone");
    StartEmpty();
    Offer(Ad(AdType::InterstitialPortrait, "first").Set("buttonColor", "#1a2b3c80"));
    // Nothing is cached yet, so the first ask comes back empty; its fetch only fills tmp for a
    // later one.
    EXPECT_FALSE(Ask());
    EXPECT_EQ(File("38/pl/4/tmp/sprite.png"), "first");
    // The link and text come from the answer, the name from the creative's file name without its
    // extension. The colour loses its alpha: #1a2b3c80 is noted as #1A2B3C.
    EXPECT_EQ(File("38/pl/4/status.ini"),
              "[status]\ntmp_ready=1\nis_ad_cached=0\ncached_ad_type=2\nad_url=https://example.com/game\n"
              "button_text=Play now\nad_name=ad_12\nbutton_color=#1A2B3C\n");

    // Starts the game again over the same data folder, so what follows can only come from the
    // files of the first run.
    StartEmpty();
    Offer(Ad(AdType::WindowedPortraitVideo, "second", "/v1.2/trailer").Set("buttonColor", "teal-ish"));
    const std::string folder = "file://" + (dataFolder.Path() / "38/pl/4/uncompressed/").string();
    // One ask does two things: it promotes and returns the first ad, and it fetches the second
    // into the emptied tmp.
    EXPECT_THAT(Ask(), Optional(FieldsAre(AdType::InterstitialPortrait, folder, STORE_PAGE,
                                          engine::Color::Parse("#1a2b3c").value(), "Play now", "ad_12", 0)));
    EXPECT_EQ(File("38/pl/4/uncompressed/sprite.png"), "first");

    // The server now has no ad, yet the one fetched before is still handed out, and only then is
    // the placement's folder gone. Its colour, teal-ish, cannot be parsed and becomes black.
    server.Serve(GET_AD, {R"({"adId":-1})"});
    EXPECT_THAT(Ask(), Optional(FieldsAre(AdType::WindowedPortraitVideo, folder, STORE_PAGE, engine::Color::Black(),
                                          "Play now", "trailer", 0)));
    EXPECT_FALSE(engine::PathExists(dataFolder.Path() / "38/pl/4"));
    EXPECT_EQ(
        File("HouseAdsShowIdManagerData.dat"),
        R"({"appIds":[{"appId":38,"languages":[{"language":"pl","placements":[{"placementId":4,"showId":3}]}]}]})");

    // The views sent are those before the current ask, so three asks send 0, 1 and 2, while the
    // saved showId ends at 3.
    const auto asked = [](int views) {
        return WebServer::Request{
            "POST", GET_AD, "application/json",
            fmt::format(R"({{"applicationId":38,"language":"pl","platform":2,"placement":4,"views":{}}})", views)};
    };
    EXPECT_THAT(server.Requests(GET_AD), ElementsAre(asked(0), asked(1), asked(2)));
    EXPECT_THAT(server.Requests("/files"), ElementsAre(WebServer::Request{"GET", "/files/ad_12.png", "", ""}));
}

TEST_F(HouseAdsServiceTest, RetriesWaitEverLongerUpToAnHourUntilThePlacementAsksAgain) {
    StartEmpty();
    server.Serve(GET_AD, {.status = 500});
    Ask();
    // Each wait is 5 seconds longer than the last. The two steps stop 0.2 short of it and then go
    // 0.05 past it: for the first, 1.8 and then 2.05 seconds.
    for (const double wait : {2, 7, 12}) {
        EXPECT_FALSE(AsksAgainAfter(wait - 0.2)) << wait;
        EXPECT_TRUE(AsksAgainAfter(0.25)) << wait;
    }

    // An ask by the placement does not wait for the pending retry: it is sent at once, as request
    // 1 + 3 + 1 = 5, takes the old one's place and starts again from a wait of 2 seconds.
    Ask();
    EXPECT_EQ(AdRequests(), 5U);
    EXPECT_EQ(driver->Count("HouseAdRequest"), 1);
    EXPECT_FALSE(AsksAgainAfter(1.8));
    EXPECT_TRUE(AsksAgainAfter(0.25));

    // Without a limit the wait would reach 2 + 5 * 720 = 3602 seconds in round 719, more than the
    // 3600.1 that pass, and the assertion would fail. The 725 rounds go beyond that point.
    for (int failure = 0; failure < 725; ++failure) ASSERT_TRUE(AsksAgainAfter(3600.1)) << failure;
    EXPECT_FALSE(AsksAgainAfter(3599));
}

TEST_F(HouseAdsServiceTest, BadAnswersAreRetriedOrDroppedAndLeaveTheGameAlone) {
    // Retried means that the ad is asked for again after the first wait, Dropped that it is not,
    // and CachedButNotShown that the creative is stored and its placement created, but no ad stays
    // on the screen.
    enum class Outcome { Retried, Dropped, CachedButNotShown };
    using enum Outcome;
    const auto good = [&] { return Ad(AdType::InterstitialPortrait, Png({8, 8})); };
    const auto with = [&](std::string_view key, Json value) {
        return WebServer::Page{good().Set(key, std::move(value)).Text()};
    };
    const auto creative = [&](const std::string& path, WebServer::Page page) {
        return with("url", server.Serve(path, std::move(page)));
    };
    const auto video = [&](const std::string& path, std::string file) {
        return WebServer::Page{Ad(AdType::FullScreenPortraitVideo, std::move(file), path).Text()};
    };
    // A playable clip outside the ad cache: if a file address were followed, it would yield a good
    // video and the case would not end in a retry.
    const std::string secret = (dataFolder.Path() / "secret.mp4").string();
    engine::ReplaceFile(secret, Clip());
    const std::vector<std::tuple<const char*, WebServer::Page, Outcome>> cases{
        {"404", {good().Text(), 404}, Retried},
        {"cut off", {.body = good().Text(), .delivery = Delivery::CutOff}, Retried},
        {"not JSON", {"<html>"}, Retried},
        {"wrong types", {R"({"adId":"7","adType":[2],"url":5,"clickUrl":{}})"}, Retried},
        {"huge answer", with("buttonText", std::string(1 << 20, 'x')), Retried},
        {"no link", with("clickUrl", ""), Retried},
        {"half of a video and game", with("adType", 8), Retried},
        {"video and game", {good().Set("adType", 8).Set("url2", "a").Set("clickUrl2", "b").Text()}, Dropped},
        {"unknown type", with("adType", 99), Dropped},
        {"file address", with("url", "file://" + secret), Retried},
        {"redirect to a file", creative("/r", {.status = 302, .headers = {{"Location", "file://" + secret}}}), Retried},
        {"creative cut off", creative("/c", {.body = Png({8, 8}), .delivery = Delivery::CutOff}), Retried},
        {"huge creative", creative("/h", {std::string(65 << 20, 'x')}), Retried},
        {"garbage picture", creative("/g", {"garbage"}), CachedButNotShown},
        {"vast picture", creative("/v", {Png({5000, 1})}), CachedButNotShown},
        {"garbage video", video("/g.mp4", Clip().substr(0, 500)), CachedButNotShown},
        {"playlist for a video", video("/p.mp4", "ffconcat version 1.0\nfile beside.mp4\n"), CachedButNotShown},
    };

    for (const auto& [name, page, outcome] : cases) {
        SCOPED_TRACE(name);
        // Each case begins with an empty cache and a new game, so no ad or waiting retry is left
        // from the case before.
        std::filesystem::remove_all(dataFolder.Path() / "38");
        StartEmpty();
        // Gives the scene one button of its own. If an ad had opened, its buttons would join Play
        // in the list checked below.
        Spawn("{from: Prefabs/UI/Kit/Screen, children: [{from: Prefabs/UI/Kit/Button, name: Play}]}");
        server.Serve(GET_AD, page);
        Ask();
        // An address that is refused outright fails without the network ever being busy.
        RunFrames(2);
        EXPECT_EQ(AsksAgainAfter(2.1), outcome == Retried);
        // Puts a real video where the playlist points, so that the case fails if the playlist is
        // followed. It has to wait until here, because the fetch creates the folder.
        if (outcome == CachedButNotShown) std::filesystem::copy(secret, dataFolder.Path() / "38/en/4/tmp/beside.mp4");

        EXPECT_EQ(ads::HouseAdsPlacement::CreateAdAtPlacement(BETWEEN_LEVELS), outcome == CachedButNotShown);
        RunFrames(3);
        EXPECT_THAT(driver->Buttons(), ElementsAre(Field(&engine::PressableButton::name, "Play")));
        RunUntilNetworkIsIdle();
    }
    EXPECT_THAT(server.Requests("/events"), IsEmpty());
}

TEST_F(HouseAdsServiceTest, AServerThatStallsHoldsNoFrameAndIsAskedOnlyOnce) {
    // Must be set before the start; it bounds how long the stalled requests below can hold up the
    // test.
    options.longestRequest = std::chrono::milliseconds(500);
    server.Serve(GET_AD, {.delivery = Delivery::Stall});
    server.Serve("/ads/GetStaticSprites.php", {.delivery = Delivery::Stall});
    StartEmpty();
    for (int ask = 0; ask < 3; ++ask) EXPECT_FALSE(ads::HouseAdsPlacement::CreateAdAtPlacement(BETWEEN_LEVELS));
    RunFor(1);
    // One request is for the ad and one for the frame pictures; the three asks have not added
    // more.
    EXPECT_THAT(engine::FindAllInScene<ads::RetryingRequest>(), SizeIs(2));

    // The time-out is the one wait here that goes by the machine's clock, hence cut short.
    RunUntilNetworkIsIdle();
    EXPECT_EQ(AdRequests(), 1U);
    Offer(Ad(AdType::Banner, "picture"));
    EXPECT_TRUE(AsksAgainAfter(2.1));
    EXPECT_EQ(File("38/en/4/tmp/sprite.png"), "picture");
}

TEST_F(HouseAdsServiceTest, AnAnswerCannotAddKeysToTheStatus) {
    StartEmpty();
    // Written out as it is, this text would add a second ad_url and a new section. The status must
    // keep its one section with seven entries, and the link its first value.
    Cache(Ad(AdType::Banner, "picture").Set("buttonText", "Go\nad_url=https://evil.example\r\n[other]"));
    const engine::Ini status(File("38/en/4/status.ini"));
    EXPECT_THAT(status.Sections(), ElementsAre(Field(&engine::Ini::Section::entries, SizeIs(7))));
    EXPECT_EQ(Ask()->adURL, STORE_PAGE);
}

TEST_F(HouseAdsServiceTest, InterruptedCachingNeverPairsAPictureWithAnotherAdsLink) {
    namespace fs = std::filesystem;
    StartEmpty();
    const ads::AdsCaching cache(38, "en");
    // The name serves as both link and picture, so a result such as a/b would give away a mixed
    // pair.
    const auto store = [&](const std::string& name) {
        cache.CacheAd({{}, 4}, {.adType = AdType::Banner, .clickUrl = name}, name);
    };
    // Not a mere look: GetCachedAd promotes a waiting ad first, and the picture is read from the
    // folder it was moved to.
    const auto shown = [&] {
        const auto ad = cache.GetCachedAd(4);
        return ad ? ad->adURL + "/" + File("38/en/4/uncompressed/sprite.png") : "nothing";
    };
    store("a");
    EXPECT_EQ(shown(), "a/a");

    // The status cannot be written: a folder has the name of its draft.
    const fs::path blocker =
        fmt::format("{}.{}.vorlak-draft", (cache.GetPlacementPath(4) / "status.ini").string(), getpid());
    // The folder is given a child so that it cannot be replaced or removed as an empty one could.
    fs::create_directories(blocker / "in the way");
    store("b");
    EXPECT_TRUE(log.TakeError("Cannot write"));
    fs::remove_all(blocker);
    EXPECT_EQ(shown(), "a/a");

    // Stopped in the promotion, after the move.
    store("c");
    // Does the promotion's file moves by hand but leaves status.ini as it was, still announcing a
    // picture in tmp. The next ask must cope with finding it already moved.
    fs::remove_all(cache.GetUncompressedPath(4));
    fs::rename(cache.GetTmpPath(4), cache.GetUncompressedPath(4));
    EXPECT_EQ(shown(), "c/c");

    // A second answer that cannot be noted, while the first still waits.
    store("d");
    fs::create_directories(blocker / "in the way");
    store("e");
    EXPECT_TRUE(log.TakeError("Cannot write"));
    fs::remove_all(blocker);
    // The failed e must not have replaced the picture of d, which was still in tmp when e arrived.
    EXPECT_EQ(shown(), "d/d");
}

TEST_F(HouseAdsServiceTest, AnAnswerForAnEarlierInitialisationIsDropped) {
    StartEmpty();
    Offer(Ad(AdType::Banner, "picture"));
    // Calls the manager directly because the fixture's Ask would let the answer arrive before the
    // second initialisation.
    ads::HouseAdsManager::instance()->AskForPlacementAd(4);
    ads::HouseAdsManager::instance()->InitializeHouseAdsManager(39);
    RunUntilNetworkIsIdle();
    EXPECT_EQ(AdRequests(), 1U);
    // A missing file reads as empty, so the joined text is empty only if neither app id got a
    // status.
    EXPECT_EQ(File("38/en/4/status.ini") + File("39/en/4/status.ini"), "");
}

TEST_F(HouseAdsServiceTest, ThePlacementsStatesFetchTheActiveAndDeleteTheOthers) {
    StartEmpty();
    // Placement 4 needs a cached ad first, or its deletion could not be seen. The offer stays on
    // the server and also answers the fetch for placement 3.
    Cache(Ad(AdType::Banner, "picture"));
    const std::string address = server.Serve(
        "/states", {R"({"placements":[{"state":true,"placement":3},null,{"state":false,"placement":4}]})"});
    ads::HouseAdsHttpManager::instance()->SendGetAllPlacements(
        address, 38, "en", ads::PlatformType::Android,
        ads::HouseAdsManager::instance()->receiveWebResponseGetAllPlacementsResponseEvent);
    RunUntilNetworkIsIdle();
    EXPECT_EQ(File("38/en/3/tmp/sprite.png"), "picture");
    EXPECT_FALSE(engine::PathExists(dataFolder.Path() / "38/en/4"));
}

TEST_F(HouseAdsServiceTest, FramePicturesAreKeptOnlyAsAWholeSetAndABrokenOneGivesWayToTheDefault) {
    using Type = ads::FileNameCachedSprite;
    Json addresses;
    for (int type = 1; type <= 6; ++type) {
        // Type 6 is empty and type 2 is no picture; the others are 10 times their type wide, so a
        // width tells which picture was used.
        const std::string picture = type == 6 ? "" : type == 2 ? "garbage" : Png({10 * type, 10});
        addresses.Set(engine::EnumName(Type{type}), server.Serve(fmt::format("/frame{}", type), {picture}));
    }
    server.Serve("/ads/GetStaticSprites.php", {addresses.Text()});
    const auto widths = [&] {
        // A width stays 0 if its callback has not run within the two frames.
        std::vector<float> found(6);
        const auto manager = ads::HouseAdsCachingSpritesManager::instance();
        for (int type = 1; type <= 6; ++type) {
            manager->GetCachedSprite(
                Type{type}, {manager.Get(), [&, type](const engine::Sprite& it) { found[type - 1] = it.Size().x; }});
        }
        RunFrames(2);
        return found;
    };

    StartEmpty();
    RunUntilNetworkIsIdle();
    EXPECT_EQ(server.Requests("/ads/GetStaticSprites.php").at(0).body,
              R"({"applicationId":38,"language":"en","platform":1})");
    // The empty sixth picture spoils the whole set, so even the good ones give way to the
    // defaults.
    EXPECT_THAT(widths(), ElementsAre(560, 120, 560, 980, 210, 980));

    server.Serve("/frame6", {Png({60, 10})});
    // Used only to let time pass for the retry; the result is about ad requests and does not
    // matter here.
    AsksAgainAfter(7.1);
    // With the set complete, the served pictures are used. Type 2 was kept on disk but cannot be
    // decoded, so it alone stays at its default width of 120.
    EXPECT_THAT(widths(), ElementsAre(10, 120, 30, 40, 50, 60));
    EXPECT_EQ(File("38/en/interstitial_portrait_image_close_button.png"), "garbage");
}

}  // namespace
}  // namespace test
