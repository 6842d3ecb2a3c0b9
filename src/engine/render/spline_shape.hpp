#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// What a spline shape is drawn with.
struct ShapeProfile {
    static void Describe(Schema<ShapeProfile>& schema);

    /// Repeats at its own size, less its border, inside a closed shape; without one, the inside is plain.
    Sprite fill;
    Color fillColor;
    /// Repeats along the outline; without one, the outline is plain.
    Sprite edge;
    Color edgeColor;
    float edgeWidth = 0;
};

/// An outline through a list of points in its object's space, filled when it is closed.
class SplineShape final : public Renderer {
public:
    static void Describe(Schema<SplineShape>& schema);

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);
    /// The points with their corners rounded, as drawn.
    const std::vector<Vec2>& Outline() const;

    void Draw(DrawList& list) const override;

    Asset<ShapeProfile> profile;

private:
    /// A convex piece of the inside that lies within one repeat of the fill.
    struct Patch {
        Rect tile;
        std::vector<Vec2> fan;
    };

    void CutPatches(Vec2 tileSize) const;

    std::vector<Vec2> points;
    bool closed = true;
    /// How far from each corner its curve begins.
    float rounding = 0;

    mutable std::vector<Vec2> outline;
    mutable std::vector<Patch> patches;
    mutable std::optional<Vec2> patchedTileSize;
    mutable std::vector<StripPoint> band;
};

}  // namespace engine
