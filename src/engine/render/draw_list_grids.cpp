// The draw list's shapes that cut a sprite into columns and rows.
#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

/// Beyond this many repeats along one axis, the tiles grow instead.
constexpr float MOST_REPEATS = 128;

// Compares exactly, since a tiny difference only means that the quads are cut again.
bool IsSame(const Pose& a, const Pose& b) {
    return a.Position() == b.Position() && a.Angle() == b.Angle() && a.Scale() == b.Scale();
}

}  // namespace

// Has to cover all that goes into the vertices, or a change would bring back old quads. The clip
// is not among them, because `Open` applies the current one to copied quads too.
bool GridMemo::Key::operator==(const Key& other) const {
    return region.texture == other.region.texture && region.from == other.region.from && region.to == other.region.to &&
           size == other.size && border.left == other.border.left && border.right == other.border.right &&
           border.bottom == other.border.bottom && border.top == other.border.top && rect.min == other.rect.min &&
           rect.max == other.rect.max && pixelSize == other.pixelSize && IsSame(pose, other.pose) &&
           IsSame(view, other.view) && targetSize == other.targetSize && color == other.color &&
           repeats == other.repeats;
}

void DrawList::Sliced(const Sprite& sprite, const Pose& pose, const Rect& rect, Color color, float pixelSize,
                      GridMemo* memo) {
    Bordered(sprite, pose, rect, color, pixelSize, Middle::Stretch, memo);
}

void DrawList::Tiled(const Sprite& sprite, const Pose& pose, const Rect& rect, Color color, float pixelSize,
                     GridMemo* memo) {
    Bordered(sprite, pose, rect, color, pixelSize, Middle::Repeat, memo);
}

void DrawList::Window(const Sprite& sprite, const Pose& pose, const Rect& rect, const Rect& window, Color color) {
    if (window.Size().x <= 0 || window.Size().y <= 0 || color.a <= 0 || !IsVisible(pose, rect)) return;
    // The length of one whole sprite in `rect`: a window 2.5 wide over a rectangle 10 wide gives
    // 4. Only the fraction of the window's start matters to a repeating picture, so -0.25 becomes
    // 0.75.
    const Vec2 period = rect.Size() / window.Size();
    const Vec2 phase = glm::fract(window.min);
    columns.clear();
    rows.clear();
    Repeat(columns, {rect.min.x, rect.max.x}, {0, 1}, period.x, phase.x);
    Repeat(rows, {rect.min.y, rect.max.y}, {0, 1}, period.y, phase.y);
    Grid(Resolve(sprite, period * pose.Scale()), pose, color);
}

void DrawList::Bordered(const Sprite& sprite, const Pose& pose, const Rect& rect, Color color, float pixelSize,
                        Middle middle, GridMemo* memo) {
    if (!sprite) return Quad(sprite, pose, rect, color);
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || color.a <= 0 || !IsVisible(pose, rect)) return;

    // Where the borders do not fit, all of them shrink alike, so that corners stay round.
    const Border border = sprite.GetBorder();
    const Vec2 rims(border.left + border.right, border.bottom + border.top);
    for (const int axis : {0, 1}) {
        // Rims of 20 at a pixel size of 2 need 40. In a width of 30 the pixel size falls to 1.5,
        // and the middle gets no room. Both axes share the smallest value.
        if (rims[axis] > 0) pixelSize = std::min(pixelSize, rect.Size()[axis] / rims[axis]);
    }
    const Region region = Resolve(sprite, sprite.Size() * pixelSize * pose.Scale());
    if (!region.texture) return;

    // The walls of a level stand still, and copying their quads costs far less than cutting them again.
    const GridMemo::Key key{region, sprite.Size(), border,     rect,           pixelSize,
                            pose,   view,          targetSize, ToPixel(color), middle == Middle::Repeat};
    // A new memo never matches, for its region has no texture while this one has. Equal keys lead
    // to the same vertices, so only the indices have to be moved to where the copy starts in its
    // batch.
    if (memo && memo->key == key) {
        if (memo->vertices.empty()) return;
        const int first = Open(region);
        vertices.insert(vertices.end(), memo->vertices.begin(), memo->vertices.end());
        for (const int corner : memo->corners) indices.push_back(first + corner);
        return;
    }

    // Marks the ends of the lists, so that what `Grid` appends can be copied into the memo.
    const std::size_t firstVertex = vertices.size();
    const std::size_t firstIndex = indices.size();
    columns.clear();
    rows.clear();
    Divide(columns, {rect.min.x, rect.max.x}, sprite.Size().x, {border.left, border.right}, pixelSize, middle);
    Divide(rows, {rect.min.y, rect.max.y}, sprite.Size().y, {border.bottom, border.top}, pixelSize, middle);

    // These drawings fill their rectangle, whose slanted edges would be jagged.
    if (std::abs(std::remainder(pose.Angle(), 90.0F)) > 0.01F) {
        // One pixel in the pose's units, taken at its larger scale: 0.02 at 50 pixels per unit.
        Feather(columns, 1 / PixelsPerUnit(pose));
        Feather(rows, 1 / PixelsPerUnit(pose));
    }
    const int first = Grid(region, pose, color);
    if (!memo) return;
    memo->key = key;
    memo->vertices.assign(vertices.begin() + std::ptrdiff_t(firstVertex), vertices.end());
    memo->corners.assign(indices.begin() + std::ptrdiff_t(firstIndex), indices.end());
    // Counted from the grid's own first vertex, because a copy may land elsewhere in a batch.
    for (int& corner : memo->corners) corner -= first;
}

