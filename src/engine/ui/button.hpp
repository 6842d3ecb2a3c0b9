#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {

/// How a button shows that it is pressed or not interactable.
enum class Transition {
    /// It keeps its colours.
    None,
    /// All of it darkens.
    Tint,
    /// Its image shows `pressedSprite` or `disabledSprite`; it darkens where it has none.
    SpriteSwap,
};

/// Its rectangle takes taps. While held it is drawn smaller, which changes neither its scale nor where it can be hit.
class UiButton final : public UiElement, public PointerHandler {
public:
    static void Describe(Schema<UiButton>& schema);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    void SetTransition(Transition value);
    void SetPressedSprite(Sprite value) { pressedSprite = std::move(value); }
    bool IsHeld() const { return pressed && fingerInside && interactable; }
    /// The field `image`, or else the image on its object; may be null.
    UiImage* Image() const { return image ? image.Get() : Object().Find<UiImage>(); }

    /// For drawing it and all in it.
    Color Shade() const;
    float Squeeze() const { return Lerp(1, pressedScale, depth); }

    void OnPointerEnter() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override;
    void OnPointerExit() override;
    std::optional<std::span<const Wire>> TapWires() const override;

    WiredEvent<> onClick;

private:
    void OnEnabled() override { ShowState(); }
    void OnDisabled() override;
    void OnLateFrame() override;

    bool IsUsable() const;
    void ShowState();

    Ref<UiImage> image;
    bool interactable = true;
    Transition transition = Transition::SpriteSwap;
    Sprite pressedSprite;
    Sprite disabledSprite;
    float pressedScale = 0.93F;

    bool pressed = false;
    bool fingerInside = false;
    /// 1 while held, and back to 0 soon after.
    float depth = 0;
};

}  // namespace engine
