// From the start of the process to the menu's first frame, and what an idle menu costs, with the real game in an
// offscreen window.

#include <thread>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.hpp"
#include "app/settings.hpp"
#include "bench_game.hpp"
#include "desktop/sdl_display.hpp"
#include "desktop/window/window_events.hpp"
#include "desktop/window/window_platform.hpp"
#include "engine/scene/scene.hpp"
#include "game/foundation/loading_canvas_controller.hpp"

namespace bench {
namespace {

constexpr double LONGEST_LAUNCH = 30;
constexpr double IDLE_SECONDS = 10;
/// Long enough for the game to have reached its menu.
constexpr auto SETTLING = std::chrono::seconds(4);

// Both calls pass 1 as the last argument, so a value already in the environment is replaced.
void UseOffscreenWindows() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void LaunchToMenu(benchmark::State& state) {
    UseOffscreenWindows();
    std::vector<double> launches;
    for ([[maybe_unused]] auto turn : state) {
        // The child gets the clock reading taken just before it is started and subtracts it from
        // its own later reading, so both processes must read the same clock.
        launches.push_back(std::stod(RunChild({"launch", fmt::format("{}", MonotonicSeconds())}).output));
    }
    state.counters["median_s"] = Percentile(launches, 0.5);
    state.counters["max_s"] = Percentile(launches, 1);
    state.counters["min_s"] = Percentile(launches, 0);
}
BENCHMARK(LaunchToMenu)->Unit(benchmark::kMillisecond)->Iterations(7);

/// The share of one core that the game takes while its menu waits for the player.
void IdleMenu(benchmark::State& state) {
    UseOffscreenWindows();
    std::vector<double> shares;
    for ([[maybe_unused]] auto turn : state) {
        // Declared before the ender, so the folder is destroyed after the game has been stopped
        // and waited for.
        const desktop::TempFolder data;
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        const pid_t game = Start({BuiltProgram("vorlak"), "--data-dir", data.Path().string()}, "/dev/null", nowhere);
        close(nowhere);
        // Ends the game on every way out of the turn, an exception included; waitpid then reaps it
        // so that no zombie stays behind.
        const std::unique_ptr<const pid_t, void (*)(const pid_t*)> ender(&game, [](const pid_t* process) {
            kill(*process, SIGTERM);
            waitpid(*process, nullptr, 0);
        });
        std::this_thread::sleep_for(SETTLING);
        const double before = ProcessorSeconds(game);
        std::this_thread::sleep_for(std::chrono::duration<double>(IDLE_SECONDS));
        // Half a second of processor time over the 10 seconds gives 0.05. Work on several threads
        // adds up, so the share can pass 1.
        shares.push_back((ProcessorSeconds(game) - before) / IDLE_SECONDS);
    }
    state.counters["core_share"] = Percentile(shares, 0.5);
}
BENCHMARK(IdleMenu)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// Runs the game in this process until its menu scene has been drawn, then prints the seconds since
// `spawnedAt`. After LONGEST_LAUNCH it prints nothing and returns 1.
int LaunchChild(double spawnedAt) {
    const desktop::TempFolder data;
    desktop::Options options = app::DefaultOptions();
    options.dataFolder = data.Path();
    app::App game(desktop::MakeWindowPlatform(options));
    const auto& window = dynamic_cast<desktop::SdlDisplay&>(*game.Platform().display);

    // Paced as the game's own loop paces itself.
    constexpr double FRAME = 1.0 / 60;
    double last = MonotonicSeconds();
    while (MonotonicSeconds() - spawnedAt < LONGEST_LAUNCH) {
        // A frame that took 10 ms sleeps about 6.7 ms more; one that overran 1/60 s gives a
        // negative rest, which becomes no sleep.
        std::this_thread::sleep_for(std::chrono::duration<double>(std::max(last + FRAME - MonotonicSeconds(), 0.0)));
        const double now = MonotonicSeconds();
        const desktop::WindowEvents events = desktop::PollWindow(window);
        if (events.focused) game.SetInFront(*events.focused);
        // The exchange stores `now` in `last` and yields the old value, so the frame gets the real
        // time since the one before.
        game.Runtime().RunFrame(now - std::exchange(last, now));
        engine::DrawFrame();
        // Tested after the drawing, so the time printed includes that of the menu's frame.
        if (engine::SceneName() == game::MAIN_MENU_SCENE) {
            fmt::print("{}\n", MonotonicSeconds() - spawnedAt);
            return 0;
        }
    }
    return 1;
}

}  // namespace bench
