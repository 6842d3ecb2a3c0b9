#pragma once

#include "engine/scene/wired_event.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

/// Moves `content` up and down within its parent, by finger or wheel. It glides on when let go, gives way at either
/// end and springs back. Code may move the content too.
class ScrollView final : public UiElement {
public:
    static void Describe(Schema<ScrollView>& schema);

    UiRect& Content() const { return *content; }
    /// 1 at the top and 0 at the bottom; beyond these while overscrolled. Content that fits rests at 0.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    void StopMovement() { velocity = 0; }
    /// After moving the content under a dragging finger: carries on from where both are now.
    void RestartDrag();

    // For the pointer's router.
    bool IsGliding() const;
    void BeginDrag(Vec2 pixel);
    void EndDrag() { drag.reset(); }
    void Turn(float wheelNotches);

    /// Passes the vertical position whenever that has changed.
    WiredEvent<float> onValueChanged;

private:
    struct Drag {
        /// The offset that the finger asks for, less the finger's height.
        float grip;
        float lastFinger;
    };

    void OnLateFrame() override;
    void OnDisabled() override;
    void FollowFinger(float seconds);
    void Glide(float seconds);

    float ViewHeight() const { return content->ParentRect()->Height(); }
    /// How far the content's top is above the view's, and the most that this is at rest.
    float Offset() const;
    float Range() const { return std::max(content->Height() - ViewHeight(), 0.0F); }
    float Excess(float offset) const { return offset - std::clamp(offset, 0.0F, Range()); }
    void SetOffset(float offset) { content->SetAnchoredY(content->AnchoredPosition().y + (offset - Offset())); }
    float HeightOf(Vec2 pixel) const { return content->Object().Parent()->WorldPose().Unapply(pixel).y; }

    Ref<UiRect> content;
    float velocity = 0;
    std::optional<Drag> drag;
    std::optional<float> reportedPosition;
};

}  // namespace engine
