/*
 * Turns each frame's pointer state into enter, exit, down, up and click events on UI objects, or
 * into the dragging of a scroll view. HandleInput finds the object under the pointer and drives
 * the rest: Press starts a press or catches a gliding list, BeginScrolling gives the press up for
 * a drag, and Release ends either. They share pressed, hovered, scroller and scrolling. EndFrame
 * then lays out the canvases.
 */
#include "engine/ui/ui_system.hpp"

#include "engine/scene/input.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/search.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {

// In canvas units: a finger that moves less is still tapping.
constexpr float DRAG_THRESHOLD = 20;

// A null object is passed over, so callers need not check. The test is repeated before each
// component, after the handlers before it have run.
void Send(const Ref<SceneObject>& object, void (PointerHandler::*event)()) {
    // Indexed, because a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (PointerHandler* handler = AsHandler(component)) component.Guard([&] { (handler->*event)(); });
    }
}

ScrollView* ScrollerFor(const SceneObject* hit) {
    auto* view = hit ? hit->FindInParents<ScrollView>() : nullptr;
    return view && view->IsRunning() ? view : nullptr;
}

}  // namespace

void UiSystem::HandleInput() {
    const InputState& input = Input();
    const bool touching = input.held || input.released;
    SceneObject* hit = touching || input.wheel != 0 ? HitTest(input.pointer) : nullptr;
    overUi = touching && hit;

    if (ScrollView* view = input.wheel != 0 ? ScrollerFor(hit) : nullptr) view->Turn(input.wheel);
    if (!touching) return;

    // Hovering comes before Press, which takes the hovered object as the pressed one. Press comes
    // before Release, so a tap that begins and ends within one frame still gives down, up and
    // click.
    if (!scrolling) Hover(HandlerObjectFor(hit));
    if (input.pressed) Press(hit);
    if (!scrolling && HasMovedToScroll()) BeginScrolling();
    if (input.released) Release();
}

void UiSystem::Press(SceneObject* hit) {
    pressBeganOverUi = hit != nullptr;
    pressedAt = Input().pointer;
    scroller = ScrollerFor(hit);
    // A finger that catches a gliding list means to stop it, not to press what happens to pass by.
    const bool catches = scroller && scroller->IsGliding();
    if (scroller) scroller->StopMovement();
    if (catches) return BeginScrolling();

    pressed = hovered;
    Send(pressed, &PointerHandler::OnPointerDown);
}

bool UiSystem::HasMovedToScroll() const {
    if (!scroller || !scroller->IsRunning()) return false;
    // The threshold follows the view's scale: at 0.5 it is 20 * 0.5 = 10, and a move of exactly 10
    // is still a tap.
    return std::abs(Input().pointer.y - pressedAt.y) > DRAG_THRESHOLD * scroller->Object().WorldPose().Scale().y;
}

void UiSystem::BeginScrolling() {
    scrolling = true;
    scroller->BeginDrag(pressedAt);
    Hover(nullptr);
    // The pressed object hears its up event but no click, because Release then finds nothing
    // pressed.
    Send(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp);
}

void UiSystem::Release() {
    if (scroller) scroller->EndDrag();
    scroller = nullptr;
    scrolling = false;

    const Ref<SceneObject> released = std::exchange(pressed, nullptr);
    Send(released, &PointerHandler::OnPointerUp);
    // A click needs the finger to lift over the object it went down on. After a scroll both are
    // null, and Send does nothing.
    if (released == hovered) Send(released, &PointerHandler::OnPointerClick);
    Hover(nullptr);
}

void UiSystem::Hover(SceneObject* object) {
    if (hovered == object) return;
    Send(std::exchange(hovered, object), &PointerHandler::OnPointerExit);
    Send(hovered, &PointerHandler::OnPointerEnter);
}

void UiSystem::EndFrame() {
    CoveredStrip::Measure();
    ForEachRunning<Canvas>([](const Canvas& canvas) {
        // Only canvases without a parent canvas start a rebuild.
        if (!canvas.ParentCanvas()) canvas.Object().Get<UiRect>().RebuildLayout();
    });
}

void InstallUi(Runtime& runtime) {
    runtime.AddSystem<UiSystem>();
    runtime.Registry()
        .Add<UiRect, Canvas, CanvasScaler, CanvasGroup, UiMask, SafeArea, CoveredStrip, HorizontalLayout,
             VerticalLayout, GridLayout, UiImage, UiRawImage, UiText, UiButton, UiSlider, ScrollView, PointerEvents>();
}

}  // namespace engine
