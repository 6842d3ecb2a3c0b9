#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.hpp"

namespace engine {

/// The place in its parent that a rectangle holds on to. The stretched ones span the parent on one axis or both.
enum class Anchor {
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Stretch,
    StretchX,
    StretchTop,
    StretchBottom,
    StretchY,
    StretchLeft,
    StretchRight,
};

/// The part of a parent that `anchor` names, in fractions of its size from the bottom left.
Rect SpanOf(Anchor anchor);

/// Distances inwards from four edges. Written as one number, `[sides, topAndBottom]` or `[left, top, right, bottom]`.
struct Margins {
    Vec2 leftBottom{};
    Vec2 rightTop{};

    Vec2 Total() const { return leftBottom + rightTop; }
    Rect Inside(const Rect& outer) const { return {outer.min + leftBottom, outer.max - rightTop}; }
};
void Read(const Value& value, Margins& margins);

/// A rectangle anchored in its parent's, y up. Its pivot is its object's origin, so moving either moves the other,
/// and scale and angle are the object's. Below a canvas, world space is screen pixels from the bottom left.
///
///     UiRect: {anchor: TopLeft, position: [40, -40], size: [140, 140]}
///     UiRect: {anchor: StretchTop, height: 200, margin: [40, 0]}
///
/// The pivot is at the anchor unless `pivot` says otherwise. A stretched axis goes by `margin`, any other by `size`;
/// without a size, an image has its sprite's.
class UiRect final : public Component {
public:
    static void Describe(Schema<UiRect>& schema);

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const { return LocalRect().Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// The pivot stays where it is.
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    /// From the anchor's bottom left corner to the rectangle's, and likewise at the top right.
    Rect Offsets() const;
    void SetOffsets(const Rect& offsets);
    /// Moves the top edge alone; below the anchor's top is negative.
    float TopOffset() const { return Offsets().max.y; }
    void SetTopOffset(float offset) { SetOffsets({Offsets().min, {Offsets().max.x, offset}}); }
    /// In fractions of the parent. The offsets stay as they are.
    void SetAnchorSpan(const Rect& span);

    /// In its own object's space.
    const Rect& LocalRect() const;
    /// The upright box around it, in screen pixels.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 pixel) const;

    UiRect* ParentRect() const;
    /// The outermost rectangle above it, or itself.
    UiRect& RootRect() { return ParentRect() ? ParentRect()->RootRect() : *this; }

    /// Runs the layouts in and below it now. Otherwise they run when a tree is made, and at the end of each frame.
    void RebuildLayout();
    bool IgnoresLayout() const { return ignoreLayout; }
    /// For layouts: puts its lower or left edge there, in the parent's space. Repeating a request changes nothing, so
    /// an element of a list can be tweened out of its place.
    void AssignEdge(int axis, float edge);

private:
    /// Where it is now. Worked out on first use, because the creation hooks of others may come before its own.
    struct State {
        Rect span;
        Vec2 pivot{};
        Vec2 anchoredPosition{};
        /// The size less the anchor span's.
        Vec2 extraSize{};
        Rect local;
        /// What the object's position and parent were left at, by which to tell that others changed them.
        Vec2 placedAt{};
        const SceneObject* placedUnder = nullptr;
        /// The anchored position that a layout last asked for.
        std::array<std::optional<float>, 2> assigned;
    };

    void OnCreated() override { Current(); }

    State& Current() const;
    State Authored() const;
    Vec2 AnchorPoint(const Rect& parentArea) const;
    Rect ParentArea() const;
    void Place() const;

    Anchor anchor = Anchor::Center;
    Vec2 position{};
    std::optional<Vec2> size;
    std::optional<float> width;
    std::optional<float> height;
    std::optional<Vec2> pivot;
    Margins margin;
    bool ignoreLayout = false;

    mutable std::optional<State> state;
};

/// A component that works on the `UiRect` of its object.
class UiElement : public Component {
public:
    static void Describe(Schema<UiElement>& schema);

    UiRect& GetRect() const { return rect ? *rect : *(rect = &Object().Get<UiRect>()); }

    /// The size of a rectangle whose template gives none.
    virtual std::optional<Vec2> NativeSize() const { return std::nullopt; }
    /// The layout pass calls these on enabled elements, before and after it has laid out their children.
    virtual void BeginLayout() {}
    virtual void EndLayout() {}

private:
    mutable UiRect* rect = nullptr;
};

/// The requirement that all parts of a screen share.
inline bool HasRect(const Component& component) {
    return component.Object().Find<UiRect>() != nullptr;
}
inline constexpr std::string_view NEEDS_RECT = "it needs a UiRect on its object";

/// The upright box around `area` once `pose` has moved it.
Rect BoundsOf(const Rect& area, const Pose& pose);

}  // namespace engine
