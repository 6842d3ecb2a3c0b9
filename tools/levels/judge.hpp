#pragma once

#include <array>
#include <span>

#include "levels/playtester.hpp"
#include "levels/workers.hpp"

namespace levels {

/// A line of text that can travel from a worker.
class Remark {
public:
    Remark() = default;
    Remark(const std::string& text) { text.copy(letters.data(), letters.size() - 1); }

    std::string_view Text() const { return letters.data(); }

private:
    std::array<char, 400> letters{};
};

/// How a human hand misses: one shot turned about the point that it leaves from, or late.
struct Slip {
    std::size_t shot = 0;
    float degrees = 0;
    double seconds = 0;
};

/// What a solution must forgive: each shot alone turned in steps of 0.02° up to 0.5° either way, and late by each frame
/// up to 0.1 s.
std::vector<Slip> HumanSlips(std::size_t shots);

/// The shot with the direction that the ball or grenade leaves in turned by `degrees`, anticlockwise. A throw aims
/// above the finger, so it is that aim that turns, not the finger.
Shot Turned(Shot shot, float degrees, const Setup& setup);
Plan Slipped(Plan plan, const Slip& slip, const Setup& setup);

/// What each level gives the player, each found in a fresh process.
std::vector<Setup> InspectAll(Playtester& tester, const Workers& workers, std::span<const LevelId> levels);

/// A solution to check. With `whole`, the level must also hold still when left alone and give as many gold balls as
/// the plan has shots.
struct Check {
    LevelId level;
    const Plan* plan;
    bool whole;
};

/// What is wrong with each solution; nothing when it earns three stars, also from a hand that is a little off or late.
/// Every try is played in a fresh process.
std::vector<std::optional<Remark>> Judge(Playtester& tester, const Workers& workers, std::span<const Check> checks);
std::optional<Remark> FindFlaw(Playtester& tester, const Workers& workers, LevelId level, const Plan& plan);

/// How random play fares: each shot in a random direction of the whole circle (a throw also with a random strength),
/// after a random hesitation, with all the level's balls.
struct Luck {
    float threeStars;
    float wins;
};
std::vector<Luck> OddsOfLuck(Playtester& tester, const Workers& workers, std::span<const LevelId> levels, int tries);

/// How many degrees the first shot of each plan may be turned, all in one direction, while the plan still earns three
/// stars; measured up to `WIDEST_WINDOW`. Nothing where there is no plan.
constexpr float WIDEST_WINDOW = 60;
std::vector<std::optional<float>> FirstWindows(Playtester& tester, const Workers& workers,
                                               std::span<const Check> plans);

}  // namespace levels
