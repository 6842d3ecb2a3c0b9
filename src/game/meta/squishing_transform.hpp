/*
 * Holds a component that widens an object while it flattens it, with the strength and timings open
 * to the schema.
 */
#pragma once

#include "game/prelude.hpp"

namespace game {

/// Squashes an object now and then, to catch the eye.
class UI_SquishingTransform final : public Component {
public:
    static void Describe(Schema<UI_SquishingTransform>& schema);

private:
    void OnFirstFrame() override;

    Routine SquishForever();
    // From a starting scale of (1, 1), an amount of 0.2 gives (1.2, 0.8).
    void SetSquish(float amount) { targetTransform->SetLocalScale(startingScale + Vec2(amount, -amount)); }

    Ref<SceneObject> targetTransform;
    float squishStrength = 0.2F;
    float squishingTime = 0.4F;
    float squishingStartDelay = 1;
    float squishingIntersectionDelay = 1;
    Ease squishEase = Ease::OutBack;

    // Read once, on the first frame, so that squashes do not pile up.
    Vec2 startingScale{};
};

}  // namespace game
