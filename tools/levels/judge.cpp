/*
 * Measures how well solutions hold up, by playing them as planned, with small slips, left alone,
 * at random, or with the first shot turned. Each public measurement first inspects its levels for
 * a Setup, then hands jobs to the workers, and each job fills its own slice of a flat array that
 * is read once Run returns. Within a job, a level is begun once and copies of the process branch
 * off it; a copy calls Branch first, writes its own slot and ends with LeaveWorker. Writer and
 * reader find a slot by index alone, so both must list slips or turns in the same order.
 */
#include "levels/judge.hpp"

#include "drive/driver.hpp"
#include "engine/core/random.hpp"

namespace levels {
namespace {

constexpr int ALL_STARS = game::GameData::MAX_STARS;
constexpr float PATIENCE = 6;
constexpr float LEFT_ALONE = 20;
constexpr float TURN_STEP = 0.02F;
// 25 steps of 0.02 degrees reach half a degree to either side.
constexpr int TURN_STEPS = 25;
// Six frames make a tenth of a second.
constexpr int LATE_FRAMES = 6;

// The order decides which flaw is named: a logged error counts even against a win, and stars
// matter only once the level is won. Nothing is returned for a full success.
std::optional<std::string> Shortfall(const Result& result) {
    if (result.faulty) return "logs an error";
    if (result.lost) return "loses";
    if (!result.won) return fmt::format("leaves {}", result.remaining);
    if (result.stars < ALL_STARS) return fmt::format("earns only {} stars", result.stars);
    return std::nullopt;
}

std::string SlipText(const Slip& slip) {
    // A slip is either late or turned, and a positive delay tells which. Shots are numbered from
    // one in the text.
    if (slip.seconds > 0) return fmt::format("shot {} {:.3f} s late", slip.shot + 1, slip.seconds);
    return fmt::format("shot {} turned {:+.2f}°", slip.shot + 1, slip.degrees);
}

/// Plays the plan in a fresh process, and before each shot branches off a copy of the process for each of its slips:
/// the same as a fresh process for each slip, but without playing the level's start again. `into` takes the plan's
/// result and then one for each slip.
void PlayWithSlips(Playtester& tester, LevelId level, const Plan& plan, const Setup& setup, Result* into) {
    const std::vector<Slip> slips = HumanSlips(plan.size());
    tester.Begin(level);
    bool playing = true;
    for (std::size_t shot = 0; shot < plan.size(); ++shot) {
        if (playing) tester.Wait(plan[shot].wait);
        for (std::size_t i = 0; i < slips.size(); ++i) {
            // Skipping keeps `i` as the index among all slips, which fixes the slot at 1 + i.
            if (slips[i].shot != shot) continue;
            const auto branch = [&] {
                tester.Branch(i);
                const Plan slipped = Slipped(plan, slips[i], setup);
                // The copy starts after the plan's own wait for this shot, so only the delay is
                // left to play.
                if (playing) tester.Wait(slips[i].seconds);
                for (std::size_t next = shot; playing && next < plan.size(); ++next) {
                    // The slipped shot's wait has already passed; only later shots still have
                    // theirs ahead.
                    if (next > shot) tester.Wait(slipped[next].wait);
                    if (!tester.Fire(slipped[next].target)) break;
                }
                into[1 + i] = tester.Finish(PATIENCE);
                tester.LeaveWorker();
            };
            if (!Workers::InCopy(branch)) throw std::runtime_error("a slip could not be played");
        }
        // Fired only after this shot's slips have branched off. If it fails, `playing` stays
        // false, but later slips still branch, so every slot gets a result.
        playing = playing && tester.Fire(plan[shot].target);
    }
    into[0] = tester.Finish(PATIENCE);
}

/// The slips that fail, in a few words: how many, and the first and the last of them.
std::string SlipsThatFail(std::span<const std::pair<Slip, std::string>> failures, std::size_t slips) {
    // Needs at least one failure, for `front`. With a single one the text reads like "1 of 56
    // slips fail: shot 1 turned -0.50° the solution loses".
    std::string text = fmt::format("{} of {} slips fail: {} the solution {}", failures.size(), slips,
                                   SlipText(failures.front().first), failures.front().second);
    if (failures.size() > 1) {
        text += fmt::format(", ..., {} it {}", SlipText(failures.back().first), failures.back().second);
    }
    return text;
}

}  // namespace

// Gives 56 slips for each shot: 50 turns from -0.5 to +0.5 degrees, then 6 delays. PlayWithSlips
// and Judge each call this and match results by position, so the order must depend on nothing but
// the number of shots.
std::vector<Slip> HumanSlips(std::size_t shots) {
    std::vector<Slip> slips;
    for (std::size_t shot = 0; shot < shots; ++shot) {
        for (int step = -TURN_STEPS; step <= TURN_STEPS; ++step) {
            // Step 0 would be the plan itself, which is played anyway.
            if (step != 0) slips.push_back({.shot = shot, .degrees = static_cast<float>(step) * TURN_STEP});
        }
        for (int frames = 1; frames <= LATE_FRAMES; ++frames) {
            slips.push_back({.shot = shot, .seconds = frames * drive::Driver::FRAME});
        }
    }
    return slips;
}

// Rotates the aim about the shooting point and keeps its length. The offset is added to get the
// real aim and taken off again afterwards: with the shooting point at (0, 0), an offset of (0, 1)
// and a target of (2, -1), the aim is (2, 0); turned by 90 degrees it is (0, 2), and the target
// becomes (0, 1).
Shot Turned(Shot shot, float degrees, const Setup& setup) {
    const Vec2 aim = shot.target + setup.aimOffset - setup.shootingPoint;
    shot.target = setup.shootingPoint + engine::Rotated(aim, degrees) - setup.aimOffset;
    return shot;
}

Plan Slipped(Plan plan, const Slip& slip, const Setup& setup) {
    // `plan` is a copy, so the caller's stays as it was. A slip for a shot beyond the plan throws.
    Shot& shot = plan.at(slip.shot);
    shot = Turned(shot, slip.degrees, setup);
    shot.wait += slip.seconds;
    return plan;
}

std::vector<Setup> InspectAll(Playtester& tester, const Workers& workers, std::span<const LevelId> levels) {
    return workers.Map("inspect", levels.size(), [&](std::size_t i) { return tester.Inspect(levels[i]); });
}

// Checks without a plan, or with the wrong number of shots, get their flaw at once and no job. The
// others are played, and the results are then read in job order.
std::vector<std::optional<Remark>> Judge(Playtester& tester, const Workers& workers, std::span<const Check> checks) {
    std::vector<LevelId> levels;
    for (const Check& check : checks) levels.push_back(check.level);
    const std::vector<Setup> setups = InspectAll(tester, workers, levels);

    std::vector<std::optional<Remark>> flaws(checks.size());
    // A job plays a level left alone, or a plan with its slips.
    struct Job {
        // Index into `checks`, `setups` and `flaws` alike.
        std::size_t check;
        bool alone;
    };
    std::vector<Job> jobs;
    // One slot at least, for a job that plays a level left alone.
    std::size_t longest = 1;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const Check& check = checks[i];
        if (!check.plan) {
            flaws[i] = std::string("there is no solution");
        } else if (check.whole && std::ssize(*check.plan) != setups[i].goldBalls) {
            flaws[i] =
                fmt::format("the solution has {} shots for {} gold balls", check.plan->size(), setups[i].goldBalls);
        } else {
            // Queued before the plan's job, so a flaw found here is the one reported.
            if (check.whole) jobs.push_back({i, true});
            jobs.push_back({i, false});
            // Every job gets as many slots as the longest plan needs, so that job n starts at n *
            // longest. Three shots need 1 + 3 * 56 = 169.
            longest = std::max(longest, 1 + HumanSlips(check.plan->size()).size());
        }
    }
    std::vector<Result> results(jobs.size() * longest);
    workers.Run("verify", jobs.size(), results.data(), longest * sizeof(Result), [&](std::size_t i, void* into) {
        const Check& check = checks[jobs[i].check];
        if (jobs[i].alone) {
            *static_cast<Result*>(into) = tester.Play(check.level, {}, LEFT_ALONE);
        } else {
            PlayWithSlips(tester, check.level, *check.plan, setups[jobs[i].check], static_cast<Result*>(into));
        }
    });

