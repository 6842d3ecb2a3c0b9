/*
 * Sets a string in its rectangle, or the rectangle around the string. `Box` gives the room that
 * the lines are set in, `Layout` sets them, and `EndLayout` passes their size back to the
 * rectangle on the sides that `fit` names.
 */
#include "engine/ui/text.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/scene_drawer.hpp"

namespace engine {
namespace {

/// Where in its box a text gathers, from the bottom left.
Vec2 AlignmentOf(const TextStyle& style) {
    constexpr float MID = 0.5F;
    return {style.align == HorizontalAlign::Center ? MID : float(style.align == HorizontalAlign::Right),
            style.verticalAlign == VerticalAlign::Middle ? MID : float(style.verticalAlign == VerticalAlign::Top)};
}

}  // namespace

void UiText::Describe(Schema<UiText>& schema) {
    schema.Extends<UiGraphic>()
        .Field("text", &UiText::text)
        .Field("style", &UiText::style)
        .Field("fit", &UiText::fit)
        .Operation("SetText", &UiText::SetText);
}

void UiText::SetText(std::string value) {
    text = std::move(value);
    // The rectangle fits the new text at once, without waiting for a layout pass.
    EndLayout();
}

const TextLayout& UiText::Layout() const {
    layout.Set(text, style, Box());
    return layout;
}

void UiText::Expect(std::optional<std::string> value) {
    SystemOf<SceneDrawer>().Expect(*this, [this, value = std::move(value)](DrawList& list) {
        // A layout of its own leaves the one that is shown alone. Style and box are read when this
        // runs, not when `Expect` is called.
        TextLayout ahead;
        ahead.Set(value ? *value : text, style, Box());
        list.PrepareText(ahead, Object().WorldPose());
    });
}

void UiText::EndLayout() {
    if (fit != Fit::None) FitRect(GetRect(), fit, Layout().Size());
}

void UiText::Draw(DrawList& list, const Pose& pose, Color tint) const {
    const Rect& area = GetRect().LocalRect();
    // On a side that follows the text the box is 0, so the origin moves to the aligned point
    // itself: 100 into an area 200 wide for centred text. On other sides nothing is added.
    list.Text(Layout(), pose, area.min + (area.Size() - Box()) * AlignmentOf(style), tint);
}

Vec2 UiText::Box() const {
    // A rectangle of 300 by 80 that fits its height gives {300, 0}.
    return GetRect().Size() * Vec2(!FitsWidth(fit), !FitsHeight(fit));
}

}  // namespace engine
