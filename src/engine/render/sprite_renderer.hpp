#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class GridMemo;

enum class DrawMode { Simple, Sliced, Tiled };

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    /// The drawn size before the object's scale: the field `size`, or else the sprite's own.
    Vec2 Size() const { return size ? *size : sprite.Size() / PIXELS_PER_UNIT; }
    void SetSize(Vec2 value) { size = value; }
    /// What it covers in its object's space.
    Rect LocalBounds() const;
    /// The upright box around what it covers in the world.
    Rect Bounds() const;

    void Draw(DrawList& list) const override;
    void Prepare(DrawList& list) const override;

    Sprite sprite;
    DrawMode drawMode = DrawMode::Simple;

private:
    Rect ScrolledWindow(const Material& look) const;
    GridMemo& Memo() const;

    std::optional<Vec2> size;
    /// Made when it is first drawn sliced or tiled.
    mutable std::shared_ptr<GridMemo> memo;
};

}  // namespace engine
