#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/ramp.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// What lines and trails share: a band whose width and colour change from its start to its end.
class BandRenderer : public Renderer {
public:
    static void Describe(Schema<BandRenderer>& schema);

    void Prepare(DrawList& list) const override;

    Ramp<float> width{0.1F};
    Ramp<Color> colors{Color::White()};
    /// Runs along the band from left to right; without one, the band is plain.
    Sprite sprite;
    /// Above zero, the sprite repeats at this distance.
    float repeatLength = 0;

protected:
    /// `along` is 0 at the band's start and 1 at its end.
    void AddPoint(Vec2 position, float along) const;
    /// Draws the points that were added, and forgets them.
    void DrawBand(DrawList& list, const Pose& pose) const;

private:
    mutable std::vector<StripPoint> band;
};

/// A line through a list of points.
class LineRenderer final : public BandRenderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    /// Adds points as needed.
    void SetPosition(std::size_t index, Vec2 point);
    void Draw(DrawList& list) const override;

    /// In world space.
    std::vector<Vec2> points;
};

/// The fading track of its object. The band starts at the object.
class TrailRenderer final : public BandRenderer {
public:
    static void Describe(Schema<TrailRenderer>& schema);

    void Clear() { marks.clear(); }
    void Draw(DrawList& list) const override;

    /// How long the track lasts, in seconds.
    float time = 0.3F;

private:
    struct Mark {
        Vec2 position;
        float age;
    };

    void OnEnabled() override { Clear(); }
    void OnPhysicsStep() override;

    /// Where the object was before each physics step, newest first.
    std::vector<Mark> marks;
};

}  // namespace engine
