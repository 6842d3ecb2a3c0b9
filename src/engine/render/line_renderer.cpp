/*
 * Turns point lists and object tracks into bands for `DrawList::Strip`. A subclass's `Draw` calls
 * `AddPoint` from start to end and finishes with `DrawBand`, which empties the shared buffer for
 * the next frame. Lines measure their length to place colours and widths, while trails use the age
 * of marks recorded at physics steps.
 */
#include "engine/render/line_renderer.hpp"

namespace engine {
namespace {

/// Closer points would give their piece no clear direction.
constexpr float SHORTEST_PIECE = 1e-3F;

}  // namespace

void BandRenderer::Describe(Schema<BandRenderer>& schema) {
    schema.Extends<Renderer>()
        .Field("width", &BandRenderer::width)
        .Field("colors", &BandRenderer::colors)
        .Field("sprite", &BandRenderer::sprite)
        .Field("repeatLength", &BandRenderer::repeatLength);
}

void BandRenderer::Prepare(DrawList& list) const {
    if (sprite) list.Resolve(sprite, sprite.Size() * (std::ranges::max(width.stops) / sprite.Size().y));
}

void BandRenderer::AddPoint(Vec2 position, float along) const {
    // Only the distance to the last point kept counts, so a run of tiny moves still adds a point
    // once it has gone far enough.
    if (!band.empty() && Distance(band.back().position, position) < SHORTEST_PIECE) return;
    band.push_back({position, width.At(along), colors.At(along) * Tint()});
}

void BandRenderer::DrawBand(DrawList& list, const Pose& pose) const {
    list.Strip(sprite, pose, band, repeatLength);
    band.clear();
}

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Extends<BandRenderer>().Field("points", &LineRenderer::points);
}

void LineRenderer::SetPosition(std::size_t index, Vec2 point) {
    // Growing fills the gap with the same point: index 4 on two points sets entries 2 to 4.
    if (index >= points.size()) points.resize(index + 1, point);
    points[index] = point;
}

void LineRenderer::Draw(DrawList& list) const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    // Fewer than two points have no length, so `front` below has an element.
    if (!(length > 0)) return;

    // Each stop of the ramps needs a point, or a line of two points would show only the first and the last.
    const auto steps = static_cast<float>(std::max(width.stops.size(), colors.stops.size()) - 1);
    int step = 1;
    float along = 0;
    AddPoint(points.front(), 0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float end = along + Distance(points[i - 1], points[i]) / length;
        // Three stops make two steps, so a line of two points gains one at 0.5. The strict
        // comparison leaves a stop that falls on `end` to the point itself, and the cap at 1
        // absorbs rounding.
        for (; static_cast<float>(step) < std::min(end, 1.0F) * steps; ++step) {
            const float stop = static_cast<float>(step) / steps;
            AddPoint(Lerp(points[i - 1], points[i], Progress(stop - along, end - along)), stop);
        }
        AddPoint(points[i], end);
        along = end;
    }
    DrawBand(list, {});
}

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    schema.Extends<BandRenderer>().Field("time", &TrailRenderer::time).Operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnPhysicsStep() {
    while (!marks.empty() && marks.back().age >= time) marks.pop_back();
    for (Mark& mark : marks) mark.age += Time::PHYSICS_STEP;
    marks.insert(marks.begin(), {Object().Position(), 0});
}

void TrailRenderer::Draw(DrawList& list) const {
    if (marks.empty()) return;
    Mark previous{Object().DrawnPose().Position(), 0};
    AddPoint(previous.position, 0);
    for (Mark mark : marks) {
        // `mark` is a copy, so ageing it by the part of a step already shown leaves the stored age
        // alone.
        mark.age += Time::StepFraction() * Time::PHYSICS_STEP;
        // The end slides along the last piece instead of dropping it at once.
        const float share = Progress(time - previous.age, mark.age - previous.age);
        AddPoint(Lerp(previous.position, mark.position, share), Progress(mark.age, time));
        if (mark.age >= time) break;
        previous = mark;
    }
    DrawBand(list, {});
}

}  // namespace engine
