/*
 * Turns a share into the fill's right anchor, so that the fill follows its parent's width without
 * a stored size. Each layout pass works the anchor out again, as the least share depends on that
 * width.
 */
#include "engine/ui/slider.hpp"

namespace engine {

void UiSlider::Describe(Schema<UiSlider>& schema) {
    schema.Extends<UiElement>()
        .Field("fill", &UiSlider::fill)
        .Field("value", &UiSlider::value)
        .Field("minimumWidth", &UiSlider::minimumWidth)
        .Operation("SetValue", &UiSlider::SetValue)
        .Require([](const UiSlider& slider) { return slider.fill && slider.fill->ParentRect(); },
                 "it needs a fill inside another UiRect");
}

void UiSlider::SetValue(float share) {
    // Written so that 0 out of 0 shows as empty.
    value = share > 0 ? std::min(share, 1.0F) : 0;
    fill->Object().SetActive(value > 0);
    BeginLayout();
}

void UiSlider::BeginLayout() {
    const float least = Progress(minimumWidth, fill->ParentRect()->Width());
    // With `least` at 0.1, a value of 0.5 reaches to 0.55 and 1 still to the full width.
    fill->SetAnchorSpan({{0, 0}, {Lerp(least, 1, value), 1}});
}

}  // namespace engine