void DrawList::Divide(std::vector<Span>& spans, Vec2 place, float length, Vec2 border, float pixelSize, Middle middle) {
    // A sprite 30 long with borders of 10, at pixel size 1 over 0 to 100, has its middle at 10 to
    // 90 and shows there the part from 1/3 to 2/3.
    const Vec2 inner(place[0] + border[0] * pixelSize, place[1] - border[1] * pixelSize);
    const Vec2 part(border[0] / length, 1 - border[1] / length);

    if (border[0] > 0) spans.push_back({{place[0], inner[0]}, {0, part[0]}});
    if (const float room = inner[1] - inner[0]; room > 0) {
        // Between borders only whole tiles meet the far one without a seam, so they give a little.
        float period = (part[1] - part[0]) * length * pixelSize;
        // The period is zero when the borders take up the whole sprite, and `Repeat` would divide
        // by it.
        if (middle == Middle::Stretch || period <= 0) {
            spans.push_back({inner, part});
        } else {
            // A room of 84 holds 8.4 tiles of 10, so 8 tiles of 10.5 fill it. Without borders the
            // period stays and the last tile may be cut.
            if (border != Vec2() && room > period) period = room / std::round(room / period);
            Repeat(spans, inner, part, period, 0);
        }
    }
    if (border[1] > 0) spans.push_back({{inner[1], place[1]}, {part[1], 1}});
}

// Counts in tiles from `phase` to `end` and maps that range onto `place`. With a place of 0 to 10,
// a period of 4 and a phase of 0.75, `end` is 3.25 and the cuts fall at 0, 1, 5, 9 and 10. The
// phase must lie within 0 to 1, as counting starts at tile 0.
void DrawList::Repeat(std::vector<Span>& spans, Vec2 place, Vec2 part, float period, float phase) {
    const float room = place[1] - place[0];
    if (!(room > 0)) return;
    // A room of 1000 with a period of 1 gets 128 tiles, each about 7.8 long.
    const float end = phase + std::min(room / period, MOST_REPEATS);
    const auto placeAt = [&](float repeats) { return Lerp(place[0], place[1], (repeats - phase) / (end - phase)); };
    for (int tile = 0; static_cast<float>(tile) < end; ++tile) {
        const auto start = static_cast<float>(tile);
        const float from = std::max(start, phase);
        const float to = std::min(start + 1, end);
        spans.push_back(
            {{placeAt(from), placeAt(to)}, {Lerp(part[0], part[1], from - start), Lerp(part[0], part[1], to - start)}});
    }
}

void DrawList::Feather(std::vector<Span>& spans, float width) {
    if (spans.empty()) return;
    // Copied, since `push_back` may move the elements. The spans must come in order along the axis
    // here, but the new ones may stand at the end, because `Grid` draws each span by itself.
    const Span first = spans.front();
    const Span last = spans.back();
    // Both ends show the sprite's outermost line, and only the opacity changes, from none to full.
    spans.push_back({{first.place[0] - width, first.place[0]}, Vec2(first.part[0]), {0, 1}});
    spans.push_back({{last.place[1], last.place[1] + width}, Vec2(last.part[1]), {1, 0}});
}

int DrawList::Grid(const Region& region, const Pose& pose, Color color) {
    if (!region.texture || rows.empty() || columns.empty()) return 0;
    const Pixel tint = ToPixel(color);
    // A grid's corners are where its columns and rows cross, and the way to pixels is affine: each column and each row
    // is carried there once, and a corner is their sum.
    const auto toPixels = [&](Vec2 point) { return view.Apply(pose.Apply(point)); };
    const Vec2 origin = toPixels({0, 0});
    const Vec2 across = toPixels({1, 0}) - origin;
    const Vec2 up = toPixels({0, 1}) - origin;
    const auto edges = [](const Span& span, Vec2 axis, float from, float to) {
        return Edges{{axis * span.place[0], axis * span.place[1]},
                     {Lerp(from, to, Clamp01(span.part[0])), Lerp(from, to, Clamp01(span.part[1]))}};
    };
    columnEdges.clear();
    for (const Span& column : columns) columnEdges.push_back(edges(column, across, region.from.x, region.to.x));
    // Opacities are 0 or 1 at the ends of a span, and the fade comes from blending between
    // vertices. A corner that is clear along either axis is clear altogether.
    const auto shade = [&](float opacity) { return opacity > 0 ? tint : Pixel(); };

    // All of a grid goes into one batch, so its quads can be written straight into the lists.
    const int first = Open(region);
    int next = first;
    // `Open` must run before the lists grow, as it takes the current vertex count for the start of
    // the grid.
    std::size_t vertex = vertices.size();
    std::size_t index = indices.size();
    vertices.resize(vertex + 4 * rows.size() * columns.size());
    indices.resize(index + 6 * rows.size() * columns.size());
    const auto height = float(targetSize.y);
    for (const Span& row : rows) {
        const Edges rowEdges = edges(row, up, region.from.y, region.to.y);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Edges& column = columnEdges[c];
            const Vec2 opacity = columns[c].opacity;
            // Goes round from the bottom left by way of the bottom right, the order that the
            // indices below rely on.
            for (const auto& [x, y] : {std::pair(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
                const Vec2 pixel = origin + column.offset[x] + rowEdges.offset[y];
                vertices[vertex++] = {
                    {pixel.x, height - pixel.y}, shade(opacity[x] * row.opacity[y]), {column.uv[x], rowEdges.uv[y]}};
            }
            // As `AddQuad` has them.
            for (const int corner : {0, 1, 3, 1, 2, 3}) indices[index++] = next + corner;
            next += 4;
        }
    }
    return first;
}

}  // namespace engine
