// The game's peak memory against an empty SDL window, and its memory over many level loads.

#include <fstream>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench_game.hpp"

namespace bench {
namespace {

constexpr int LEVEL_LOADS = 500;
/// The first time round, each level's templates and pictures join the caches; the later loads are held against that.
constexpr int SETTLING_LOADS = 150;

/// Argument 1 draws through SDL's software renderer rather than OpenGL, which this machine has only in software.
void PeakMemoryAboveEmptyWindow(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (state.range(0) == 1) setenv("SDL_RENDER_DRIVER", "software", 1);
    std::vector<double> above;
    std::vector<double> empty;
    for ([[maybe_unused]] auto turn : state) {
        const long window = std::stol(RunToEnd({BuiltProgram("vorlak-bench-empty-window")}).output);
        const long game = std::stol(RunChild({"game-memory"}).output);
        empty.push_back(static_cast<double>(window) / 1024);
        above.push_back(static_cast<double>(game - window) / 1024);
    }
    state.counters["above_empty_MB"] = Percentile(above, 0.5);
    state.counters["above_empty_max_MB"] = Percentile(above, 1);
    state.counters["empty_window_MB"] = Percentile(empty, 0.5);
    unsetenv("SDL_RENDER_DRIVER");
}
BENCHMARK(PeakMemoryAboveEmptyWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

/// vorlak-drive loads the levels in turn, each followed by two seconds of play.
void MemoryOverLevelLoads(benchmark::State& state) {
    for ([[maybe_unused]] auto turn : state) {
        const desktop::TempFolder folder;
        const std::vector<std::string> levels = AllLevels();
        const std::filesystem::path commands = folder.Path() / "commands.txt";
        {
            std::ofstream file(commands);
            for (int load = 0; load < LEVEL_LOADS; ++load) file << levels[load % levels.size()] << "\nwait 2\n";
        }
        std::array<int, 2> pipe{};
        if (::pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
        const pid_t drive = Start({BuiltProgram("vorlak-drive"), "--data-dir", (folder.Path() / "data").string()},
                                  commands.string(), pipe[1]);
        close(pipe[1]);
        std::vector<double> afterLoad;
        std::string pending;
        std::array<char, 4096> buffer{};
        for (ssize_t got = 0; (got = read(pipe[0], buffer.data(), buffer.size())) > 0;) {
            pending.append(buffer.data(), got);
            for (std::size_t end = 0; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
                // Two replies for each load; the second comes after its play.
                if (pending.find("\"ok\":true") > end)
                    throw std::runtime_error("vorlak-drive: " + pending.substr(0, end));
                afterLoad.push_back(static_cast<double>(StatusKilobytes(drive, "VmRSS")) / 1024);
            }
        }
        close(pipe[0]);
        int status = 0;
        waitpid(drive, &status, 0);
        if (afterLoad.size() != 2 * LEVEL_LOADS) throw std::runtime_error("vorlak-drive stopped early");
        const auto at = [&](int load) { return afterLoad[2 * load - 1]; };
        const auto last = afterLoad.end();
        state.counters["rss_after_150_MB"] = at(SETTLING_LOADS);
        state.counters["rss_after_500_MB"] = at(LEVEL_LOADS);
        state.counters["rss_max_MB"] = *std::max_element(afterLoad.begin() + 2 * SETTLING_LOADS, last);
        state.counters["growth_MB"] = at(LEVEL_LOADS) - at(SETTLING_LOADS);
    }
}
BENCHMARK(MemoryOverLevelLoads)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int GameMemoryChild() {
    // The menu, then a level of each world and the busiest one, all drawn.
    DrivenGame game;
    for (int frame = 0; frame < 120; ++frame) RunDrawnFrame(game);
    for (const std::string_view level : {"level Standard 1", "level Standard 13", "level Standard 25",
                                         "level Standard 37", "level Standard 49", "level Grenades 24"}) {
        game.Execute(level);
        for (int frame = 0; frame < 120; ++frame) RunDrawnFrame(game);
    }
    fmt::print("{}\n", StatusKilobytes(getpid(), "VmHWM"));
    return 0;
}

}  // namespace bench
