/*
 * Scrolls content by a finger or by its own velocity, one step per late frame. While `drag` is
 * set, `FollowFinger` places the content and keeps measuring the finger's speed; once it is
 * cleared, `Glide` carries on with that velocity. Where the content stands is not stored but read
 * from the rectangles by `Offset`, so moves made by other code are taken in.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/scene/input.hpp"

namespace engine {
namespace {

// Speeds are in canvas units per second, rates per second.
constexpr float FRICTION_RATE = 2.5F;
constexpr float SPRING_RATE = 18;
constexpr float VELOCITY_SMOOTHING_RATE = 25;
constexpr float REST_SPEED = 8;
constexpr float REST_DISTANCE = 0.1F;
constexpr float GLIDING_SPEED = 400;
constexpr float SPEED_PER_NOTCH = 700;
constexpr float TOP_SPEED = 9000;
constexpr float LONGEST_STEP = 0.1F;
// Past an end the content follows this share of the finger's way at first, and never goes a whole view.
constexpr float GIVE = 0.55F;
constexpr float FURTHEST_STRETCH = 0.99F;

// A pull of 100 in a view of 1000 moves the content 52.1; however long the pull, the result stays
// below `view`.
float Stretched(float pull, float view) {
    return pull * GIVE * view / (std::abs(pull) * GIVE + view);
}

// The inverse of `Stretched`: 52.1 in a view of 1000 gives 100 again. The cap keeps the divisor
// from reaching zero when the stretch is a whole view or more.
float PullFor(float stretch, float view) {
    return stretch / GIVE / (1 - std::min(std::abs(stretch) / view, FURTHEST_STRETCH));
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Extends<UiElement>()
        .Field("content", &ScrollView::content)
        .Field("onValueChanged", &ScrollView::onValueChanged)
        .Require([](const ScrollView& view) { return view.content && view.content->ParentRect(); },
                 "it needs a content inside another UiRect");
}

float ScrollView::VerticalPosition() const {
    // With a range of 500, an offset of 0 gives 1 and an offset of 500 gives 0. Content that fits
    // has no range to divide by, so its overscroll is measured against the view.
    if (Range() > 0) return 1 - Offset() / Range();
    return Offset() < -REST_DISTANCE ? 1 - Offset() / ViewHeight() : 0;
}

void ScrollView::SetVerticalPosition(float position) {
    SetOffset((1 - position) * Range());
    StopMovement();
    // The old grip would pull the content back to the finger in the next frame.
    RestartDrag();
}

void ScrollView::RestartDrag() {
    if (drag) BeginDrag(Input().pointer);
}

bool ScrollView::IsGliding() const {
    return std::abs(velocity) > GLIDING_SPEED;
}

void ScrollView::BeginDrag(Vec2 pixel) {
    if (ViewHeight() <= 0) return;
    const float excess = Excess(Offset());
    // The present stretch is turned back into the pull that causes it, so that content caught past
    // an end does not jump when `FollowFinger` stretches it again.
    drag = {Offset() - excess + PullFor(excess, ViewHeight()) - HeightOf(pixel), HeightOf(pixel)};
}

void ScrollView::Turn(float wheelNotches) {
    const float push = -wheelNotches * SPEED_PER_NOTCH;
    // A notch along the movement adds to it, one against it replaces it: a push of 700 turns 300
    // into 1000, but -300 into 700.
    velocity = std::clamp(push * velocity > 0 ? velocity + push : push, -TOP_SPEED, TOP_SPEED);
}

void ScrollView::OnLateFrame() {
    const float seconds = std::min(Time::RealDelta(), LONGEST_STEP);
    if (seconds > 0) drag ? FollowFinger(seconds) : Glide(seconds);
    const float position = VerticalPosition();
    // Nothing has been reported at first, so the first late frame invokes the event. The new
    // position is stored before that, so a move made by a listener is noticed in the next frame.
    if (std::exchange(reportedPosition, position) != position) onValueChanged.Invoke(position);
}

void ScrollView::OnDisabled() {
    EndDrag();
    StopMovement();
}

void ScrollView::FollowFinger(float seconds) {
    const float finger = HeightOf(Input().pointer);
    const float wanted = drag->grip + finger;
    SetOffset(wanted - Excess(wanted) + Stretched(Excess(wanted), ViewHeight()));

    const float speed = std::clamp((finger - std::exchange(drag->lastFinger, finger)) / seconds, -TOP_SPEED, TOP_SPEED);
    // Averages out jitter in the finger's speed. At 60 frames per second about 66% of the old
    // velocity remains each frame.
    velocity = Lerp(speed, velocity, std::exp(-VELOCITY_SMOOTHING_RATE * seconds));
}

void ScrollView::Glide(float seconds) {
    const float offset = Offset();
    const float excess = Excess(offset);
    if (std::abs(velocity) < REST_SPEED && std::abs(excess) < REST_DISTANCE) {
        velocity = 0;
        if (excess != 0) SetOffset(offset - excess);
    } else if (excess != 0) {
        // A critically damped spring, solved exactly so that it is steady at any frame rate.
        const float decay = std::exp(-SPRING_RATE * seconds);
        // Both the new offset and the new velocity need this, worked out from the old velocity.
        const float drift = (velocity + SPRING_RATE * excess) * seconds;
        SetOffset(offset - excess + (excess + drift) * decay);
        velocity = (velocity - SPRING_RATE * drift) * decay;
    } else {
        velocity *= std::exp(-FRICTION_RATE * seconds);
        SetOffset(offset + velocity * seconds);
    }
}

float ScrollView::Offset() const {
    const float top = content->LocalRect().max.y;
    return content->Object().LocalPosition().y + top - content->ParentRect()->LocalRect().max.y;
}

}  // namespace engine
