#pragma once

#include "game/prelude.hpp"

namespace game {

/// Rises, stays up for `enableTime`, goes down, and rises again after `cooldownTime`.
class TimeTrigger final : public Component {
public:
    static void Describe(Schema<TimeTrigger>& schema);

    void EnableTrigger();
    void DisableTrigger() { CancelDelayedCalls(); }
    /// Skips the pending down and starts the cooldown now.
    void InterruptOnDownEvent();

private:
    void OnFirstFrame() override { EnableTrigger(); }

    void Rise();
    void Down();

    bool riseOnStart = false;
    /// Rises once and never goes down.
    bool alwaysRise = false;
    float initialDelay = 0;
    float enableTime = 1;
    float cooldownTime = 1;
    WiredEvent<> OnTriggerRise;
    WiredEvent<> OnTriggerDown;
};

/// Invokes an event at a steady interval.
class PropsTimeTrigger final : public Component {
public:
    static void Describe(Schema<PropsTimeTrigger>& schema);

    /// Started again while it runs, it runs a second sequence beside the first.
    void StartTriggering() { Start(Repeat()); }
    /// Stops every sequence, however often it was started.
    void StopTriggering() { StopRoutines(); }

private:
    void OnFirstFrame() override;

    Routine Repeat();

    WiredEvent<> timeTriggerEvent;
    bool startOnAwake = false;
    float startDelay = 0;
    float intervalTime = 0;
};

/// Lets a wired event remove its object.
class DestroyObject final : public Component {
public:
    static void Describe(Schema<DestroyObject>& schema) { schema.Operation("Destroy", &DestroyObject::Destroy); }

    void Destroy() { Object().Destroy(); }
};

}  // namespace game
