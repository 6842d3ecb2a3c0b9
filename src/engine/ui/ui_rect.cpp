/*
 * Keeps rectangles placed in their parents and runs the layout pass over a tree. Each `UiRect`
 * holds a lazily made `State`; `Current` creates it and takes in moves or a change of parent made
 * from outside, the setters change it, and `Place` writes the result to the object and hands it
 * down to the children. `Place`, `AnchorPoint` and the code they share work on `state` directly,
 * which must therefore exist before they are called.
 */
#include "engine/ui/ui_rect.hpp"

#include <glm/common.hpp>

#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"

namespace engine {
namespace {

constexpr Vec2 DEFAULT_SIZE{100, 100};

void CallElements(const SceneObject& object, void (UiElement::*hook)()) {
    for (const auto& component : object.Components()) {
        if (!IsA<UiElement>(*component)) continue;
        auto& element = static_cast<UiElement&>(*component);
        if (element.IsEnabled()) (element.*hook)();
    }
}

// `BeginLayout` runs from the top down, so children see what their parent has decided; `EndLayout`
// runs from the bottom up, so a parent can fit itself to finished children.
void LayOutTree(const SceneObject& object) {
    // Reading a rectangle lets it catch up with a change of parent.
    if (const UiRect* rect = object.Find<UiRect>()) rect->LocalRect();
    if (auto* canvas = object.Find<Canvas>()) canvas->FitToScreen();
    CallElements(object, &UiElement::BeginLayout);
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) LayOutTree(*child);
    }
    CallElements(object, &UiElement::EndLayout);
}

Vec2 NativeSizeOf(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const auto* element = IsA<UiElement>(*component) ? static_cast<const UiElement*>(component.get()) : nullptr;
        // The first element that knows a size decides.
        if (const auto size = element ? element->NativeSize() : std::nullopt) return *size;
    }
    return DEFAULT_SIZE;
}

}  // namespace

Rect SpanOf(Anchor anchor) {
    constexpr float MID = 0.5F;
    const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
    switch (anchor) {
        case Anchor::Center: break;
        case Anchor::Top: return point(MID, 1);
        case Anchor::Bottom: return point(MID, 0);
        case Anchor::Left: return point(0, MID);
        case Anchor::Right: return point(1, MID);
        case Anchor::TopLeft: return point(0, 1);
        case Anchor::TopRight: return point(1, 1);
        case Anchor::BottomLeft: return point(0, 0);
        case Anchor::BottomRight: return point(1, 0);
        case Anchor::Stretch: return {{0, 0}, {1, 1}};
        case Anchor::StretchX: return {{0, MID}, {1, MID}};
        case Anchor::StretchTop: return {{0, 1}, {1, 1}};
        case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
        case Anchor::StretchY: return {{MID, 0}, {MID, 1}};
        case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
        case Anchor::StretchRight: return {{1, 0}, {1, 1}};
    }
    return point(MID, MID);
}

// `[10, 20, 30, 40]` becomes {10, 40} at the left bottom and {30, 20} at the right top. One number
// or a pair applies to opposite edges alike.
void Read(const Value& value, Margins& margins) {
    if (value.IsList() && value.Items().size() != 2) {
        const auto [left, top, right, bottom] = value.As<std::array<float, 4>>();
        margins = {{left, bottom}, {right, top}};
    } else {
        margins.leftBottom = margins.rightTop = value.As<Vec2>();
    }
}

// The box has to hold both turned sides: an area of 100 by 50 turned by 90 degrees gives 50 by
// 100.
Rect BoundsOf(const Rect& area, const Pose& pose) {
    const Vec2 size = area.Size();
    return Rect::Around(pose.Apply(area.Center()),
                        glm::abs(pose.ApplyToVector({size.x, 0})) + glm::abs(pose.ApplyToVector({0, size.y})));
}

void UiRect::Describe(Schema<UiRect>& schema) {
    schema.Field("anchor", &UiRect::anchor)
        .Field("position", &UiRect::position)
        .Field("size", &UiRect::size)
        .Field("width", &UiRect::width)
        .Field("height", &UiRect::height)
        .Field("pivot", &UiRect::pivot)
        .Field("margin", &UiRect::margin)
        .Field("ignoreLayout", &UiRect::ignoreLayout);
}

Vec2 UiRect::AnchoredPosition() const {
    return Current().anchoredPosition;
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    Current().anchoredPosition = value;
    Place();
}

void UiRect::SetSize(Vec2 value) {
    State& now = Current();
    if (value == now.local.Size()) return;
    // Only the difference from the span is kept, so the rectangle goes on following its parent:
    // 700 wide, stretched in a parent of 800, is stored as -100.
    now.extraSize = value - ParentArea().Size() * now.span.Size();
    Place();
}

Rect UiRect::Offsets() const {
    const State& now = Current();
    const Vec2 min = now.anchoredPosition - now.extraSize * now.pivot;
    return {min, min + now.extraSize};
}

void UiRect::SetOffsets(const Rect& offsets) {
    State& now = Current();
    now.extraSize = offsets.Size();
    now.anchoredPosition = offsets.min + now.extraSize * now.pivot;
    Place();
}

