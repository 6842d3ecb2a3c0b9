/*
 * Fires wired events by time in two ways. One chains single delayed calls: a rise books the down
 * and a down books the next rise, so cancelling the pending call breaks the chain. The other is a
 * routine that waits once and then loops until its routines are stopped.
 */
#include "game/props/timers.hpp"

namespace game {

void TimeTrigger::Describe(Schema<TimeTrigger>& schema) {
    using Self = TimeTrigger;
    schema.Field("riseOnStart", &Self::riseOnStart)
        .Field("alwaysRise", &Self::alwaysRise)
        .Field("initialDelay", &Self::initialDelay)
        .Field("enableTime", &Self::enableTime)
        .Field("cooldownTime", &Self::cooldownTime)
        .Field("OnTriggerRise", &Self::OnTriggerRise)
        .Field("OnTriggerDown", &Self::OnTriggerDown)
        .Operation("EnableTrigger", &Self::EnableTrigger)
        .Operation("DisableTrigger", &Self::DisableTrigger)
        .Operation("InterruptOnDownEvent", &Self::InterruptOnDownEvent);
}

void TimeTrigger::EnableTrigger() {
    if (riseOnStart) {
        Rise();
    } else {
        CallAfter(initialDelay, &TimeTrigger::Rise);
    }
}

void TimeTrigger::InterruptOnDownEvent() {
    // Without this the pending down would still come and book a rise of its own, leaving two
    // chains running side by side.
    CancelDelayedCalls();
    CallAfter(cooldownTime, &TimeTrigger::Rise);
}

void TimeTrigger::Rise() {
    // Booked before the event, so that a listener which disables or interrupts the trigger cancels
    // this call too.
    if (!alwaysRise) CallAfter(enableTime, &TimeTrigger::Down);
    OnTriggerRise.Invoke();
}

void TimeTrigger::Down() {
    CallAfter(cooldownTime, &TimeTrigger::Rise);
    OnTriggerDown.Invoke();
}

void PropsTimeTrigger::Describe(Schema<PropsTimeTrigger>& schema) {
    using Self = PropsTimeTrigger;
    schema.Field("timeTriggerEvent", &Self::timeTriggerEvent)
        .Field("startOnAwake", &Self::startOnAwake)
        .Field("startDelay", &Self::startDelay)
        .Field("intervalTime", &Self::intervalTime)
        .Operation("StartTriggering", &Self::StartTriggering)
        .Operation("StopTriggering", &Self::StopTriggering);
}

void PropsTimeTrigger::OnFirstFrame() {
    if (startOnAwake) StartTriggering();
}

Routine PropsTimeTrigger::Repeat() {
    co_await Seconds(startDelay);
    while (true) {
        // With a delay of 2 and an interval of 5 it fires after about 2, 7 and 12 seconds.
        timeTriggerEvent.Invoke();
        co_await Seconds(intervalTime);
    }
}

}  // namespace game
