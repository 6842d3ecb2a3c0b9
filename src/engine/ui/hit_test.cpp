/*
 * Finds what lies under a pixel and who handles it. `HitTest` searches the stacked canvases by
 * order, going through each tree in the reverse of the drawing order. `HandlerObjectFor` then
 * climbs from the object hit to one that takes the pointer, so a label on a button can lead to the
 * button.
 */
#include "engine/ui/hit_test.hpp"

#include <algorithm>

#include "engine/scene/search.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_view.hpp"

namespace engine {
namespace {

bool StopsPointer(const std::unique_ptr<Component>& component) {
    if (!component->IsRunning()) return false;
    // A graphic answers by its own flag alone; another component on the same object can still stop
    // the pointer.
    if (const auto* graphic = dynamic_cast<const UiGraphic*>(component.get())) return graphic->blocksPointer;
    return AsHandler(*component) || IsA<ScrollView>(*component);
}

SceneObject* HitInTree(SceneObject& object, Vec2 pixel) {
    const auto* rect = object.Find<UiRect>();
    const bool inside = rect && rect->ContainsScreenPoint(pixel);
    // A mask cuts off its whole subtree. Without one the children are still tried, since they may
    // reach beyond their parent's rectangle.
    if (!inside && MaskOn(object)) return nullptr;

    // What is drawn last is hit first.
    for (std::size_t i = object.Children().size(); i-- > 0;) {
        SceneObject& child = *object.Children()[i];
        if (SceneObject* hit = IsShownInPlace(child) ? HitInTree(child, pixel) : nullptr) return hit;
    }
    const bool stops = inside && std::ranges::any_of(object.Components(), StopsPointer);
    // Each object asks for its own group state, so a miss here lets the search go on to what is
    // beneath.
    return stops && GroupState::Of(&object).blocksPointer ? &object : nullptr;
}

}  // namespace

SceneObject* HitTest(Vec2 pixel) {
    SceneObject* topmost = nullptr;
    int topmostOrder = 0;
    ForEachRunning<Canvas>([&](const Canvas& canvas) {
        // Only a strictly lower order is skipped, so among equals the canvas visited later wins if
        // it is hit.
        if (!canvas.IsStacked() || !canvas.IsShown() || (topmost && canvas.SortingOrder() < topmostOrder)) return;
        if (SceneObject* hit = HitInTree(canvas.Object(), pixel)) {
            topmost = hit;
            topmostOrder = canvas.SortingOrder();
        }
    });
    return topmost;
}

SceneObject* HandlerObjectFor(SceneObject* hit) {
    for (; hit; hit = hit->Parent()) {
        if (std::ranges::any_of(hit->Components(), [](const auto& it) { return AsHandler(*it) != nullptr; }))
            return hit;
        // A panel that was opened below a button is not a part of that button.
        if (const auto* canvas = hit->Find<Canvas>(); canvas && canvas->IsStacked()) break;
    }
    return nullptr;
}

PointerHandler* AsHandler(Component& component) {
    // `PointerHandler` is a separate base beside the component, so reaching it takes a dynamic
    // cast.
    return component.IsRunning() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

}  // namespace engine
