/*
 * Turns pointer callbacks into a button's click event and its look. The callbacks change `pressed`
 * and `fingerInside`, and `ShowState` derives the held depth and the image's override sprite from
 * them. `Shade` and the header's `Squeeze` then read that depth for drawing.
 */
#include "engine/ui/button.hpp"

#include "engine/ui/canvas.hpp"

namespace engine {
namespace {

constexpr Color PRESSED_TINT{0.85F, 0.85F, 0.88F};
constexpr Color DISABLED_TINT{0.58F, 0.6F, 0.66F};
// Seconds for the depth to fall from 1 to 0, so a frame of 0.02 s takes off 0.2.
constexpr float RISE_TIME = 0.1F;

}  // namespace

void UiButton::Describe(Schema<UiButton>& schema) {
    schema.Extends<UiElement>()
        .Field("onClick", &UiButton::onClick)
        .Field("interactable", &UiButton::interactable)
        .Field("image", &UiButton::image)
        .Field("transition", &UiButton::transition)
        .Field("pressedSprite", &UiButton::pressedSprite)
        .Field("disabledSprite", &UiButton::disabledSprite)
        .Field("pressedScale", &UiButton::pressedScale)
        .Operation("SetInteractable", &UiButton::SetInteractable);
}

void UiButton::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

void UiButton::SetTransition(Transition value) {
    transition = value;
    ShowState();
}

Color UiButton::Shade() const {
    // An override sprite already shows the state, so tinting it too would mark it twice.
    if (transition == Transition::None || (Image() && Image()->overrideSprite)) return {};
    return interactable ? Lerp(Color::White(), PRESSED_TINT, depth) : DISABLED_TINT;
}

void UiButton::OnPointerEnter() {
    fingerInside = true;
    ShowState();
}

void UiButton::OnPointerDown() {
    pressed = IsUsable();
    ShowState();
}

void UiButton::OnPointerUp() {
    pressed = false;
    ShowState();
}

void UiButton::OnPointerClick() {
    // Checked again because a canvas group may have been locked since the press.
    if (IsUsable()) onClick.Invoke();
}

void UiButton::OnPointerExit() {
    fingerInside = false;
    ShowState();
}

std::optional<std::span<const Wire>> UiButton::TapWires() const {
    return IsUsable() ? std::optional(onClick.Wires()) : std::nullopt;
}

void UiButton::OnDisabled() {
    // Without this reset, a button disabled while held would still count as held when enabled
    // again.
    pressed = fingerInside = false;
    depth = 0;
}

void UiButton::OnLateFrame() {
    if (!IsHeld()) depth = MoveTowards(depth, 0, Time::RealDelta() / RISE_TIME);
}

bool UiButton::IsUsable() const {
    return interactable && GroupState::Of(&Object()).interactable;
}

void UiButton::ShowState() {
    if (IsHeld()) depth = 1;
    UiImage* face = Image();
    if (!face) return;
    // Cleared first, so that a state that has ended, or a change of transition, leaves no old
    // sprite behind.
    face->overrideSprite = {};
    if (transition != Transition::SpriteSwap) return;
    if (IsHeld()) face->overrideSprite = pressedSprite;
    if (!interactable) face->overrideSprite = disabledSprite;
}

}  // namespace engine
