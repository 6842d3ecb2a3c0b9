#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

enum class ImageMode {
    /// Stretches the middle and keeps the border, if the sprite has one.
    Sliced,
    /// Stretches all of it.
    Simple,
    /// As large as fits, in the middle.
    KeepAspect,
    Tiled,
};

/// Which way an image grows with its `fillAmount`. The round ones start at the top.
enum class ImageFill { None, Right, Left, Up, Down, Clockwise, CounterClockwise };

/// Shows a sprite, or plain colour without one.
class UiImage final : public UiGraphic {
public:
    static void Describe(Schema<UiImage>& schema);

    /// Gives the rectangle the sprite's size.
    void SetNativeSize();
    /// Shows `picture` at its own size.
    void SetSpriteAtNativeSize(Sprite picture);

    std::optional<Vec2> NativeSize() const override;
    void Draw(DrawList& list, const Pose& pose, Color tint) const override;

    Sprite sprite;
    /// Shown in the place of `sprite`; a button's states set it.
    Sprite overrideSprite;
    ImageMode mode = ImageMode::Sliced;
    /// Scales the border and the tiles.
    float pixelSize = 1;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;

private:
    const Sprite& Shown() const { return overrideSprite ? overrideSprite : sprite; }
    Rect Area() const;
    void DrawWhole(DrawList& list, const Pose& pose, Color tint) const;
};

/// Shows the part `uvRect` of a texture, which spans 0..1 and repeats beyond that; nothing while it has none.
class UiRawImage final : public UiGraphic {
public:
    static void Describe(Schema<UiRawImage>& schema);

    void SetTexture(std::shared_ptr<Texture> picture) { texture = Sprite(std::move(picture)); }
    void Draw(DrawList& list, const Pose& pose, Color tint) const override;

    Sprite texture;
    /// Shows what this camera draws into its target, in the place of `texture`.
    Ref<Camera> camera;
    Rect uvRect{{0, 0}, {1, 1}};
    /// Above zero, the texture repeats at this size whatever the rectangle's, and `uvRect` only shifts it.
    float tileSize = 0;

private:
    const Sprite& Shown() const;

    mutable const Texture* cameraTarget = nullptr;
    mutable Sprite cameraView;
};

}  // namespace engine
