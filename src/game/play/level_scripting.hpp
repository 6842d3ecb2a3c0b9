#pragma once

#include "engine/physics/collider.hpp"
#include "game/play/game_data.hpp"
#include "game/prelude.hpp"

namespace game {

using BulletTriggetAction = WiredEvent<SceneObject&>;

/// Calls what a level wires to it when a ball enters its trigger.
class BulletTrigger final : public Component {
public:
    static void Describe(Schema<BulletTrigger>& schema) {
        schema.Field("OnTriggerActive", &BulletTrigger::OnTriggerActive)
            .Field("OneTimeUse", &BulletTrigger::OneTimeUse);
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.Object().GetLayer() != GameData::BULLET_LAYER()) return;
        OnTriggerActive.Invoke(other.Object());
        if (!OneTimeUse) return;
        // Removal waits for the end of the frame, and a second ball might not.
        SetEnabled(false);
        Remove();
    }

    BulletTriggetAction OnTriggerActive;
    bool OneTimeUse = false;
};

/// A numbered list of wired events, for animations and buttons to call.
class EventCaller final : public Component {
public:
    static void Describe(Schema<EventCaller>& schema) {
        schema.Field("Events", &EventCaller::Events).Operation("CallEvent", &EventCaller::CallEvent);
    }

    void CallEvent(int id) const {
        if (id >= 0 && id < std::ssize(Events)) Events[id].Invoke();
    }

private:
    std::vector<WiredEvent<>> Events;
};

}  // namespace game
