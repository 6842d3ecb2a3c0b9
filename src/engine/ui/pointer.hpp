#pragma once

#include <string>
#include <vector>

#include "engine/scene/wired_event.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

/// A second base class for a component that wants the pointer's events over its object's `UiRect`. The pointer is a
/// finger: it is nowhere unless it is down. All these come before the frame's `OnFrame`s.
class PointerHandler {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerDown() {}
    /// The press that began here has ended, wherever that was.
    virtual void OnPointerUp() {}
    /// After `OnPointerUp`, if the press ended here too.
    virtual void OnPointerClick() {}
    /// The finger slid off, was lifted, or began to drag a scroll view.
    virtual void OnPointerExit() {}

    /// What a tap would set off, for `PressableButtons`; nothing when it is not a button or cannot be used now.
    virtual std::optional<std::span<const Wire>> TapWires() const { return std::nullopt; }

protected:
    ~PointerHandler() = default;
};

/// Hands the pointer's events to wired operations.
class PointerEvents final : public UiElement, public PointerHandler {
public:
    static void Describe(Schema<PointerEvents>& schema);

    void OnPointerEnter() override { onEnter.Invoke(); }
    void OnPointerDown() override { onDown.Invoke(); }
    void OnPointerUp() override { onUp.Invoke(); }
    void OnPointerExit() override { onExit.Invoke(); }
    std::optional<std::span<const Wire>> TapWires() const override;

private:
    WiredEvent<> onEnter;
    WiredEvent<> onDown;
    WiredEvent<> onUp;
    WiredEvent<> onExit;
};

/// Whether the finger is, in this frame, on a button, a scroll view or a graphic that `blocksPointer`.
bool IsPointerOverUi();
/// Whether the latest press began there. It holds until the next press, so the release can be ignored as well.
bool PressBeganOverUi();

/// A button as a finger finds it.
struct PressableButton {
    std::string name;
    /// Of the first text in it.
    std::string text;
    std::vector<std::string> operations;
    /// A point at which a tap reaches it, in pixels from the bottom left.
    Vec2 pixel;
};

/// The buttons that a tap would work now: interactable, on the screen and not wholly covered. Oldest first.
std::vector<PressableButton> PressableButtons();

}  // namespace engine
