// The whole game without drawing, against the clock: every level played through its solution.

#include <benchmark/benchmark.h>

#include "bench_game.hpp"
#include "engine/scene/time.hpp"

namespace bench {
namespace {

/// The end panels come and go after a win.
constexpr auto AFTER_THE_END = "wait 3";

void WithoutDrawing(benchmark::State& state) {
    const std::vector<std::string> levels = AllLevels();
    const std::vector<std::string> solutions = AllSolutions();
    double played = 0;
    double taken = 0;
    for ([[maybe_unused]] auto turn : state) {
        DrivenGame game;
        const double startedAt = engine::Time::RealNow();
        const std::clock_t start = std::clock();
        for (std::size_t level = 0; level < levels.size(); ++level) {
            game.Execute(levels[level]);
            game.Execute(solutions[level]);
            game.Execute(AFTER_THE_END);
        }
        taken += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        played += engine::Time::RealNow() - startedAt;
    }
    state.counters["times_real_time"] = played / taken;
    state.counters["played_s"] = played;
}
BENCHMARK(WithoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bench
