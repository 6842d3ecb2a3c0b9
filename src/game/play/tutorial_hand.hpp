#pragma once

#include "engine/ui/image.hpp"
#include "game/prelude.hpp"

namespace game::Tutorial {

/// A hand that shows the aiming drag, over and over, when the player has done nothing for a while.
class TutorialHand final : public Component {
public:
    static void Describe(Schema<TutorialHand>& schema);

    void ToggleTutorialHand(bool active);
    bool IsActive() const { return watching; }
    bool IsShowing() const { return isHandActive; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void StartHand();
    void StopHand();
    Routine ShowGesture();
    TweenHandle Fade(float alpha);
    TweenHandle Scale(float scale);

    Ref<UiImage> handImage;
    float timeToShowHand = 0;
    float fadeDuration = 0.2F;
    float scaleChangeDuration = 0.3F;
    float scaleWhenDragging = 0.8F;
    float movementY = -150;
    float handMoveDuration = 1;

    bool watching = false;
    float sinceLastInput = 0;
    bool canActivateHand = true;
    bool isHandActive = false;
    Vec2 initPosition{};
    TaskHandle gesture;
};

}  // namespace game::Tutorial
