#pragma once

#include <array>

#include "levels/playtester.hpp"

namespace levels {

/// A line of text that can travel from a worker.
class Remark {
public:
    Remark() = default;
    Remark(const std::string& text) { text.copy(letters.data(), letters.size() - 1); }

    std::string_view Text() const { return letters.data(); }

private:
    std::array<char, 200> letters{};
};

/// What is wrong with a solution; nothing when it earns three stars, also from a hand that is a little off or late.
std::optional<Remark> FindFlaw(Playtester& tester, LevelId level, const Plan& plan);

/// As `FindFlaw`, and the level must hold still when left alone and give as many gold balls as the plan has shots.
std::optional<Remark> Verify(Playtester& tester, LevelId level, const Plan* solution);

/// The share of `tries` in which shots at random points of the screen earn three stars.
float OddsOfLuck(Playtester& tester, LevelId level, int tries);

}  // namespace levels
