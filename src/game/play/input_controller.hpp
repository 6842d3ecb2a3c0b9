#pragma once

#include "engine/render/camera.hpp"
#include "game/prelude.hpp"

namespace game {

/// Turns the finger into points of the world for the components beside it. A press on a button is not its business.
class InputController final : public Component {
public:
    bool IsInputEnabled() const { return inputEnabled; }

    Event<Vec2> AimBegin;
    /// In every frame from the press to the release.
    Event<Vec2> AimUpdate;
    Event<Vec2> AimEnd;
    /// Input was switched off while the player was aiming.
    Event<> AimInterrupted;

private:
    void OnCreated() override;
    void OnFrame() override;

    void OnInputEnableChanged(bool allowed);
    Vec2 WorldPoint() const;

    Ref<Camera> mainCamera;
    bool isPressed = false;
    bool inputEnabled = true;
};

}  // namespace game
