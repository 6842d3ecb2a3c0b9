#pragma once

#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// An orthographic view around its object, shown on the screen or drawn into a texture.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The oldest enabled camera that draws on the screen; null when there is none.
    static Camera* Main();

    /// Of the screen or the target.
    Vec2 PixelSize() const;
    /// Width over height.
    float Aspect() const;
    /// Half the visible width and height.
    Vec2 HalfExtents() const { return {orthographicSize * Aspect(), orthographicSize}; }
    /// Screen points are pixels from the bottom left. These see the camera where it stands, not where a draw offset
    /// shows it, so that a shake never moves a touch or the edge of the view.
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    /// Takes the world to the pixels of a target of that size, as drawn.
    Pose View(Vec2 pixels) const;

    /// Null for the screen. The field `textureSize` gives a camera a texture of its own, in canvas units.
    const std::shared_ptr<Texture>& Target() const;
    void SetTarget(std::shared_ptr<Texture> texture);
    /// The field `layers`; by default all but "UI".
    LayerMask Layers() const;

    /// Half the visible height.
    float orthographicSize = 14.4F;
    /// The first camera on the screen, and each one with a target, starts from this colour.
    Color background = Color::Clear();

private:
    Pose ViewFrom(const Pose& pose, Vec2 pixels) const;

    std::optional<LayerMask> layers;
    std::optional<Vec2> textureSize;
    mutable std::shared_ptr<Texture> target;
};

}  // namespace engine