    for (std::size_t job = 0; job < jobs.size(); ++job) {
        const std::size_t index = jobs[job].check;
        const Check& check = checks[index];
        const Result* result = &results[job * longest];
        const auto failWith = [&](const std::string& flaw) {
            // Keeps the first flaw found for a check and drops later ones.
            if (!flaws[index]) flaws[index] = flaw;
        };
        if (jobs[job].alone) {
            if (result->won || result->lost || result->deaths > 0)
                failWith("left alone, somebody falls or it is decided");
            if (result->faulty) failWith("left alone, it logs an error");
            continue;
        }
        if (const auto shortfall = Shortfall(*result)) failWith("the solution " + *shortfall);
        // Compares a signed with an unsigned count without converting either. A win with balls to
        // spare means the last shots of the plan are not needed.
        if (std::cmp_less(result->ballsSpent, check.plan->size())) failWith("the level is won before the last shot");

        const std::vector<Slip> slips = HumanSlips(check.plan->size());
        std::vector<std::pair<Slip, std::string>> failures;
        for (std::size_t i = 0; i < slips.size(); ++i) {
            if (auto shortfall = Shortfall(result[1 + i])) failures.emplace_back(slips[i], std::move(*shortfall));
        }
        if (!failures.empty()) failWith(SlipsThatFail(failures, slips.size()));
    }
    return flaws;
}

