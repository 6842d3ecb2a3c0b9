#pragma once

#include <span>

#include "engine/scene/component.hpp"

namespace engine {

/// One entry of a wired event.
struct Wire {
    std::string operation;
    /// Takes the event's `ArgumentPack`, and does nothing once the target is gone.
    std::function<void(const void* passedArguments)> call;
};

std::vector<Wire> ReadWires(const Value& value, const std::type_info& passedArguments);

/// An event whose handlers a template lists, as `Object.Operation` or `Object.Component.Operation`:
///
///     linkedAction: [Guard.TurnOffLaser, Door.SetActive: false, PlayOnThisObject]
///
/// An operation gets the constant after its name, or else the event's arguments if it takes any. Every object has
/// `SetActive` and `Destroy`, and every component `SetEnabled`. Code may subscribe too, and is called after the wires.
template <class... Args>
class WiredEvent {
public:
    void Invoke(Args... args) const {
        const ArgumentPack<Args...> pack(args...);
        for (const Wire& wire : wires) wire.call(&pack);
        listeners.Raise(args...);
    }

    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        listeners.Subscribe(owner, std::move(handler));
    }
    void UnsubscribeAll(const Referable* owner) { listeners.UnsubscribeAll(owner); }

    std::span<const Wire> Wires() const { return wires; }

    friend void Read(const Value& value, WiredEvent& event) {
        event.wires = ReadWires(value, typeid(ArgumentPack<Args...>));
    }

private:
    std::vector<Wire> wires;
    Event<Args...> listeners;
};

}  // namespace engine
