#pragma once

#include <span>

#include "engine/render/bitmap.hpp"
#include "levels/playtester.hpp"
#include "levels/workers.hpp"

namespace levels {

/// The levels side by side as they begin, each with its number and the paths of its solution.
engine::Bitmap DrawSheet(Playtester& tester, const Workers& workers, std::span<const LevelId> levels,
                         const SolutionFile& solutions);

}  // namespace levels
