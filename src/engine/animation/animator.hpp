#pragma once

#include "engine/animation/animated_property.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/wired_event.hpp"

namespace engine {

/// Drives the objects below it by the states of an `AnimatorController`, which is a data asset or written in place:
///
///     Animator: {controller: Animations/Medic}
///
/// The rest pose is what the objects hold at its first frame. Each time it is enabled it starts over in its first
/// state.
class Animator final : public Component, private ClipPlayer::Listener {
public:
    static void Describe(Schema<Animator>& schema);

    /// Enters that trigger's state in this frame, or as soon as the present state allows. An unknown one is logged.
    void SetTrigger(const std::string& trigger);
    /// The name of the present state.
    const std::string& State() const;
    void SetSpeed(float value) { speed = value; }

    /// Takes a waiting trigger, moves on by that much game time and poses the objects. The engine calls it every frame.
    void Advance(float seconds);

private:
    struct Target {
        Ref<SceneObject> object;
        AnimatedProperty property;
        Sample written{};
    };

    /// A controller tied to the objects of one template.
    struct Rig {
        void Bind(const Value& written);
        friend void Read(const Value& value, Rig& rig) { rig.Bind(value); }

        Asset<AnimatorController> controller;
        /// One for each of the controller's channels, events and states.
        std::vector<Target> targets;
        std::vector<WiredEvent<>> events;
        std::vector<bool> triggered;
    };

    void OnEnabled() override;
    void OnFirstFrame() override { Begin(); }
    void OnDisabled() override;
    bool OnClipEvent(std::size_t event) override;

    void Begin();
    void Enter(std::size_t next);
    void TakeTrigger();
    std::optional<float> RunState(float seconds);
    void WritePose();

    Rig rig;
    float speed = 1;

    std::optional<ClipPlayer> player;
    std::size_t state = 0;
};

}  // namespace engine
