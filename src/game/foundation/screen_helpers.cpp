/*
 * Three independent components that adapt a screen to what it shows: one sets a rectangle's height
 * from its child's, one scales a camera's view with the canvas, and one scrolls a texture. The
 * first and the last fill in references that were left empty before their frame methods use them.
 */
#include "game/foundation/screen_helpers.hpp"

#include "engine/ui/canvas.hpp"

namespace game {

void FitRectToChild::Describe(Schema<FitRectToChild>& schema) {
    schema.Field("childRect", &FitRectToChild::childRect)
        .Field("rect", &FitRectToChild::rect)
        .Field("parentRect", &FitRectToChild::parentRect)
        .Field("onChildReachedMaxSize", &FitRectToChild::onChildReachedMaxSize)
        .Field("siblingsHeight", &FitRectToChild::siblingsHeight);
}

void FitRectToChild::OnCreated() {
    if (!childRect && !Object().Children().empty()) childRect = Object().Children().front()->Get<UiRect>();
    if (!rect) rect = Object().Get<UiRect>();
    // Has to come after the line above, since the parent is found through `rect`.
    if (!parentRect) parentRect = rect->ParentRect();
}

void FitRectToChild::OnFirstFrame() {
    // Measured once, so later changes in a sibling's height are not noticed. The sum is added to
    // the described value of `siblingsHeight`, which thus acts as extra reserved space.
    for (const SceneObject* sibling : parentRect->Object().Children()) {
        const UiRect* siblingRect = sibling->Find<UiRect>();
        if (siblingRect && sibling != &Object()) siblingsHeight += siblingRect->Height();
    }
}

void FitRectToChild::OnLateFrame() {
    // With a root 1000 high and siblings of 300, the maximum is 700: a child of 500 gets 500, and
    // one of 900 gets 700.
    const float maximum = rect->RootRect().Height() - siblingsHeight;
    // Must be read before `SetHeight` changes the height. A rectangle already cut to the maximum
    // still passes the `<=`, so the event repeats while the child is too high.
    const bool reachedMaximum = rect->Height() <= maximum && childRect->Height() > maximum;
    rect->SetHeight(std::min(childRect->Height(), maximum));
    rect->RebuildLayout();
    // Comes last, so that listeners find the new height and layout in place.
    if (reachedMaximum) onChildReachedMaxSize.Invoke();
}

void CharacterRenderer::Describe(Schema<CharacterRenderer>& schema) {
    schema.Field("camera", &CharacterRenderer::camera)
        .Field("ballSprite", &CharacterRenderer::ballSprite)
        .Field("skeletonAnimation", &CharacterRenderer::skeletonAnimation);
}

void CharacterRenderer::OnFirstFrame() {
    // Below a canvas the character is scaled with it, so the view must be too.
    if (const Canvas* canvas = Object().FindInParents<Canvas>()) camera->orthographicSize *= canvas->ScaleFactor();
}

void ScrollRawImage::Describe(Schema<ScrollRawImage>& schema) {
    schema.Field("targetImage", &ScrollRawImage::targetImage)
        .Field("scrollSpeed", &ScrollRawImage::scrollSpeed)
        .Field("scrollDirection", &ScrollRawImage::scrollDirection);
}

void ScrollRawImage::OnFirstFrame() {
    if (!targetImage) targetImage = Object().Get<UiRawImage>();
    // Makes the speed independent of the length of the direction: (3, 4) becomes (0.6, 0.8).
    scrollDirection = Normalized(scrollDirection);
}

void ScrollRawImage::OnFrame() {
    const Vec2 shift = scrollDirection * scrollSpeed * Time::Delta();
    // Both corners move by the same shift, so the visible part of the texture keeps its size.
    targetImage->uvRect.min += shift;
    targetImage->uvRect.max += shift;
}

}  // namespace game