std::optional<Remark> FindFlaw(Playtester& tester, const Workers& workers, LevelId level, const Plan& plan) {
    // Not a whole level: the number of gold balls is not compared and the level is not played left
    // alone, so a plan of any length can be judged.
    const Check check{level, &plan, false};
    return Judge(tester, workers, {&check, 1}).front();
}

// Plays each level `tries` times with random shots and returns the shares of wins with all stars
// and of wins. `tries` must be above zero, since it divides both.
std::vector<Luck> OddsOfLuck(Playtester& tester, const Workers& workers, std::span<const LevelId> levels, int tries) {
    constexpr float LONGEST_HESITATION = 2;
    constexpr float FULL_CIRCLE = 360;
    struct Outcome {
        bool won;
        bool threeStars;
    };

    const std::vector<Setup> setups = InspectAll(tester, workers, levels);
    const auto count = static_cast<std::size_t>(tries);
    std::vector<Outcome> outcomes(levels.size() * count);
    // Each try is a copy of a process that has just loaded the level: as good as a fresh process, without the loading.
    workers.Run("odds", levels.size(), outcomes.data(), count * sizeof(Outcome), [&](std::size_t which, void* into) {
        const Setup& setup = setups[which];
        tester.Begin(levels[which]);
        for (std::size_t attempt = 0; attempt < count; ++attempt) {
            const auto play = [&] {
                tester.Branch(attempt);
                // The seed depends only on the level and the attempt, so a try can be repeated
                // whichever worker plays it. Level 2, attempt 5 gives 200011.
                engine::Random random(levels[which].number * 100'003 + attempt);
                Result result;
                for (int shot = 0; shot < setup.balls && !result.won && !result.lost; ++shot) {
                    // Grenades get a random length of aim as well as a direction; other shots are
                    // aimed at full length.
                    const float reach = setup.grenades ? random.Range(0.0F, 1.0F) * setup.longestAim : setup.longestAim;
                    const Vec2 aim = engine::Direction(random.Range(0.0F, FULL_CIRCLE)) * reach;
                    const Shot kick{random.Range(0.0F, LONGEST_HESITATION),
                                    setup.shootingPoint + aim - setup.aimOffset};
                    // Continues the same game, so the last result tells how the whole try ended.
                    result = tester.Continue({kick}, PATIENCE);
                }
                static_cast<Outcome*>(into)[attempt] = {result.won, result.won && result.stars == ALL_STARS};
                tester.LeaveWorker();
            };
            if (!Workers::InCopy(play)) throw std::runtime_error("a random game could not be played");
        }
    });

    std::vector<Luck> odds;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Level i owns the `count` outcomes from i * count on: with 100 tries, level 2 starts at
        // 200.
        const std::span<const Outcome> mine(outcomes.data() + i * count, count);
        odds.push_back({static_cast<float>(std::ranges::count_if(mine, &Outcome::threeStars)) / tries,
                        static_cast<float>(std::ranges::count_if(mine, &Outcome::won)) / tries});
    }
    return odds;
}

