#pragma once

#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

using Outline = std::vector<Vec2>;

/// Positive for a path that runs counter-clockwise.
float SignedArea(std::span<const Vec2> path);

/// Splits the inside of a closed path into counter-clockwise convex pieces of at most `maxCorners` corners. Gives none
/// for a path that encloses nothing or crosses itself.
std::vector<Outline> ConvexPieces(Outline path, std::size_t maxCorners);

}  // namespace engine
