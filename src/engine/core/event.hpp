#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.hpp"

namespace engine {

/// A list of handlers, called in the order in which they subscribed. A handler leaves with its owner, so nobody needs
/// to unsubscribe on destruction. Changes made during a raise count from the next raise.
template <class... Args>
class Event {
public:
    using Handlers = std::vector<Callback<Args...>>;

    /// The same handler twice is called twice.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        Subscribe(Callback<Args...>(owner, std::move(handler)));
    }
    void Subscribe(Callback<Args...> callback) { Edit().push_back(std::move(callback)); }

    /// Removes the last subscription of that member function.
    template <class Owner, class Method>
    void Unsubscribe(Owner* owner, Method method) {
        Handlers& list = Edit();
        const auto last = std::find(list.rbegin(), list.rend(), Callback<Args...>(owner, method));
        if (last != list.rend()) list.erase(std::prev(last.base()));
    }

    void UnsubscribeAll(const Referable* owner) {
        std::erase_if(Edit(), [owner](const auto& handler) { return handler.BelongsTo(owner); });
    }

    void Clear() { handlers.reset(); }

    bool Contains(const Callback<Args...>& callback) const {
        return handlers && std::ranges::count(*handlers, callback) > 0;
    }

    bool HasSubscribers() const {
        return handlers && std::ranges::any_of(*handlers, [](const auto& handler) { return bool(handler); });
    }

    void Raise(Args... args) const {
        if (const auto present = Snapshot()) {
            for (const auto& handler : *present) handler(args...);
        }
    }

    /// The handlers as they are now, whatever happens to the event afterwards; may be null.
    std::shared_ptr<const Handlers> Snapshot() const { return handlers; }

private:
    // Copy on write: a raise allocates nothing, and keeps the list that it began with.
    Handlers& Edit() {
        if (handlers.use_count() != 1) handlers = std::make_shared<Handlers>(handlers ? *handlers : Handlers());
        std::erase_if(*handlers, [](const auto& handler) { return !handler; });
        return *handlers;
    }

    std::shared_ptr<Handlers> handlers;
};

}  // namespace engine
