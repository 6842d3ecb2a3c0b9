/*
 * Works out where canvases lie on the display, how large their units are and what canvas groups
 * add up to. Nested canvases take scale and area from the outermost one, which `FitToScreen` lays
 * over its area. `CoveredStrip::Measure` stores a height that `Canvas::Area` reads later, so a
 * change in a strip reaches the canvases once they are fitted after it.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/per_run.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/search.hpp"
#include "engine/ui/drawing.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"

namespace engine {
namespace {

PerRun<float> coveredHeight{0};

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("sortingOrder", &Canvas::sortingOrder)
        .Field("wholeDisplay", &Canvas::wholeDisplay)
        .Require(HasRect, NEEDS_RECT);
}

int Canvas::SortingOrder() const {
    // The order is optional, so an explicit 0 counts as its own and is not replaced by the
    // parent's.
    if (sortingOrder) return *sortingOrder;
    return ParentCanvas() ? ParentCanvas()->SortingOrder() : 0;
}

Canvas* Canvas::ParentCanvas() const {
    // Starts at the parent object, so that a canvas never finds itself.
    return Object().Parent() ? Object().Parent()->FindInParents<Canvas>() : nullptr;
}

float Canvas::ScaleFactor() const {
    if (const Canvas* parent = ParentCanvas()) return parent->ScaleFactor();
    const auto* scaler = Object().Find<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

Vec2 Canvas::ScreenSize() const {
    return Area().Size() / ScaleFactor();
}

Rect Canvas::Area() const {
    if (const Canvas* parent = ParentCanvas()) return parent->Area();
    const Vec2 display = engine::ScreenSize();
    // At most half the display is given up, so the area keeps a height however tall the strips
    // are. On a display 2400 high, a strip of 150 leaves 150 to 2400.
    const float covered = wholeDisplay ? 0 : std::clamp(CoveredStrip::Height(), 0.0F, display.y / 2);
    return {{0, covered}, display};
}

void Canvas::FitToScreen() {
    if (ParentCanvas()) return;
    SceneObject& object = Object();
    auto& rect = object.Get<UiRect>();
    rect.SetSize(ScreenSize());
    // Dividing by the parent's world scale cancels it, so that one canvas unit ends up as
    // `ScaleFactor` pixels.
    object.SetLocalScale(ScaleFactor() / (object.Parent() ? object.Parent()->WorldPose().Scale() : Vec2(1)));
    // Puts the rectangle's lower left corner on the area's. With a local minimum of (-540, -1200)
    // and a scale of 0.5, the object goes to (270, 600) from that corner. The size must be set
    // before this, as the local rectangle follows from it.
    object.SetPositionAndAngle(Area().min - rect.LocalRect().min * ScaleFactor(), 0);
}

float CoveredStrip::Height() {
    return coveredHeight;
}

void CoveredStrip::Measure() {
    float height = 0;
    ForEachRunning<CoveredStrip>([&](CoveredStrip& strip) {
        const auto* canvas = strip.Object().FindInParents<Canvas>();
        // A strip on a canvas without `wholeDisplay` would itself be raised by the last height,
        // and so measure higher each time.
        if (canvas && canvas->IsShown()) height = std::max(height, strip.GetRect().ScreenRect().max.y);
    });
    coveredHeight = height;
}

void Canvas::DrawOverlay(DrawList& list) {
    // A nested canvas without an order is reached through its parent's tree; drawing it here too
    // would show it twice.
    if (IsStacked() && IsShown()) DrawCanvas(*this, list);
}

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
    schema.Extends<UiElement>()
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("match", &CanvasScaler::match)
        .Require([](const CanvasScaler& it) { return it.Object().Find<Canvas>() != nullptr; },
                 "it needs a Canvas on its object")
        .Require([](const CanvasScaler& it) { return it.referenceResolution.x > 0 && it.referenceResolution.y > 0; },
                 "the reference resolution must be positive");
}

void CanvasScaler::SetMatch(float value) {
    match = value;
    GetRect().RebuildLayout();
}

float CanvasScaler::ScaleFactor() const {
    // `Area` does not depend on the scale, so this does not run in a circle. An area of 540 x 1200
    // against 1080 x 1920 gives ratios of 0.5 and 0.625: `match` 0 yields 0.5, 1 yields 0.625, and
    // values between blend them geometrically.
    const Vec2 ratio = Object().Get<Canvas>().Area().Size() / referenceResolution;
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksPointer", &CanvasGroup::blocksPointer)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha);
}

bool IsShownInPlace(const SceneObject& child) {
    if (!child.IsActiveSelf()) return false;
    const auto* canvas = child.Find<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->IsStacked());
}

const UiMask* MaskOn(const SceneObject& object) {
    const auto* mask = object.Find<UiMask>();
    return mask && mask->IsEnabled() ? mask : nullptr;
}

GroupState GroupState::Of(const SceneObject* object) {
    GroupState sum;
    for (; object; object = object->Parent()) {
        const auto* group = object->Find<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        // Alphas multiply, so two groups at 0.5 give 0.25, while a single false flag anywhere
        // above wins. A null object keeps the defaults.
        sum = {sum.alpha * group->Alpha(), sum.interactable && group->IsInteractable(),
               sum.blocksPointer && group->BlocksPointer()};
    }
    return sum;
}

Rect SafeArea::OnScreen() {
    const platform::Insets insets = CurrentPlatform().display->UnsafeInsets();
    return Margins{Vec2(0, insets.bottom), Vec2(0, insets.top)}.Inside({{}, ScreenSize()});
}

void SafeArea::BeginLayout() {
    const auto* canvas = Object().FindInParents<Canvas>();
    if (!canvas) return;
    const Rect safe = OnScreen();
    const Rect area = canvas->Area();
    const float scale = canvas->ScaleFactor();
    // Trims just what the canvas area does not already leave out: a bottom inset of 60 under an
    // area that starts at 150 adds nothing. A top inset of 100 at scale 0.5 becomes an offset of
    // -200 units.
    GetRect().SetOffsets({glm::max(safe.min - area.min, 0.0F) / scale, glm::min(safe.max - area.max, 0.0F) / scale});
}

}  // namespace engine
