#include "game/play/input_controller.hpp"

#include "engine/scene/input.hpp"
#include "engine/ui/pointer.hpp"
#include "game/foundation/game_actions.hpp"

namespace game {
namespace {

// Far finer than a pixel, yet coarse enough that the same aim gives the very same shot on every screen.
constexpr float AIM_STEPS_PER_UNIT = 1000;

}  // namespace

void InputController::OnCreated() {
    mainCamera = Camera::Main();
    GameActions::OnInputEnableChanged.Register(this, &InputController::OnInputEnableChanged);
}

void InputController::OnInputEnableChanged(bool allowed) {
    inputEnabled = allowed;
    if (!allowed && isPressed) AimInterrupted.Raise();
}

Vec2 InputController::WorldPoint() const {
    return glm::round(mainCamera->ScreenToWorld(Input().pointer) * AIM_STEPS_PER_UNIT) / AIM_STEPS_PER_UNIT;
}

void InputController::OnFrame() {
    if (!inputEnabled) return;
    if (isPressed) AimUpdate.Raise(WorldPoint());
    if (PressBeganOverUi()) return;

    if (Input().pressed) {
        AimBegin.Raise(WorldPoint());
        GameActions::OnInput.Raise();
        isPressed = true;
    } else if (Input().released) {
        // Cleared first: the last shot switches input off, and that is no interruption.
        isPressed = false;
        AimEnd.Raise(WorldPoint());
    }
}

}  // namespace game
