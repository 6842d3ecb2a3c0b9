/*
 * Tries out ad formats that are downloaded and then shown as a web page or played as a video. A
 * trial is spawned from a template with the address of a page on the local server, and is run
 * until the download has been handled. The results are read from the data folder, the recorded web
 * view visits, the sound output and the log.
 */
#include <zip.h>

#include "desktop/services/browser_web_views.hpp"
#include "house_ads/house_ads_test.hpp"

namespace test {
namespace {

using namespace testing;

class AdFormatTrialsTest : public HouseAdsTest {
protected:
    std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) const {
        zip_t* zip = zip_open((dataFolder.Path() / "made.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, content] : entries) {
            // The zip source keeps a pointer to the content without copying it, so the entries
            // must live until zip_close, which reads them and writes the file.
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
        }
        zip_close(zip);
        return File("made.zip");
    }

    /// Runs a template until its download has been dealt with.
    void Try(const std::string& yaml) {
        Spawn(yaml);
        RunFrames();
        RunUntilNetworkIsIdle();
        RunFor(1.2);
    }
    void Try(std::string_view component, WebServer::Page download) {
        Try(fmt::format("{}: {{Url: '{}'}}", component, server.Serve("/download", std::move(download))));
    }

    static const auto& Visits() { return Service<desktop::BrowserWebViews>(&platform::Platform::webViews).Visits(); }
};

TEST_F(AdFormatTrialsTest, AZippedPageIsUnpackedAndShown) {
    // The space makes the test cover escaping: the folder on disk keeps it, while the page's
    // address needs %20. It must be set before the start.
    options.dataFolder /= "my games";
    StartEmpty();
    Try("WebView", {Zip({{"index.html", "<p>Hello"}, {"js/game.js", "play()"}})});

    const std::string page = "file://" + dataFolder.Path().string() + "/my%20games/game/index.html";
    EXPECT_THAT(Visits(), ElementsAre(FieldsAre(page, FieldsAre(5, 100, 5, 240), ElementsAre(HasSubstr("userAgent")))));
    EXPECT_EQ(File("my games/game/js/game.js"), "play()");
    EXPECT_EQ(log.Count("CallOnStarted[" + page + "]") + log.Count("CallOnLoaded[" + page + "]"), 2);
}

TEST_F(AdFormatTrialsTest, AVideoIsShownInAPageOrPlayed) {
    options.settings.servers.sampleVideo = server.Serve("/sample.mp4", {Clip()});
    StartEmpty();
    Try("WebViewVideo", {"moving pictures"});
    EXPECT_EQ(File("video/video.mp4"), "moving pictures");
    EXPECT_THAT(File("video/index.html"), HasSubstr(R"(src="video.mp4" width="400" height="600")"));
    EXPECT_THAT(Visits(), SizeIs(1));

    Try("from: Prefabs/HouseAds/Trials/SampleVideo");
    EXPECT_EQ(File("video.mp4"), Clip());
    // Queued samples show that the clip's sound track was decoded too, not merely saved.
    EXPECT_GT(Speakers().voices.back().samplesQueued, 0U);
}

TEST_F(AdFormatTrialsTest, AFailedDownloadOrABadArchiveStopsTheTrial) {
    StartEmpty();
    // An absolute path, to go with the relative one that climbs out by two folders; both must be
    // refused.
    const std::string outside = (dataFolder.Path() / "outside").string();
    const std::vector<std::tuple<const char*, WebServer::Page, const char*>> cases{
        {"WebView", {.status = 404}, "cannot download"},
        {"WebViewVideo", {.status = 404}, "cannot download"},
        {"WebView", {"garbage"}, "no zip file"},
        {"WebView", {Zip({{"index.html", "x"}, {"js/../../outside", "x"}})}, "outside its folder"},
        {"WebView", {Zip({{"index.html", "x"}, {outside, "x"}})}, "outside its folder"},
    };
    for (const auto& [component, download, complaint] : cases) {
        Try(component, download);
        EXPECT_TRUE(log.TakeError(complaint)) << complaint;
    }
    Try("from: Prefabs/HouseAds/Trials/SampleVideo");
    EXPECT_TRUE(log.TakeError("cannot download"));

    EXPECT_THAT(Visits(), IsEmpty());
    // The bad archives also hold a harmless index.html, listed first. Its absence shows that an
    // archive is refused as a whole, not unpacked up to the bad entry.
    for (const char* file : {"outside", "game/index.html", "video/video.mp4", "video.mp4"}) {
        EXPECT_FALSE(engine::PathExists(dataFolder.Path() / file)) << file;
    }
}

}  // namespace
}  // namespace test
