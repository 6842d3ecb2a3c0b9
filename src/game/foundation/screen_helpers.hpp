#pragma once

#include "engine/animation/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/prelude.hpp"

namespace game {

/// Keeps a rectangle as high as its child, up to what its siblings leave of the screen.
class FitRectToChild final : public Component {
public:
    static void Describe(Schema<FitRectToChild>& schema);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    /// By default the first child's, its own and its parent's.
    Ref<UiRect> childRect;
    Ref<UiRect> rect;
    Ref<UiRect> parentRect;
    /// Invoked in every frame in which the child is too high.
    WiredEvent<> onChildReachedMaxSize;
    float siblingsHeight = 0;
};

/// The view of the player's character on a screen.
class CharacterRenderer final : public Component {
public:
    static void Describe(Schema<CharacterRenderer>& schema);

    Ref<Camera> camera;
    Ref<SpriteRenderer> ballSprite;
    Ref<SkeletonAnimation> skeletonAnimation;

private:
    void OnFirstFrame() override;
};

/// Slides the texture of a raw image for ever.
class ScrollRawImage final : public Component {
public:
    static void Describe(Schema<ScrollRawImage>& schema);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// By default the one on its object.
    Ref<UiRawImage> targetImage;
    /// Textures per second.
    float scrollSpeed = 1;
    Vec2 scrollDirection{};
};

}  // namespace game

namespace game::DrawableExtension {

inline void SetAlpha(UiGraphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

}  // namespace game::DrawableExtension
