// Restarting a level and going on to the next, once the world's pictures are loaded: the longest frame of each.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench_game.hpp"
#include "engine/scene/search.hpp"
#include "engine/scene/time.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/play/input_controller.hpp"

namespace bench {
namespace {

/// The busiest level, and the one before it.
constexpr auto LEVEL = "level Grenades 24";
constexpr auto LEVEL_BEFORE = "level Grenades 23";
constexpr double LONGEST_CHANGE = 10;

bool IsAiming() {
    const auto* input = engine::FindInScene<game::InputController>();
    return input && input->IsInputEnabled();
}

/// The longest frame of a change of level, in wall time and in processor time, in milliseconds.
struct Longest {
    double wall = 0;
    double processor = 0;
};

/// Draws frames until a new level has been loaded and can be played.
Longest LongestFrameUntilAiming(DrivenGame& game) {
    Longest longest;
    bool loaded = false;
    for (int frame = 0; !loaded || !IsAiming(); ++frame) {
        if (frame * drive::Driver::FRAME > LONGEST_CHANGE) throw std::runtime_error("the level does not open");
        const double age = engine::Time::SinceSceneLoad();
        const TimedFrame timed = RunDrawnFrame(game);
        longest = {std::max(longest.wall, timed.wall), std::max(longest.processor, timed.processor)};
        loaded = loaded || engine::Time::SinceSceneLoad() < age;
    }
    return longest;
}

void Settle(DrivenGame& game) {
    for (int frame = 0; frame < 60; ++frame) RunDrawnFrame(game);
}

void RestartAndNextLevel(benchmark::State& state) {
    std::vector<Longest> restarts;
    std::vector<Longest> nextLevels;
    for ([[maybe_unused]] auto turn : state) {
        DrivenGame game;
        game.Execute(LEVEL);
        Settle(game);
        for (int restart = 0; restart < 5; ++restart) {
            game::GameActions::OnRestartLevel.Rise();
            restarts.push_back(LongestFrameUntilAiming(game));
            Settle(game);
        }
        // On to the busiest level, over and over: the pictures of both are loaded after the first time.
        for (int next = 0; next < 4; ++next) {
            game.Execute(LEVEL_BEFORE);
            Settle(game);
            game::GameActions::OnPlayNext.Rise();
            const Longest longest = LongestFrameUntilAiming(game);
            if (next > 0) nextLevels.push_back(longest);
        }
    }
    for (const auto& [name, changes] : {std::pair{"restart", &restarts}, std::pair{"next", &nextLevels}}) {
        std::vector<double> wall;
        std::vector<double> processor;
        for (const Longest& change : *changes) {
            wall.push_back(change.wall);
            processor.push_back(change.processor);
        }
        state.counters[fmt::format("{}_ms", name)] = Percentile(wall, 0.5);
        state.counters[fmt::format("{}_worst_ms", name)] = Percentile(wall, 1);
        state.counters[fmt::format("{}_cpu_ms", name)] = Percentile(processor, 0.5);
        state.counters[fmt::format("{}_worst_cpu_ms", name)] = Percentile(processor, 1);
    }
}
BENCHMARK(RestartAndNextLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace bench
