/*
 * Runs an endless squash: after a start delay, SquishForever tweens an amount from 0 to
 * squishStrength and back, and SetSquish turns that amount into a scale.
 */
#include "game/meta/squishing_transform.hpp"

namespace game {

void UI_SquishingTransform::Describe(Schema<UI_SquishingTransform>& schema) {
    schema.Field("targetTransform", &UI_SquishingTransform::targetTransform)
        .Field("squishStrength", &UI_SquishingTransform::squishStrength)
        .Field("squishingTime", &UI_SquishingTransform::squishingTime)
        .Field("squishingStartDelay", &UI_SquishingTransform::squishingStartDelay)
        .Field("squishingIntersectionDelay", &UI_SquishingTransform::squishingIntersectionDelay)
        .Field("squishEase", &UI_SquishingTransform::squishEase);
}

void UI_SquishingTransform::OnFirstFrame() {
    startingScale = targetTransform->LocalScale();
    Start(SquishForever());
}

Routine UI_SquishingTransform::SquishForever() {
    // Each way takes half of squishingTime: 0.4 gives 0.2 seconds out and 0.2 back, then comes the
    // pause. With OutBack the return overshoots 0, so the object briefly stretches the other way
    // before it settles.
    const TweenOptions half{.time = squishingTime / 2, .ease = squishEase};
    co_await Seconds(squishingStartDelay);
    while (true) {
        co_await Tween(0, squishStrength, half, &UI_SquishingTransform::SetSquish);
        co_await Tween(squishStrength, 0, half, &UI_SquishingTransform::SetSquish);
        co_await Seconds(squishingIntersectionDelay);
    }
}

}  // namespace game
