// Frames of the busiest level while its crates go up one after another, and frames of plain aiming.

#include <cmath>

#include <benchmark/benchmark.h>

#include "bench_game.hpp"
#include "engine/formats/text.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/input.hpp"

namespace bench {
namespace {

using platform::InputEvent;

/// The level with the most to draw, played by its stored solution: two grenades into two towers of crates.
constexpr auto BUSIEST_LEVEL = "level Grenades 24";
/// The level whose aiming has the longest path to show.
constexpr auto AIMING_LEVEL = "level Standard 57";
constexpr int AIMING_FRAMES = 120;

void Push(drive::Driver& driver, InputEvent::Kind kind, engine::Vec2 point) {
    driver.App().Runtime().Inputs().Push({kind, point});
}

void RunDrawnFrames(DrivenGame& game, double seconds, std::vector<TimedFrame>& frames) {
    for (long frame = 0; frame < std::lround(seconds / drive::Driver::FRAME); ++frame) {
        frames.push_back(RunDrawnFrame(game));
    }
}

/// Every frame of the level from its opening to its end, drawn.
std::vector<TimedFrame> PlayBusiestLevel() {
    DrivenGame game;
    game.Execute(BUSIEST_LEVEL);
    drive::Driver& driver = game.Driver();
    // Its world's pictures are made while the intro shows; the opening frame itself is not a played one.
    engine::DrawFrame();
    std::vector<TimedFrame> frames;
    // The commands are those of the driver, each frame drawn and timed: "wait SECONDS" and "shoot X Y", as a finger
    // pressed in the middle of the screen and let go over the world point.
    const std::string solution = SolutionOf(BUSIEST_LEVEL);
    for (const std::string_view command : engine::Split(solution, ';')) {
        const std::vector<std::string_view> words = engine::Split(engine::Trimmed(command), ' ');
        if (words.size() == 2 && words[0] == "wait") {
            RunDrawnFrames(game, std::stod(std::string(words[1])), frames);
        } else if (words.size() == 3 && words[0] == "shoot") {
            const engine::Vec2 target(std::stof(std::string(words[1])), std::stof(std::string(words[2])));
            Push(driver, InputEvent::Kind::PointerDown, driver.ScreenSize() / 2.0F);
            frames.push_back(RunDrawnFrame(game));
            Push(driver, InputEvent::Kind::PointerUp, engine::Camera::Main()->WorldToScreen(target));
            frames.push_back(RunDrawnFrame(game));
        } else {
            throw std::runtime_error(fmt::format("the bench cannot play \"{}\"", command));
        }
    }
    while (!game.LevelIsOver() && frames.size() < 3000) frames.push_back(RunDrawnFrame(game));
    if (game.Driver().State()["outcome"].Or("") != "won") throw std::runtime_error("the busiest level was not won");
    return frames;
}

void BusiestLevelDuringBlasts(benchmark::State& state) {
    std::vector<double> wall;
    std::vector<double> processor;
    std::vector<double> update;
    std::vector<double> updateAndList;
    int mostDrawCalls = 0;
    int loadingFrames = 0;
    int rasterisingFrames = 0;
    for ([[maybe_unused]] auto turn : state) {
        for (const TimedFrame& frame : PlayBusiestLevel()) {
            wall.push_back(frame.wall);
            processor.push_back(frame.processor);
            update.push_back(frame.update);
            updateAndList.push_back(frame.update + frame.drawList);
            mostDrawCalls = std::max(mostDrawCalls, frame.drawn.drawCalls);
            loadingFrames += frame.filesRead > 0 ? 1 : 0;
            rasterisingFrames += frame.drawn.rasterised > 0 ? 1 : 0;
        }
    }
    state.counters["p99_ms"] = Percentile(wall, 0.99);
    state.counters["p99_cpu_ms"] = Percentile(processor, 0.99);
    state.counters["p99_update_cpu_ms"] = Percentile(update, 0.99);
    state.counters["p99_update_and_list_cpu_ms"] = Percentile(updateAndList, 0.99);
    state.counters["median_ms"] = Percentile(wall, 0.5);
    state.counters["max_ms"] = Percentile(wall, 1);
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["loading_frames"] = loadingFrames;
    state.counters["rasterising_frames"] = rasterisingFrames;
    state.counters["frames"] = static_cast<double>(wall.size());
}
BENCHMARK(BusiestLevelDuringBlasts)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A finger held down and moved about, drawn each frame.
void PlainAiming(benchmark::State& state) {
    long mostAllocations = 0;
    long allocatingFrames = 0;
    long frames = 0;
    for ([[maybe_unused]] auto turn : state) {
        DrivenGame game;
        game.Execute(AIMING_LEVEL);
        // The start-up's last chores, such as counting the launch for the trophies, are done by then.
        game.Execute("wait 5");
        drive::Driver& driver = game.Driver();
        const engine::Vec2 middle = driver.ScreenSize() / 2.0F;
        Push(driver, InputEvent::Kind::PointerDown, middle);
        // The first frames of an aim make its dots and draw them for the first time.
        for (int frame = 0; frame < 10; ++frame) RunDrawnFrame(game);
        for (int frame = 0; frame < AIMING_FRAMES; ++frame) {
            const float turn = static_cast<float>(frame) / AIMING_FRAMES * 2 * engine::PI;
            Push(driver, InputEvent::Kind::PointerMove, middle + engine::Vec2(std::cos(turn), std::sin(turn)) * 150.0F);
            const TimedFrame timed = RunDrawnFrame(game);
            mostAllocations = std::max(mostAllocations, timed.allocations);
            allocatingFrames += timed.allocations > 0 ? 1 : 0;
            ++frames;
        }
    }
    state.counters["most_allocations"] = static_cast<double>(mostAllocations);
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(PlainAiming)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bench
