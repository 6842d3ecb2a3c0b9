#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/pose.hpp"
#include "engine/render/atlas_pages.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/text_layout.hpp"

namespace engine {

class PictureCache;

/// The upright box around `rect` at `pose`.
Rect BoxAround(const Pose& pose, const Rect& rect);

/// One point along a line or a trail.
struct StripPoint {
    Vec2 position;
    float width;
    Color color;
};

/// What a sliced or tiled sprite drew last. One that is drawn again alike copies its quads from here.
class GridMemo {
    friend class DrawList;

    /// All that the quads are made from.
    struct Key {
        bool operator==(const Key& other) const;

        Region region;
        Vec2 size{};
        Border border{};
        Rect rect;
        float pixelSize = 0;
        Pose pose;
        Pose view;
        glm::ivec2 targetSize{};
        Pixel color{};
        bool repeats = false;
    };

    Key key;
    std::vector<platform::Vertex> vertices;
    /// From the first of its vertices.
    std::vector<int> corners;
};

/// Gathers what one pass draws, back to front, into as few batches as it can. Each shape is given in the space of a
/// `pose`, y up: world units under a camera, screen pixels from the bottom left in an overlay. Where a shape takes a
/// sprite, an empty one fills it with plain colour.
class DrawList {
public:
    explicit DrawList(PictureCache& pictures) : pictures(pictures) {}

    /// Stretches the sprite over `rect`.
    void Quad(const Sprite& sprite, const Pose& pose, const Rect& rect, Color color = {});
    /// A world sprite at its own size, with its pivot on the pose.
    void Place(const Sprite& sprite, const Pose& pose, Color color = {}) { Quad(sprite, pose, sprite.Bounds(), color); }
    /// Keeps the border and stretches the middle. `pixelSize` is the size of one of the drawing's pixels in `rect`.
    void Sliced(const Sprite& sprite, const Pose& pose, const Rect& rect, Color color = {}, float pixelSize = 1,
                GridMemo* memo = nullptr);
    /// Keeps the border and repeats the middle.
    void Tiled(const Sprite& sprite, const Pose& pose, const Rect& rect, Color color = {}, float pixelSize = 1,
               GridMemo* memo = nullptr);
    /// Shows the part `window` of the sprite, which spans 0..1 from its bottom left and repeats beyond that.
    void Window(const Sprite& sprite, const Pose& pose, const Rect& rect, const Rect& window, Color color = {});
    /// The part of `Quad` that a fan of triangles about `fan[0]` covers. Its points are 0..1 across `rect`.
    void Fan(const Sprite& sprite, const Pose& pose, const Rect& rect, std::span<const Vec2> fan, Color color = {});
    /// A band through `points`. The sprite runs along it once, or once in every `repeatLength` if that is above zero.
    void Strip(const Sprite& sprite, const Pose& pose, std::span<const StripPoint> points, float repeatLength = 0);
    /// `corner` is the bottom left of the layout's box. The opacity of `color` also fades outline and shadow.
    void Text(const TextLayout& layout, const Pose& pose, Vec2 corner, Color color = {});

    /// Until the matching `PopClip`, nothing shows outside the upright box around `rect`. Clips nest.
    void PushClip(const Pose& pose, const Rect& rect);
    void PopClip() { clips.pop_back(); }
    /// Whether any of `rect` could show.
    bool IsVisible(const Pose& pose, const Rect& rect) const;

    /// The sprite's pixels, sharp when it is shown `size` units large. For many quads of changing size, as particles
    /// are.
    Region Resolve(const Sprite& sprite, Vec2 size);
    void Quad(const Region& region, const Pose& pose, const Rect& rect, Color color);
    /// Has the layout's characters ready for `Text` with that pose.
    void PrepareText(const TextLayout& layout, const Pose& pose);

    /// Starts a pass over a target of that size. `view` takes the shapes' space to pixels from its bottom left.
    void Begin(glm::ivec2 targetSize, const Pose& view);
    /// Returns the number of draw calls.
    int Submit(platform::Painter& painter) const;

private:
    struct Batch {
        platform::DisplayTexture* texture;
        Rect clip;
        std::size_t firstVertex;
        std::size_t firstIndex;
    };
    /// A stretch of one axis of a grid: where it lies, which part of the sprite it shows, how opaque its ends are.
    struct Span {
        Vec2 place;
        Vec2 part;
        Vec2 opacity{1, 1};
    };
    /// A cut across a strip.
    struct Rib {
        Vec2 position;
        /// To the left edge, for a width of 2.
        Vec2 side;
        float width;
        Color color;
        float part;
    };
    /// A span carried to pixels: where its ends go, and their texture coordinate.
    struct Edges {
        std::array<Vec2, 2> offset;
        std::array<float, 2> uv;
    };
    enum class Middle { Stretch, Repeat };

    static void Repeat(std::vector<Span>& spans, Vec2 place, Vec2 part, float period, float phase);
    static void Divide(std::vector<Span>& spans, Vec2 place, float length, Vec2 border, float pixelSize, Middle middle);
    static void Feather(std::vector<Span>& spans, float width);
    void Bordered(const Sprite& sprite, const Pose& pose, const Rect& rect, Color color, float pixelSize, Middle middle,
                  GridMemo* memo);
    /// Returns the index that its first vertex has in its batch.
    int Grid(const Region& region, const Pose& pose, Color color);
    void GlyphLayer(const TextLayout& layout, const Pose& pose, Vec2 corner, Vec2 shift, float outline, Color color,
                    bool tagged);
    void StripPiece(const Region& region, const Pose& pose, const Rib& from, const Rib& to, float feather);
    float PixelsPerUnit(const Pose& pose) const;
    /// Makes the last batch one for `region`, and returns the index that the next vertex has in it.
    int Open(const Region& region);
    void AddVertex(const Region& region, Vec2 point, Vec2 part, Pixel color);
    void AddQuad(int a, int b, int c, int d);

    PictureCache& pictures;
    glm::ivec2 targetSize{};
    Pose view;
    float pixelsPerUnit = 1;
    std::vector<Rect> clips;
    std::vector<platform::Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<Span> columns;
    std::vector<Span> rows;
    std::vector<Edges> columnEdges;
};

}  // namespace engine
