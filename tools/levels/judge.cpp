#include "levels/judge.hpp"

#include "drive/driver.hpp"
#include "engine/core/random.hpp"

namespace levels {
namespace {

constexpr int ALL_STARS = game::GameData::MAX_STARS;
constexpr float PATIENCE = 6;
constexpr float LEFT_ALONE = 20;
constexpr float TURN_STEP = 0.02F;
constexpr int TURN_STEPS = 25;
constexpr int LATE_FRAMES = 6;

std::optional<std::string> Shortfall(const Result& result) {
    if (result.faulty) return "logs an error";
    if (result.lost) return "loses";
    if (!result.won) return fmt::format("leaves {}", result.remaining);
    if (result.stars < ALL_STARS) return fmt::format("earns only {} stars", result.stars);
    return std::nullopt;
}

std::string SlipText(const Slip& slip) {
    if (slip.seconds > 0) return fmt::format("shot {} {:.3f} s late", slip.shot + 1, slip.seconds);
    return fmt::format("shot {} turned {:+.2f}°", slip.shot + 1, slip.degrees);
}

/// One game to play in a fresh process.
struct Trial {
    std::size_t check;
    Plan plan;
    float patience;
};

/// The slips that fail, in a few words: how many, and the first and the last of them.
std::string SlipsThatFail(std::span<const std::pair<Slip, std::string>> failures, std::size_t slips) {
    std::string text = fmt::format("{} of {} slips fail: {} the solution {}", failures.size(), slips,
                                   SlipText(failures.front().first), failures.front().second);
    if (failures.size() > 1) {
        text += fmt::format(", ..., {} it {}", SlipText(failures.back().first), failures.back().second);
    }
    return text;
}

}  // namespace

std::vector<Slip> HumanSlips(std::size_t shots) {
    std::vector<Slip> slips;
    for (std::size_t shot = 0; shot < shots; ++shot) {
        for (int step = -TURN_STEPS; step <= TURN_STEPS; ++step) {
            if (step != 0) slips.push_back({.shot = shot, .degrees = static_cast<float>(step) * TURN_STEP});
        }
        for (int frames = 1; frames <= LATE_FRAMES; ++frames) {
            slips.push_back({.shot = shot, .seconds = frames * drive::Driver::FRAME});
        }
    }
    return slips;
}

Shot Turned(Shot shot, float degrees, const Setup& setup) {
    const Vec2 aim = shot.target + setup.aimOffset - setup.shootingPoint;
    shot.target = setup.shootingPoint + engine::Rotated(aim, degrees) - setup.aimOffset;
    return shot;
}

Plan Slipped(Plan plan, const Slip& slip, const Setup& setup) {
    Shot& shot = plan.at(slip.shot);
    shot = Turned(shot, slip.degrees, setup);
    shot.wait += slip.seconds;
    return plan;
}

std::vector<Setup> InspectAll(Playtester& tester, const Workers& workers, std::span<const LevelId> levels) {
    return workers.Map("inspect", levels.size(), [&](std::size_t i) { return tester.Inspect(levels[i]); });
}

std::vector<std::optional<Remark>> Judge(Playtester& tester, const Workers& workers, std::span<const Check> checks) {
    std::vector<LevelId> levels;
    for (const Check& check : checks) levels.push_back(check.level);
    const std::vector<Setup> setups = InspectAll(tester, workers, levels);

    std::vector<std::optional<Remark>> flaws(checks.size());
    std::vector<Trial> trials;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const Check& check = checks[i];
        if (!check.plan) {
            flaws[i] = std::string("there is no solution");
            continue;
        }
        if (check.whole && std::ssize(*check.plan) != setups[i].goldBalls) {
            flaws[i] =
                fmt::format("the solution has {} shots for {} gold balls", check.plan->size(), setups[i].goldBalls);
            continue;
        }
        if (check.whole) trials.push_back({i, {}, LEFT_ALONE});
        trials.push_back({i, *check.plan, PATIENCE});
        for (const Slip& slip : HumanSlips(check.plan->size())) {
            trials.push_back({i, Slipped(*check.plan, slip, setups[i]), PATIENCE});
        }
    }
    const std::vector<Result> results = workers.Map("verify", trials.size(), [&](std::size_t i) {
        return tester.Play(checks[trials[i].check].level, trials[i].plan, trials[i].patience);
    });

