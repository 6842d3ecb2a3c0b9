#pragma once

#include "engine/audio/audio_source.hpp"
#include "game/prelude.hpp"

namespace game {

/// A switch that each touch throws the other way.
class Lever final : public Component {
public:
    static void Describe(Schema<Lever>& schema);

    /// Does nothing while the handle is still moving.
    void ToggleLever();
    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreated() override;
    Routine TurnHandle(float from, float to);

    Ref<SceneObject> handleTransform;
    /// The handle's angle when off, and when on.
    Vec2 handleRotationMinMax{};
    float toggleTime = 0;
    WiredEvent<> OnPressed;
    WiredEvent<> OnUnpressed;
    Ref<AudioSource> leverOffSound;
    Ref<AudioSource> leverOnSound;

    bool isPressed = false;
    bool canBePressed = true;
    bool achievementProgressUpdated = false;
    float toggleSpeed = 0;
    Layer weaponLayer = Layer::Default;
};

/// Passes a touch of the handle on to the lever above it.
class LeverHandleTrigger final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
