#pragma once

#include "engine/core/event.hpp"

namespace game::Observable {

/// An event that holds each observer once and calls the newest first. An observer leaves with its owner.
template <class... Args>
class Subject {
public:
    /// `observer` is a member function of `owner` or a lambda. Only member functions are recognised as duplicates.
    template <class Owner, class Observer>
    void Register(Owner* owner, Observer observer) {
        engine::Callback<Args...> callback(owner, std::move(observer));
        if (!_observers.Contains(callback)) _observers.Subscribe(std::move(callback));
    }

    template <class Owner, class Method>
    void Unregister(Owner* owner, Method method) {
        _observers.Unsubscribe(owner, method);
    }

    /// Changes made meanwhile count from the next call.
    void Rise(Args... args) const {
        const auto present = _observers.Snapshot();
        if (!present) return;
        for (auto observer = present->rbegin(); observer != present->rend(); ++observer) (*observer)(args...);
    }

private:
    engine::Event<Args...> _observers;
};

}  // namespace game::Observable