    for (std::size_t first = 0; first < trials.size();) {
        const std::size_t index = trials[first].check;
        const Check& check = checks[index];
        const Result* result = &results[first];
        std::size_t next = first;
        const auto failWith = [&](const std::string& flaw) {
            if (!flaws[index]) flaws[index] = flaw;
        };
        if (check.whole) {
            if (result->won || result->lost || result->deaths > 0)
                failWith("left alone, somebody falls or it is decided");
            if (result->faulty) failWith("left alone, it logs an error");
            result = &results[++next];
        }
        if (const auto shortfall = Shortfall(*result)) failWith("the solution " + *shortfall);
        if (std::cmp_less(result->ballsSpent, check.plan->size())) failWith("the level is won before the last shot");

        const std::vector<Slip> slips = HumanSlips(check.plan->size());
        std::vector<std::pair<Slip, std::string>> failures;
        for (const Slip& slip : slips) {
            if (auto shortfall = Shortfall(results[++next])) failures.emplace_back(slip, std::move(*shortfall));
        }
        if (!failures.empty()) failWith(SlipsThatFail(failures, slips.size()));
        first = next + 1;
    }
    return flaws;
}

std::optional<Remark> FindFlaw(Playtester& tester, const Workers& workers, LevelId level, const Plan& plan) {
    const Check check{level, &plan, false};
    return Judge(tester, workers, {&check, 1}).front();
}

std::vector<Luck> OddsOfLuck(Playtester& tester, const Workers& workers, std::span<const LevelId> levels, int tries) {
    constexpr float LONGEST_HESITATION = 2;
    constexpr float FULL_CIRCLE = 360;
    struct Outcome {
        bool won;
        bool threeStars;
    };

    const std::vector<Setup> setups = InspectAll(tester, workers, levels);
    const auto count = static_cast<std::size_t>(tries);
    const std::vector<Outcome> outcomes = workers.Map("odds", levels.size() * count, [&](std::size_t job) {
        const std::size_t which = job / count;
        const Setup& setup = setups[which];
        engine::Random random(levels[which].number * 100'003 + job % count);
        tester.Begin(levels[which]);
        Result result;
        for (int shot = 0; shot < setup.balls && !result.won && !result.lost; ++shot) {
            const float reach = setup.grenades ? random.Range(0.0F, 1.0F) * setup.longestAim : setup.longestAim;
            const Vec2 aim = engine::Direction(random.Range(0.0F, FULL_CIRCLE)) * reach;
            const Shot kick{random.Range(0.0F, LONGEST_HESITATION), setup.shootingPoint + aim - setup.aimOffset};
            result = tester.Continue({kick}, PATIENCE);
        }
        return Outcome{result.won, result.won && result.stars == ALL_STARS};
    });

    std::vector<Luck> odds;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::span<const Outcome> mine(outcomes.data() + i * count, count);
        odds.push_back({static_cast<float>(std::ranges::count_if(mine, &Outcome::threeStars)) / tries,
                        static_cast<float>(std::ranges::count_if(mine, &Outcome::won)) / tries});
    }
    return odds;
}

std::vector<std::optional<float>> FirstWindows(Playtester& tester, const Workers& workers,
                                               std::span<const Check> plans) {
    // Fine near the solution, where most windows end, and coarser further out.
    constexpr float FINE_STEP = 0.25F;
    constexpr float FINE_REACH = 10;
    constexpr float COARSE_STEP = 1;
    std::vector<float> turns;
    for (float turn = FINE_STEP; turn <= FINE_REACH; turn += FINE_STEP) turns.push_back(turn);
    for (float turn = FINE_REACH + COARSE_STEP; turn <= WIDEST_WINDOW / 2; turn += COARSE_STEP) turns.push_back(turn);

    std::vector<LevelId> levels;
    for (const Check& check : plans) levels.push_back(check.level);
    const std::vector<Setup> setups = InspectAll(tester, workers, levels);

    // For each level: each turn, anticlockwise and then clockwise.
    const std::size_t each = turns.size() * 2;
    const std::vector<bool> wins = [&] {
        const std::vector<char> raw = workers.Map("windows", plans.size() * each, [&](std::size_t job) -> char {
            const Check& check = plans[job / each];
            if (!check.plan || check.plan->empty()) return 0;
            const std::size_t which = job % each;
            const float turn = which < turns.size() ? turns[which] : -turns[which - turns.size()];
            Plan plan = *check.plan;
            plan.front() = Turned(plan.front(), turn, setups[job / each]);
            const Result result = tester.Play(check.level, plan, PATIENCE);
            return result.won && result.stars == ALL_STARS && !result.faulty;
        });
        return std::vector<bool>(raw.begin(), raw.end());
    }();

    std::vector<std::optional<float>> windows;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        if (!plans[i].plan || plans[i].plan->empty()) {
            windows.emplace_back();
            continue;
        }
        float width = 0;
        for (const std::size_t side : {std::size_t{0}, turns.size()}) {
            float reach = 0;
            for (std::size_t step = 0; step < turns.size() && wins[i * each + side + step]; ++step) reach = turns[step];
            width += reach;
        }
        windows.emplace_back(width);
    }
    return windows;
}

}  // namespace levels
