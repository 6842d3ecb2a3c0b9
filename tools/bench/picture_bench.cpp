// The frames and the memory of the menu while an ad server's pictures arrive.

#include <atomic>
#include <thread>

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include "bench_game.hpp"
#include "engine/formats/files.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/scene/search.hpp"
#include "game/commerce/older_ads/full_screen_ad.hpp"

namespace bench {
namespace {

/// The older ad server, whose full-screen ad has a large picture and two small ones. The pictures go out 1.5 s after
/// they are asked for, when the menu has long settled.
class AdServer {
public:
    explicit AdServer(glm::ivec2 pictureSize) {
        const desktop::TempFolder folder;
        const auto png = [&](glm::ivec2 size) {
            engine::Bitmap(size, {40, 200, 90, 255}).SavePng(folder.Path() / "made.png");
            return engine::ReadWholeFile(folder.Path() / "made.png").value();
        };
        const std::string picture = png(pictureSize);
        pictureBytes = picture.size();
        const std::string button = png({120, 120});
        const auto send = [this](const std::string& body) {
            return [this, body](const httplib::Request&, httplib::Response& response) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                response.set_content(body, "image/png");
                if (!firstSent) firstSent = MonotonicSeconds();
                ++sent;
            };
        };
        server.Get("/picture.png", send(picture)).Get("/pressed.png", send(button)).Get("/released.png", send(button));
        port = server.bind_to_any_port("127.0.0.1");
        const std::string base = fmt::format("http://127.0.0.1:{}", port);
        const std::string ad = fmt::format(
            R"({{"AdImagePath":"{0}/picture.png","AdName":"Bench","ShowType":1,"AdUrl":"https://example.com",)"
            R"("ButtonPressed":"{0}/pressed.png","ButtonReleased":"{0}/released.png"}})",
            base);
        server.Post("/AdsData/GetAdData.php", [ad](const httplib::Request&, httplib::Response& response) {
            response.set_content(ad, "application/json");
        });
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        address = base + "/AdsData/GetAdData.php";
    }
    ~AdServer() {
        server.stop();
        listener.join();
    }
    AdServer(const AdServer&) = delete;
    AdServer& operator=(const AdServer&) = delete;

    std::string address;
    std::size_t pictureBytes = 0;
    /// Both requests of a run get the ad, so six pictures go out.
    std::atomic<int> sent = 0;
    std::atomic<double> firstSent = 0;

private:
    httplib::Server server;
    int port = 0;
    std::thread listener;
};

/// Argument 0 is a picture of 4096 x 4096, argument 1 one of a phone's screen, 1080 x 1920.
void PicturesArriving(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const glm::ivec2 size = state.range(0) == 0 ? glm::ivec2(4096, 4096) : glm::ivec2(1080, 1920);
    std::vector<double> longestWall;
    std::vector<double> longestProcessor;
    std::vector<double> settledWall;
    std::vector<double> added;
    int complete = 0;
    for ([[maybe_unused]] auto turn : state) {
        AdServer server(size);
        DrivenGame game({"servers.olderAds=" + server.address});
        struct Frame {
            double start, wall, processor, rss;
        };
        std::vector<Frame> frames;
        // Until a second's worth of frames after the last picture has gone out.
        for (int after = 0; frames.size() < 20000 && after < 60; after += server.sent == 6 ? 1 : 0) {
            const double start = MonotonicSeconds();
            const TimedFrame timed = RunDrawnFrame(game);
            frames.push_back(
                {start, timed.wall, timed.processor, static_cast<double>(StatusKilobytes(getpid(), "VmRSS")) / 1024});
        }
        // The settled menu: the half second before the first picture went out.
        const double firstSent = server.firstSent;
        double wall = 0;
        double processor = 0;
        double before = 0;
        double rssBefore = 0;
        double rssMost = 0;
        for (const Frame& frame : frames) {
            if (frame.start < firstSent) {
                if (frame.start > firstSent - 0.5) before = std::max(before, frame.wall);
                rssBefore = frame.rss;
            } else {
                wall = std::max(wall, frame.wall);
                processor = std::max(processor, frame.processor);
                rssMost = std::max(rssMost, frame.rss);
            }
        }
        longestWall.push_back(wall);
        longestProcessor.push_back(processor);
        settledWall.push_back(before);
        added.push_back(rssMost - rssBefore);
        for (const game::FullScreenAd* ad : engine::FindAllInScene<game::FullScreenAd>()) complete += ad->CanAdBeShow();
    }
    state.counters["longest_frame_wall_ms"] = Percentile(longestWall, 1);
    state.counters["longest_frame_processor_ms"] = Percentile(longestProcessor, 1);
    state.counters["longest_frame_before_ms"] = Percentile(settledWall, 1);
    state.counters["memory_added_MB"] = Percentile(added, 0.5);
    state.counters["memory_added_max_MB"] = Percentile(added, 1);
    state.counters["ads_with_every_picture"] = complete;
    state.counters["picture_file_KB"] = static_cast<double>(AdServer(size).pictureBytes) / 1024;
}
BENCHMARK(PicturesArriving)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace bench