void UiRect::SetAnchorSpan(const Rect& span) {
    Current().span = span;
    Place();
}

const Rect& UiRect::LocalRect() const {
    return Current().local;
}

Rect UiRect::ScreenRect() const {
    const Rect& local = LocalRect();
    return BoundsOf(local, Object().WorldPose());
}

bool UiRect::ContainsScreenPoint(Vec2 pixel) const {
    const Rect& local = LocalRect();
    const Pose& pose = Object().WorldPose();
    // A pose with a scale of zero cannot be undone, so this is tested before `Unapply`.
    return pose.Scale().x != 0 && pose.Scale().y != 0 && local.Contains(pose.Unapply(pixel));
}

UiRect* UiRect::ParentRect() const {
    return Object().Parent() ? Object().Parent()->Find<UiRect>() : nullptr;
}

void UiRect::RebuildLayout() {
    LayOutTree(Object());
}

void UiRect::AssignEdge(int axis, float edge) {
    State& now = Current();
    // From the edge to the pivot, then relative to the anchor. With a width of 100, a central
    // pivot and the anchor at 200, an edge at 20 puts the pivot at 70 and gives -130.
    const float target = edge - now.local.min[axis] - AnchorPoint(ParentArea())[axis];
    // Compared with the last request, not with where the rectangle is now, so a tween in progress
    // is left alone.
    if (std::exchange(now.assigned.at(axis), target) == target) return;
    now.anchoredPosition[axis] = target;
    Place();
}

UiRect::State& UiRect::Current() const {
    if (!state) {
        const UiRect* parent = ParentRect();
        // Placing the parent places this one too.
        if (parent) parent->Current();
        // Checked again, as the parent's `Place` may have filled it in.
        if (!state) {
            state = Authored();
            Place();
            // The state is set by now, because the layouts read this rectangle and would otherwise
            // come back here without end. A parent that is a layout group starts the pass, since a
            // new item can shift its siblings.
            LayOutTree(parent && parent->Object().Find<LayoutGroup>() ? parent->Object() : Object());
        }
    }

    const Vec2 actual = Object().LocalPosition();
    if (actual != state->placedAt || Object().Parent() != state->placedUnder) {
        // A moved object keeps its new position; one that only changed parents keeps its anchored
        // position and goes where that lies in the new one.
        if (actual != state->placedAt) state->anchoredPosition = actual - AnchorPoint(ParentArea());
        Place();
    }
    return *state;
}

UiRect::State UiRect::Authored() const {
    State first{.span = SpanOf(anchor), .anchoredPosition = position + Object().LocalPosition()};
    first.pivot = pivot.value_or(first.span.Center());
    const Vec2 given = size ? *size : NativeSizeOf(Object());
    first.extraSize = {width.value_or(given.x), height.value_or(given.y)};
    for (const int axis : {0, 1}) {
        if (first.span.Size()[axis] == 0) continue;
        first.extraSize[axis] = -margin.Total()[axis];
        // Margins replace the size on a stretched axis. With 40 on the left, none on the right and
        // a parent of 800, the extra size is -40 and a central pivot moves by 40 - 20 = 20, which
        // leaves 40 to 800.
        first.anchoredPosition[axis] += margin.leftBottom[axis] + first.extraSize[axis] * first.pivot[axis];
    }
    return first;
}

Vec2 UiRect::AnchorPoint(const Rect& parentArea) const {
    return parentArea.min + parentArea.Size() * (state->span.min + state->span.Size() * state->pivot);
}

Rect UiRect::ParentArea() const {
    const UiRect* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

void UiRect::Place() const {
    const Rect area = ParentArea();
    const bool isNew = state->placedUnder != Object().Parent();
    // A request from the old parent's layout must not make the same one from the new parent look
    // like a repeat.
    if (isNew) state->assigned = {};
    state->placedUnder = Object().Parent();
    state->placedAt = AnchorPoint(area) + state->anchoredPosition;
    // Parent and position are recorded before the children are placed: they read this rectangle
    // through `Current`, which would otherwise take the move for someone else's and place it
    // again.
    Object().SetLocalPosition(state->placedAt);

    const Vec2 fullSize = area.Size() * state->span.Size() + state->extraSize;
    const Rect local{-fullSize * state->pivot, fullSize * (1.0F - state->pivot)};
    // Children depend on the local rectangle alone, so a mere move ends here; their objects go
    // along with this one.
    if (local == state->local && !isNew) return;

    // The children take in what others did to them while this rectangle is still the one that they knew.
    for (const SceneObject* child : Object().Children()) {
        const UiRect* rect = child->Find<UiRect>();
        if (rect && rect->state) rect->Current();
    }
    // Must precede the loop below, in which each child's `Place` reads it as its parent area.
    state->local = local;
    for (const SceneObject* child : Object().Children()) {
        const UiRect* rect = child->Find<UiRect>();
        if (!rect) continue;
        if (!rect->state) rect->state = rect->Authored();
        rect->Place();
    }
}

void UiElement::Describe(Schema<UiElement>& schema) {
    schema.Require(HasRect, NEEDS_RECT);
}

}  // namespace engine
