#include "levels/judge.hpp"

#include "engine/core/random.hpp"

namespace levels {
namespace {

constexpr int ALL_STARS = game::GameData::MAX_STARS;
constexpr float PATIENCE = 6;
constexpr float LEFT_ALONE = 20;

/// How a human hand misses.
struct Slip {
    float degrees;
    double seconds;
};

constexpr std::array<Slip, 5> SLIPS{{{0.5F, 0}, {-0.5F, 0}, {0, 0.1}, {0.5F, 0.1}, {-0.5F, 0.1}}};

void Apply(Slip slip, Shot& shot, Vec2 origin) {
    shot.wait += slip.seconds;
    shot.target = origin + engine::Rotated(shot.target - origin, slip.degrees);
}

std::optional<std::string> Shortfall(const Result& result) {
    if (result.faulty) return "logs an error";
    if (result.lost) return "loses";
    if (!result.won) return fmt::format("leaves {}", result.remaining);
    if (result.stars < ALL_STARS) return fmt::format("earns only {} stars", result.stars);
    return std::nullopt;
}

}  // namespace

std::optional<Remark> FindFlaw(Playtester& tester, LevelId level, const Plan& plan) {
    const Vec2 origin = tester.Inspect(level).shootingPoint;
    const Result exact = tester.Continue(plan, PATIENCE);
    if (const auto shortfall = Shortfall(exact)) return "the solution " + *shortfall;
    if (std::cmp_less(exact.ballsSpent, plan.size())) return std::string("the level is won before the last shot");

    // Each shot alone, and then all of them together.
    for (std::size_t which = 0; which < plan.size() + (plan.size() > 1); ++which) {
        const bool all = which == plan.size();
        for (const Slip slip : SLIPS) {
            Plan slipped = plan;
            for (std::size_t i = 0; i < plan.size(); ++i) {
                if (all || i == which) Apply(slip, slipped[i], origin);
            }
            if (const auto shortfall = Shortfall(tester.Play(level, slipped, PATIENCE))) {
                return fmt::format("with {} {:+}° off and {} s late the solution {}",
                                   all ? "every shot" : fmt::format("shot {}", which + 1), slip.degrees, slip.seconds,
                                   *shortfall);
            }
        }
    }
    return std::nullopt;
}

std::optional<Remark> Verify(Playtester& tester, LevelId level, const Plan* solution) {
    if (!solution) return std::string("there is no solution");
    const int goldBalls = tester.Inspect(level).goldBalls;
    if (std::ssize(*solution) != goldBalls) {
        return fmt::format("the solution has {} shots for {} gold balls", solution->size(), goldBalls);
    }
    const Result alone = tester.Continue({}, LEFT_ALONE);
    if (alone.won || alone.lost || alone.deaths > 0) return std::string("left alone, somebody falls or it is decided");
    if (alone.faulty) return std::string("left alone, it logs an error");
    return FindFlaw(tester, level, *solution);
}

float OddsOfLuck(Playtester& tester, LevelId level, int tries) {
    constexpr float LONGEST_HESITATION = 2;

    const Setup setup = tester.Inspect(level);
    engine::Random random(level.number);
    int lucky = 0;
    for (int i = 0; i < tries; ++i) {
        tester.Begin(level);
        Result result;
        for (int shot = 0; shot < setup.goldBalls && !result.won && !result.lost; ++shot) {
            const Vec2 target{random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)};
            result = tester.Continue({{random.Range(0.0F, LONGEST_HESITATION), target * setup.view}}, PATIENCE);
        }
        lucky += result.won && result.stars == ALL_STARS;
    }
    return static_cast<float>(lucky) / static_cast<float>(tries);
}

}  // namespace levels
