#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

/// A button that stays down: the first body to touch it fires `linkedAction`.
class ButtonBehaviour final : public Component {
public:
    static void Describe(Schema<ButtonBehaviour>& schema);

    void PressButton();

private:
    void OnCreated() override { collider = Object().Get<Collider>(); }
    void OnTriggerEnter(Collider& /*other*/) override { PressButton(); }

    WiredEvent<> linkedAction;
    bool changeSpriteAfterPressed = false;
    Sprite pressedSprite;
    Ref<SpriteRenderer> buttonSprite;
    Ref<AudioSource> buttonActivationSound;
    Vec3 pushOffset{};
    Ref<Collider> collider;
    bool pressed = false;
};

/// A button that the first body to touch it breaks.
class DestructableButton final : public Component {
public:
    static void Describe(Schema<DestructableButton>& schema);

private:
    void OnCreated() override { collider = Object().Get<Collider>(); }
    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> pushObject;
    WiredEvent<> OnPressed;
    Template<> breakEffect;
    Ref<Collider> collider;
};

/// A button that springs back when its arrow has run down.
class TimedButton final : public Component {
public:
    static void Describe(Schema<TimedButton>& schema);

    void PressButton();

private:
    void OnCreated() override { arrowTransform->SetLocalAngle(arrowRotationMinMax.x); }
    void OnTriggerEnter(Collider& /*other*/) override { PressButton(); }
    Routine CountDown();
    Routine TurnArrow(float from, float to, float seconds);
    Routine Tick();
    void Push(Vec2 offset) { pushTransform->SetLocalPosition(pushTransform->LocalPosition() + offset); }

    float timeToUnpress = 0;
    float unpressAnimationTime = 0;
    Ref<SceneObject> pushTransform;
    Vec3 pressedOffset{};
    Ref<SceneObject> arrowTransform;
    /// The arrow's angles at the start and at the end; it takes the short way.
    Vec2 arrowRotationMinMax{};
    WiredEvent<> OnPressed;
    WiredEvent<> OnUnpressed;
    Ref<AudioSource> pressSound;
    Ref<AudioSource> tickSound;
    Ref<AudioSource> releaseSound;
    bool isPressed = false;
};

}  // namespace game
