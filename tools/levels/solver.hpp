#pragma once

#include <optional>

#include "levels/playtester.hpp"
#include "levels/workers.hpp"

namespace levels {

struct SearchOptions {
    /// Shots that are settled already; the search goes on from them.
    Plan opening;
    /// The waits to try before a shot. By default: none but for the previous shot to play out, and if that finds
    /// nothing, a few seconds more in steps.
    std::vector<double> waits;
    /// The directions to try, in degrees from +x.
    std::pair<float, float> angles{-90, 270};
    /// How long nothing must happen before a shot counts as played out.
    float patience = 1.5F;
    /// How many different positions are followed up after each shot.
    std::size_t breadth = 2;
};

/// Searches the most forgiving plan that uses no more than the level's gold balls, and as few as will do. It prints the
/// best windows of every shot on the way, which is where a designer sees a cheaper trick than the level's idea.
std::optional<Plan> Solve(Playtester& tester, const Workers& workers, LevelId level, const SearchOptions& options);

}  // namespace levels
