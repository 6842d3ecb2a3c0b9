#pragma once

#include "game/prelude.hpp"

namespace game {

/// Lets an animation set off two events that the template wires.
class AnimationEvents final : public Component {
public:
    static void Describe(Schema<AnimationEvents>& schema) {
        schema.Field("firstEvent", &AnimationEvents::firstEvent)
            .Field("secondEvent", &AnimationEvents::secondEvent)
            .Operation("InvokeEvent", &AnimationEvents::InvokeEvent)
            .Operation("InvokeSecondEvent", &AnimationEvents::InvokeSecondEvent);
    }

    void InvokeEvent() const { firstEvent.Invoke(); }
    void InvokeSecondEvent() const { secondEvent.Invoke(); }

private:
    WiredEvent<> firstEvent;
    WiredEvent<> secondEvent;
};

/// Turns a call without arguments into an event that carries a vector.
class Vector2Event final : public Component {
public:
    static void Describe(Schema<Vector2Event>& schema) {
        schema.Field("value", &Vector2Event::value)
            .Field("vector2Event", &Vector2Event::vector2Event)
            .Operation("Invoke", &Vector2Event::Invoke);
    }

    void Invoke() const { vector2Event.Invoke(value); }

private:
    Vec2 value{};
    WiredEvent<Vec2> vector2Event;
};

}  // namespace game
