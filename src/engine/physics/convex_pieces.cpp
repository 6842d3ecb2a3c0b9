/*
 * Cuts a closed path into triangles by clipping ears, then merges them into larger pieces where
 * the union stays convex. `ConvexPieces` first drops needless points and turns the path
 * counter-clockwise, because the ear test takes a left turn for a convex corner. The triangles
 * carry exact copies of the path's points, which lets `ConvexUnion` find shared edges by plain
 * comparison.
 */
#include "engine/physics/convex_pieces.hpp"

#include <optional>

namespace engine {
namespace {

// Corners closer than this are one corner.
constexpr float WELD_DISTANCE = 0.005F;
// The sine of the slightest bend that makes a corner.
constexpr float SLIGHTEST_BEND = 1e-4F;

/// Positive when the way from `a` over `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

Vec2 Before(const Outline& path, std::size_t i) {
    return path[(i + path.size() - 1) % path.size()];
}

Vec2 After(const Outline& path, std::size_t i) {
    return path[(i + 1) % path.size()];
}

void RemoveAt(Outline& path, std::size_t i) {
    path.erase(path.begin() + static_cast<std::ptrdiff_t>(i));
}

void RemoveNeedlessPoints(Outline& path) {
    for (std::size_t i = 0; i < path.size() && path.size() >= 3;) {
        const Vec2 in = path[i] - Before(path, i);
        const Vec2 out = After(path, i) - path[i];
        const bool isStraight = std::abs(Cross(in, out)) <= SLIGHTEST_BEND * Length(in) * Length(out);
        // Of two points to weld, the first goes because its `out` is short. The second has a tiny
        // `in`, which would pass for straight, so the length of `in` is checked lest both vanish.
        if (Length(out) < WELD_DISTANCE || (isStraight && Length(in) >= WELD_DISTANCE)) {
            RemoveAt(path, i);
            // A removal gives the neighbours new edges, so points that passed before are tested
            // again.
            i = 0;
        } else {
            ++i;
        }
    }
}

bool CrossesItself(const Outline& path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Neighbouring edges share a corner and are skipped. The first and the last edge also
        // share one, but a turn is zero there, and only negative products count as a crossing.
        for (std::size_t j = i + 2; j < path.size(); ++j) {
            const Vec2 a = path[i], b = After(path, i), c = path[j], d = After(path, j);
            if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
        }
    }
    return false;
}

/// Whether the corner can be cut off without cutting into the rest.
bool IsEar(const Outline& path, std::size_t i) {
    const Vec2 a = Before(path, i), b = path[i], c = After(path, i);
    // A point on the triangle's border blocks the ear too; one equal to a corner does not.
    return Turn(a, b, c) > 0 && std::ranges::none_of(path, [&](Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

std::vector<Outline> Triangles(Outline path) {
    std::vector<Outline> triangles;
    for (; path.size() >= 3; RemoveNeedlessPoints(path)) {
        std::size_t ear = 0;
        while (ear < path.size() && !IsEar(path, ear)) ++ear;
        // Without an ear, the triangles cut so far are dropped as well.
        if (ear == path.size()) return {};
        triangles.push_back({Before(path, ear), path[ear], After(path, ear)});
        RemoveAt(path, ear);
    }
    return triangles;
}

/// The union of two pieces, if they share an edge and it is convex.
std::optional<Outline> ConvexUnion(const Outline& first, const Outline& second) {
    for (std::size_t i = 0; i < first.size(); ++i) {
        for (std::size_t j = 0; j < second.size(); ++j) {
            // Both run counter-clockwise, so they pass a shared edge in opposite directions.
            if (first[i] != After(second, j) || After(first, i) != second[j]) continue;
            Outline whole;
            // Leaves out `first[i]` here and `second[j]` below, so each shared corner appears
            // once: two triangles give 3 + 3 - 2 = 4 corners.
            for (std::size_t k = 1; k < first.size(); ++k) whole.push_back(first[(i + k) % first.size()]);
            for (std::size_t k = 1; k < second.size(); ++k) whole.push_back(second[(j + k) % second.size()]);
            for (std::size_t k = 0; k < whole.size(); ++k) {
                if (Turn(Before(whole, k), whole[k], After(whole, k)) <= 0) return std::nullopt;
            }
            return whole;
        }
    }
    return std::nullopt;
}

}  // namespace

float SignedArea(std::span<const Vec2> path) {
    float twice = 0;
    // Adds up a fan of triangles around the first point. The square (0,0), (1,0), (1,1), (0,1)
    // gives 1 + 1 = 2, hence an area of 1; fewer than three points give 0.
    for (std::size_t i = 2; i < path.size(); ++i) twice += Turn(path[0], path[i - 1], path[i]);
    return twice / 2;
}

std::vector<Outline> ConvexPieces(Outline path, std::size_t maxCorners) {
    RemoveNeedlessPoints(path);
    if (CrossesItself(path)) return {};
    if (SignedArea(path) < 0) std::ranges::reverse(path);

    std::vector<Outline> pieces;
    for (Outline& triangle : Triangles(std::move(path))) {
        const bool merged = std::ranges::any_of(pieces, [&](Outline& piece) {
            // A merged triangle adds one corner, so a piece below the limit cannot outgrow it.
            auto whole = piece.size() < maxCorners ? ConvexUnion(piece, triangle) : std::nullopt;
            if (whole) piece = std::move(*whole);
            return whole.has_value();
        });
        if (!merged) pieces.push_back(std::move(triangle));
    }
    return pieces;
}

}  // namespace engine
