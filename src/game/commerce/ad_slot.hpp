#pragma once

#include <utility>

#include "game/prelude.hpp"

namespace game {

/// The handlers that wait for one ad. Each runs at most once, and leaves when it has run or its owner is destroyed.
class AdSlot {
public:
    /// A member function that is waiting already is not added again, so pressing a button twice pays once.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        Subscribe(Callback<>(owner, std::move(handler)));
    }
    void Subscribe(Callback<> handler) {
        if (!waiting.Contains(handler)) waiting.Subscribe(std::move(handler));
    }

    bool HasSubscribers() const { return waiting.HasSubscribers(); }
    void Raise() { std::exchange(waiting, {}).Raise(); }
    void Clear() { waiting.Clear(); }

private:
    Event<> waiting;
};

}  // namespace game
