#pragma once

#include "engine/render/renderer.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

/// The top of a screen. The outermost canvas covers the display, over the world, less the strip that a `CoveredStrip`
/// keeps; disabled, it hides all below it. Canvases stack by `sortingOrder`, the younger on top among equals. A nested
/// canvas without an order is drawn in its place; with one it joins the stack and leaves its ancestors' masks.
class Canvas final : public Overlay {
public:
    static void Describe(Schema<Canvas>& schema);

    /// The order that it is drawn at: its own, or else its parent canvas's.
    int SortingOrder() const;
    std::optional<int> OwnSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(std::optional<int> order) { sortingOrder = order; }

    Canvas* ParentCanvas() const;
    /// Pixels to a canvas unit.
    float ScaleFactor() const;
    /// The size of the part of the display that it is laid over, in canvas units.
    Vec2 ScreenSize() const;
    /// The part of the display that the outermost canvas above it is laid over, in pixels from the bottom left.
    Rect Area() const;

    /// Whether it has a place of its own in the stack.
    bool IsStacked() const { return sortingOrder || !ParentCanvas(); }
    /// Running, and so are the canvases above it.
    bool IsShown() const { return IsRunning() && (!ParentCanvas() || ParentCanvas()->IsShown()); }
    /// Lays the outermost canvas over the display. The layout pass calls it.
    void FitToScreen();

    int OverlayOrder() const override { return SortingOrder(); }
    void DrawOverlay(DrawList& list) override;

private:
    std::optional<int> sortingOrder;
    /// Laid over the strip that a `CoveredStrip` keeps too, as what is itself laid over the game is.
    bool wholeDisplay = false;
};

/// A strip along the bottom of the display, such as a banner, that the other screens keep clear of: the outermost
/// canvases end at its top edge. Its own canvas needs `wholeDisplay`.
class CoveredStrip final : public UiElement {
public:
    /// Pixels from the bottom of the display that the shown strips cover, as of the last layout.
    static float Height();
    /// Measures the shown strips. The layout pass calls it.
    static void Measure();
};

/// Scales the outermost canvas so that it is as wide (`match: 0`) or as high (`match: 1`) as the reference.
class CanvasScaler final : public UiElement {
public:
    static void Describe(Schema<CanvasScaler>& schema);

    Vec2 ReferenceResolution() const { return referenceResolution; }
    float Match() const { return match; }
    void SetMatch(float value);
    float ScaleFactor() const;
    /// The size of the part of the display that its canvas is laid over, in the canvas's units.
    Vec2 ScreenSize() const { return Object().Get<Canvas>().ScreenSize(); }

private:
    Vec2 referenceResolution{1080, 1920};
    float match = 0;
};

/// Fades, locks or lets the pointer through everything in and below its object.
class CanvasGroup final : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// When false its buttons do nothing, but keep their look and still cover what is beneath.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When false the pointer passes through, buttons included.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

/// Cuts everything in and below its object to its rectangle, for the eye and for the pointer.
class UiMask final : public UiElement {};

/// Keeps a rectangle that is stretched over the screen clear of the notch and the system bars.
class SafeArea final : public UiElement {
public:
    /// The part of the display that nothing covers, in pixels.
    static Rect OnScreen();

    void BeginLayout() override;
};

/// Whether a child is drawn and hit as part of its parent: active, and not a canvas that is off or stacked apart.
bool IsShownInPlace(const SceneObject& child);
/// Null unless it has one that is enabled.
const UiMask* MaskOn(const SceneObject& object);

/// What the canvas groups on and above an object add up to.
struct GroupState {
    static GroupState Of(const SceneObject* object);

    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

}  // namespace engine
