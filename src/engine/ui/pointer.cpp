/*
 * Finds the buttons that a tap would reach by probing the screen as a finger would.
 * `PressableButtons` goes through the current scene's objects, `AsPressable` gathers the
 * operations wired to an object's handlers, and `FindPixelOf` hit-tests points of its rectangle
 * until one leads back to that object. No result is kept, so a list describes only the moment of
 * the call. Questions about the pointer itself go to `UiSystem`.
 */
#include "engine/ui/pointer.hpp"

#include <glm/common.hpp>

#include "engine/render/render_system.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {

/// Tries the middle of what is on the screen, then points ever nearer to its edges.
std::optional<Vec2> FindPixelOf(const UiRect& rect) {
    // The first hit ends the search: a button whose middle is free costs one test, a wholly
    // covered one all 49.
    constexpr std::array SHARES{0.5F, 0.3F, 0.7F, 0.1F, 0.9F, 0.02F, 0.98F};
    const Rect whole = rect.ScreenRect();
    const Rect shown{glm::max(whole.min, 0.0F), glm::min(whole.max, ScreenSize() - 1.0F)};
    // A rectangle off the screen ends up with its corners swapped: on a screen 1000 wide, one from
    // 1100 to 1200 becomes 1100 to 999.
    if (shown.Size().x <= 0 || shown.Size().y <= 0) return std::nullopt;

    for (const float x : SHARES) {
        for (const float y : SHARES) {
            const Vec2 pixel = glm::round(shown.min + shown.Size() * Vec2(x, y));
            if (HandlerObjectFor(HitTest(pixel)) == &rect.Object()) return pixel;
        }
    }
    return std::nullopt;
}

std::optional<PressableButton> AsPressable(const SceneObject& object) {
    std::optional<PressableButton> button;
    for (const auto& component : object.Components()) {
        const PointerHandler* handler = AsHandler(*component);
        const auto wires = handler ? handler->TapWires() : std::nullopt;
        if (!wires) continue;
        // Several handlers on one object make a single button that lists the operations of all of
        // them.
        if (!button) button = {.name = object.Name()};
        for (const Wire& wire : *wires) button->operations.push_back(wire.operation);
    }
    const auto* rect = button ? object.Find<UiRect>() : nullptr;
    const auto pixel = rect ? FindPixelOf(*rect) : std::nullopt;
    if (!pixel) return std::nullopt;

    button->pixel = *pixel;
    if (const auto* label = object.FindInChildren<UiText>()) button->text = label->Text();
    return button;
}

}  // namespace

void PointerEvents::Describe(Schema<PointerEvents>& schema) {
    schema.Extends<UiElement>()
        .Field("onEnter", &PointerEvents::onEnter)
        .Field("onDown", &PointerEvents::onDown)
        .Field("onUp", &PointerEvents::onUp)
        .Field("onExit", &PointerEvents::onExit);
}

std::optional<std::span<const Wire>> PointerEvents::TapWires() const {
    // Without wires on `onUp` this is no button, even if the other events have some.
    return onUp.Wires().empty() ? std::nullopt : std::optional(onUp.Wires());
}

bool IsPointerOverUi() {
    return SystemOf<UiSystem>().IsPointerOverUi();
}

bool PressBeganOverUi() {
    return SystemOf<UiSystem>().PressBeganOverUi();
}

std::vector<PressableButton> PressableButtons() {
    std::vector<PressableButton> buttons;
    for (const auto& object : Scene::Current().Objects()) {
        if (auto button = AsPressable(*object)) buttons.push_back(std::move(*button));
    }
    return buttons;
}

}  // namespace engine
