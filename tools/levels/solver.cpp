/*
 * Searches for a winning plan shot by shot. Each round sweeps directions, waits and reaches from
 * the kept positions, merges neighbouring directions with the same outcome into windows, and ranks
 * those. The best wins are tested for flaws; if none is sound, the most promising different
 * positions start the next round. Since a round finishes before a further shot is added, the first
 * sound win uses the fewest shots this search can find. Games are played in worker copies, and
 * only their results come back.
 */
#include "levels/solver.hpp"

#include <set>
#include <span>

#include "levels/judge.hpp"

namespace levels {
namespace {

constexpr float BALL_STEP = 1;
// Coarser than for balls because each direction is tried at several reaches: 121 directions by 6
// reaches make 726 tries per wait, against 361 for a ball.
constexpr float GRENADE_STEP = 3;
/// How far from the shooting point the finger goes. For a ball that makes no difference.
const std::vector<float> BALL_REACHES{4};
const std::vector<float> GRENADE_REACHES{2, 3.5F, 5, 6.5F, 8, 10};
const std::vector<double> HESITATIONS{0.5, 1, 1.5, 2, 2.5, 3};
constexpr std::size_t WINDOWS_SHOWN = 5;
// Bounds the flaw checks per shot; wins ranked below this are not examined.
constexpr std::size_t WINS_CHECKED = 12;

/// Neighbouring directions in which a shot does the same.
struct Window {
    /// The last shot goes through the window's middle.
    Plan plan;
    float from;
    float to;
    float width;
    Result result;
};

// Two wins count as equal however they came about; otherwise the signatures must match too.
bool DoTheSame(const Result& a, const Result& b) {
    return a.won == b.won && a.lost == b.lost && (a.won || a.signature == b.signature);
}

/// Wins first, then what gets furthest, then what forgives most.
bool IsBetter(const Window& a, const Window& b) {
    // Tuples compare from left to right and the larger is better, so remaining and bounces are
    // negated. Changes are zeroed for wins, where width should decide instead: a win 9 degrees
    // wide beats one 5 wide even if it changes less.
    const auto rank = [](const Window& window) {
        const Result& result = window.result;
        // A slit that does much is luck, not a way to play.
        const bool wideEnough = window.to > window.from;
        return std::tuple(result.won, wideEnough, -result.remaining, result.won ? 0 : result.changes, window.width,
                          -result.bounces);
    };
    return rank(a) > rank(b);
}

class Search {
public:
    Search(Playtester& tester, const Workers& workers, LevelId level, const SearchOptions& options)
        : tester(tester),
          workers(workers),
          level(level),
          options(options),
          setup(InspectAll(tester, workers, {&level, 1}).front()) {}

    // Goes one shot deeper per round and returns as soon as a round holds a sound win. Empty when
    // the gold balls run out; an opening that uses them all leaves no round to run.
    std::optional<Plan> Run(const std::vector<double>& hesitations) {
        // Even this single game goes through the workers, so the game in this process is not
        // played on.
        const Result opening = workers.Map("opening", 1, [&](std::size_t) { return Play(options.opening); }).front();
        std::vector<Window> positions{{.plan = options.opening, .result = opening}};
        for (auto shot = std::ssize(options.opening) + 1; shot <= setup.goldBalls; ++shot) {
            std::vector<Window> windows;
            for (const Window& position : positions) Scan(position, hesitations, windows);
            // Stable, so windows of equal rank keep the order in which they were scanned, with
            // earlier waits and reaches first.
            std::ranges::stable_sort(windows, IsBetter);
            Show(shot, windows);
            if (auto plan = FirstSoundWin(windows)) return plan;
            positions = Promising(windows);
        }
        return std::nullopt;
    }

private:
    Result Play(const Plan& plan) { return tester.Play(level, plan, options.patience); }
    float Step() const { return setup.grenades ? GRENADE_STEP : BALL_STEP; }

    // Takes the plan by value, so the position it extends stays unchanged for the other jobs.
    Plan Extended(Plan plan, double wait, float angle, float reach) const {
        const Vec2 target = setup.shootingPoint + engine::Direction(angle) * reach;
        // To the hundredth, as the solution file will have it.
        plan.push_back({wait, Vec2(std::round(target.x * 100), std::round(target.y * 100)) / 100.0F});
        return plan;
    }

    std::vector<double> WaitsAfter(const Window& position, std::vector<double> hesitations) const {
        if (!options.waits.empty()) return options.waits;
        // Rounds up to a half second that lies at least 0.5 s after the result's time: 3.2 s gives
        // ceil(7.4) / 2 = 4 s. With no earlier shot there is nothing to wait for.
        const double playedOut = position.plan.empty() ? 0 : std::ceil(position.result.seconds * 2 + 1) / 2;
        for (double& wait : hesitations) wait += playedOut;
        return hesitations;
    }

