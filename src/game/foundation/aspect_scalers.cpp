/*
 * Fits interface elements to screens of different shapes by comparing width divided by height. One
 * component chooses whether its canvas scaler matches width or height. Another scales its element
 * by how much wider the screen is than the reference resolution, within limits. The last sorts the
 * screen into normal, thick or thin, adds that second scaler with the settings for the class, and
 * removes itself.
 */
#include "game/foundation/aspect_scalers.hpp"

#include "engine/scene/runtime.hpp"
#include "engine/ui/canvas.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

constexpr float PORTRAIT_ASPECT = 9.0F / 16;
/// Two numbers that differ by less than this share of their size count as equal.
constexpr float TOLERANCE = 1e-6F;

float AspectOf(Vec2 size) {
    return size.x / size.y;
}

/// The shape of the part of the screen that the element's canvas is laid over.
float ScreenAspect(const Component& element) {
    const auto* canvas = element.Object().FindInParents<Canvas>();
    return AspectOf(canvas ? canvas->Area().Size() : Vec2(CurrentPlatform().display->Size()));
}

template <class Scaler>
float ReferenceAspect(const Scaler& scaler) {
    const auto* canvasScaler = scaler.Object().template FindInParents<CanvasScaler>();
    // Without a CanvasScaler above the element there is no reference shape to compare with, so
    // this throws instead of guessing one.
    if (!canvasScaler) throw std::runtime_error(fmt::format("{} need CanvasScaler to work", TypeName<Scaler>()));
    return AspectOf(canvasScaler->ReferenceResolution());
}

}  // namespace

void CanvasScalerMatchToAspectRation::Describe(Schema<CanvasScalerMatchToAspectRation>& schema) {
    schema.Field("inverseScale", &CanvasScalerMatchToAspectRation::inverseScale);
}

void CanvasScalerMatchToAspectRation::OnCreated() {
    // The comparison with inverseScale flips the choice. A 1536 by 2048 screen has an aspect of
    // 0.75, above 0.5625, so it matches height, or width if inverted.
    const bool matchHeight = (ScreenAspect(*this) > PORTRAIT_ASPECT) != inverseScale;
    Object().Get<CanvasScaler>().SetMatch(matchHeight ? 1 : 0);
}

void CustomElementScaler::Describe(Schema<CustomElementScaler>& schema) {
    schema.Field("minScale", &CustomElementScaler::minScale)
        .Field("maxScale", &CustomElementScaler::maxScale)
        .Field("multiplierScale", &CustomElementScaler::multiplierScale)
        .Field("ignoreMinScale", &CustomElementScaler::ignoreMinScale)
        .Field("ignoreMaxScale", &CustomElementScaler::ignoreMaxScale)
        .Field("inverseScale", &CustomElementScaler::inverseScale);
}

void CustomElementScaler::OnFirstFrame() {
    // Above 1 when the screen is wider than the reference: 0.75 against 0.5625 gives 1.33, so a
    // scale of 1 grows to 1.33 or, inverted, shrinks to 0.75.
    const float widening = ScreenAspect(*this) / ReferenceAspect(*this);
    Vec2 scale = Object().LocalScale() * (inverseScale ? 1 / widening : widening) * multiplierScale;
    if (!ignoreMinScale) scale = CheckMinScale(scale);
    // The upper limit is applied last, so it wins if the two limits contradict each other.
    if (!ignoreMaxScale) scale = CheckMaxScale(scale);
    Object().SetLocalScale(scale);
}

Vec3 CustomElementScaler::CheckMinScale(Vec2 scale) const {
    return {std::max(scale.x, minScale.x), std::max(scale.y, minScale.y), 0};
}

Vec3 CustomElementScaler::CheckMaxScale(Vec2 scale) const {
    return {std::min(scale.x, maxScale.x), std::min(scale.y, maxScale.y), 0};
}

void CustomElementScalerThickAndThin::Describe(Schema<CustomElementScalerThickAndThin>& schema) {
    schema.Field("sensitivyDetectionScreenSize", &CustomElementScalerThickAndThin::sensitivyDetectionScreenSize)
        .Field("resizeMode", &CustomElementScalerThickAndThin::resizeMode)
        .Field("minThickScale", &CustomElementScalerThickAndThin::minThickScale)
        .Field("maxThickScale", &CustomElementScalerThickAndThin::maxThickScale)
        .Field("multiplierThickScale", &CustomElementScalerThickAndThin::multiplierThickScale)
        .Field("ignoreThickMinScale", &CustomElementScalerThickAndThin::ignoreThickMinScale)
        .Field("ignoreThickMaxScale", &CustomElementScalerThickAndThin::ignoreThickMaxScale)
        .Field("minThinScale", &CustomElementScalerThickAndThin::minThinScale)
        .Field("maxThinScale", &CustomElementScalerThickAndThin::maxThinScale)
        .Field("multiplierThinScale", &CustomElementScalerThickAndThin::multiplierThinScale)
        .Field("ignoreThinMinScale", &CustomElementScalerThickAndThin::ignoreThinMinScale)
        .Field("ignoreThinMaxScale", &CustomElementScalerThickAndThin::ignoreThinMaxScale);
}

CustomElementScalerThickAndThin::ScreenSize CustomElementScalerThickAndThin::Classify(float referenceAspect) const {
    const float difference = ScreenAspect(*this) - referenceAspect;
    // The tolerance lets a difference that exceeds the threshold by mere rounding still count as
    // normal: 0.10000005 against 0.1 passes. The sign of the threshold does not matter.
    if (std::abs(difference) * (1 - TOLERANCE) <= std::abs(sensitivyDetectionScreenSize)) return ScreenSize::Normal;
    // A screen narrower than the reference is Thick here and a wider one Thin: 0.46 against 0.5625
    // is Thick, 0.75 is Thin.
    return difference < 0 ? ScreenSize::Thick : ScreenSize::Thin;
}

void CustomElementScalerThickAndThin::OnFirstFrame() {
    const ScreenSize screen = Classify(ReferenceAspect(*this));
    // The new scaler reads its fields in its own OnFirstFrame, so they have to be filled in before
    // that runs.
    auto& scaler = Object().Add<CustomElementScaler>();
    if (screen == ScreenSize::Normal) {
        // Equal limits pin the element to its present scale whatever the screen's ratio gives, as
        // long as the scaler does not ignore its limits.
        scaler.minScale = Object().LocalScale();
        scaler.maxScale = Object().LocalScale();
    } else {
        const bool thin = screen == ScreenSize::Thin;
        scaler.minScale = thin ? minThinScale : minThickScale;
        scaler.maxScale = thin ? maxThinScale : maxThickScale;
        scaler.multiplierScale = thin ? multiplierThinScale : multiplierThickScale;
        scaler.ignoreMinScale = thin ? ignoreThinMinScale : ignoreThickMinScale;
        scaler.ignoreMaxScale = thin ? ignoreThinMaxScale : ignoreThickMaxScale;
        // A thin screen has a ratio above 1 and a thick one below 1. With ResizeSmaller only the
        // thin case is inverted, so both shrink the element; with another mode only the thick case
        // is, and both enlarge it. The multiplier comes on top.
        scaler.inverseScale = thin == (resizeMode == ResizeMode::ResizeSmaller);
    }
    // Takes away only this component; the scaler that it added stays and does the work.
    Remove();
}

}  // namespace game