// Measures by how many degrees the first shot can be turned, both sides together, while the plan
// still wins with all stars and no error. A level without shots gets no value, which differs from
// a width of 0.
std::vector<std::optional<float>> FirstWindows(Playtester& tester, const Workers& workers,
                                               std::span<const Check> plans) {
    // Fine near the solution, where most windows end, and coarser further out.
    constexpr float FINE_STEP = 0.25F;
    constexpr float FINE_REACH = 10;
    constexpr float COARSE_STEP = 1;
    std::vector<float> turns;
    // Steps of a quarter are exact in a float, so the loop does reach 10 itself.
    for (float turn = FINE_STEP; turn <= FINE_REACH; turn += FINE_STEP) turns.push_back(turn);
    for (float turn = FINE_REACH + COARSE_STEP; turn <= WIDEST_WINDOW / 2; turn += COARSE_STEP) turns.push_back(turn);

    std::vector<LevelId> levels;
    for (const Check& check : plans) levels.push_back(check.level);
    const std::vector<Setup> setups = InspectAll(tester, workers, levels);

    // For each level: each turn, anticlockwise and then clockwise, in a copy of a process that has played up to the
    // first shot.
    const std::size_t each = turns.size() * 2;
    // Chars, because a vector of bool packs its bits and has no `data`.
    std::vector<char> wins(plans.size() * each);
    workers.Run("windows", plans.size(), wins.data(), each, [&](std::size_t level, void* into) {
        const Check& check = plans[level];
        if (!check.plan || check.plan->empty()) return;
        tester.Begin(check.level);
        tester.Wait(check.plan->front().wait);
        for (std::size_t which = 0; which < each; ++which) {
            const auto play = [&] {
                tester.Branch(which);
                // The first half of the slots turns one way, the second half the other: with n
                // turns, slot n holds -0.25.
                const float turn = which < turns.size() ? turns[which] : -turns[which - turns.size()];
                Plan plan = *check.plan;
                plan.front() = Turned(plan.front(), turn, setups[level]);
                // The wait was played before the copies branched off, so it must not be played
                // twice.
                plan.front().wait = 0;
                const Result result = tester.Continue(plan, PATIENCE);
                static_cast<char*>(into)[which] = result.won && result.stars == ALL_STARS && !result.faulty;
                tester.LeaveWorker();
            };
            if (!Workers::InCopy(play)) throw std::runtime_error("a turned shot could not be played");
        }
    });

    std::vector<std::optional<float>> windows;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        if (!plans[i].plan || plans[i].plan->empty()) {
            windows.emplace_back();
            continue;
        }
        float width = 0;
        for (const std::size_t side : {std::size_t{0}, turns.size()}) {
            float reach = 0;
            // Stops at the first turn that fails, so wins beyond a gap do not count. Wins at 0.25
            // and 0.5 and a failure at 0.75 give a reach of 0.5.
            for (std::size_t step = 0; step < turns.size() && wins[i * each + side + step]; ++step) reach = turns[step];
            width += reach;
        }
        windows.emplace_back(width);
    }
    return windows;
}

}  // namespace levels