    /// Adds the windows in which one more shot from `position` achieves something.
    void Scan(const Window& position, const std::vector<double>& hesitations, std::vector<Window>& windows) {
        std::vector<std::pair<double, float>> sweeps;
        for (const double wait : WaitsAfter(position, hesitations)) {
            for (const float reach : setup.grenades ? GRENADE_REACHES : BALL_REACHES) sweeps.emplace_back(wait, reach);
        }
        // The extra one includes both ends: -90 to 270 in steps of 1 makes 361 directions.
        const auto directions = static_cast<std::size_t>((options.angles.second - options.angles.first) / Step()) + 1;
        // Jobs are numbered sweep by sweep, with the directions running fastest. With 361
        // directions, job 400 is sweep 1, direction 39, which is -51 degrees.
        const auto angleOf = [&](std::size_t job) {
            return options.angles.first + static_cast<float>(job % directions) * Step();
        };
        // The angle is passed separately because a window's middle may fall between two tried
        // directions.
        const auto planOf = [&](std::size_t job, float angle) {
            const auto [wait, reach] = sweeps[job / directions];
            return Extended(position.plan, wait, angle, reach);
        };
        const std::vector<Result> results = workers.Map(
            level.Text(), sweeps.size() * directions, [&](std::size_t job) { return Play(planOf(job, angleOf(job))); });

        // Grows a run while the next direction does the same as its first. The modulo stops it at
        // the end of a sweep, and so also at the end of the results, whose size is a multiple of
        // the directions.
        for (std::size_t first = 0, last = 0; first < results.size(); first = ++last) {
            while ((last + 1) % directions != 0 && DoTheSame(results[first], results[last + 1])) ++last;
            const Result& result = results[(first + last) / 2];
            // Drops shots that lose and those that leave things as they were without the shot.
            if (result.lost || DoTheSame(result, position.result)) continue;
            const float from = angleOf(first);
            const float to = angleOf(last);
            // Adding a step gives a single direction a width too. Directions 10 to 13 in steps of
            // 1 make a window 4 wide, aimed at 11.5 and represented by the result at 11.
            windows.push_back({planOf(first, (from + to) / 2), from, to, to - from + Step(), result});
        }
    }

    static void Show(long shot, std::span<const Window> windows) {
        fmt::print("shot {}: {} windows, {} of them win\n", shot, windows.size(),
                   std::ranges::count_if(windows, [](const Window& window) { return window.result.won; }));
        for (const auto& [plan, from, to, width, result] : windows.first(std::min(windows.size(), WINDOWS_SHOWN))) {
            fmt::print("  {:>4}°..{:>4}° {:<9} {:>2} bounces  {}\n", from, to,
                       result.won ? "wins" : fmt::format("leaves {}", result.remaining), result.bounces,
                       PlanText(plan));
        }
    }

    // Expects windows sorted best first: wins then stand in front, and the first that does not win
    // ends the search.
    std::optional<Plan> FirstSoundWin(std::span<const Window> windows) {
        for (const Window& window : windows.first(std::min(windows.size(), WINS_CHECKED))) {
            if (!window.result.won) break;
            const std::optional<Remark> flaw = FindFlaw(tester, workers, level, window.plan);
            if (!flaw) return window.plan;
            if (&window == windows.data()) fmt::print("  the first is not sound: {}\n", flaw->Text());
        }
        return std::nullopt;
    }

    /// The best way to each of the best few positions.
    std::vector<Window> Promising(const std::vector<Window>& windows) const {
        std::vector<Window> chosen;
        std::set<std::uint64_t> seen;
        for (const Window& window : windows) {
            if (chosen.size() == options.breadth) break;
            // The list is sorted, so the first window with a signature is the best way to that
            // position, and later ones are skipped. Wins that failed the flaw check are not built
            // upon.
            if (!window.result.won && seen.insert(window.result.signature).second) chosen.push_back(window);
        }
        return chosen;
    }

    Playtester& tester;
    const Workers& workers;
    LevelId level;
    const SearchOptions& options;
    Setup setup;
};

}  // namespace

std::optional<Plan> Solve(Playtester& tester, const Workers& workers, LevelId level, const SearchOptions& options) {
    Search search(tester, workers, level, options);
    if (auto plan = search.Run({0})) return plan;
    // Given waits replace the hesitations altogether, so a second run would only repeat the first.
    if (!options.waits.empty()) return std::nullopt;
    fmt::print("Nothing without waiting; trying later shots.\n");
    return search.Run(HESITATIONS);
}

}  // namespace levels
