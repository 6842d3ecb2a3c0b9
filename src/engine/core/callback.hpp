#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/ref.hpp"

namespace engine {
namespace detail {

template <class Method, class Class>
Class& ClassOf(Method Class::*);

/// Calls a member function of `owner`, or a lambda. It may leave out the arguments, all or none.
template <class Owner, class Handler, class... Args>
decltype(auto) InvokeHandler(Owner& owner, const Handler& handler, Args&... args) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        auto& self = static_cast<decltype(ClassOf(handler))>(owner);
        if constexpr (std::is_invocable_v<Handler, decltype(self), Args&...>) {
            return (self.*handler)(args...);
        } else {
            return (self.*handler)();
        }
    } else if constexpr (std::is_invocable_v<const Handler&, Args&...>) {
        return handler(args...);
    } else {
        return handler();
    }
}

/// As `InvokeHandler`; a handler that is a routine is started as one.
template <class Owner, class Handler, class... Args>
void CallHandler(Owner& owner, const Handler& handler, Args&... args) {
    if constexpr (requires { owner.Start(InvokeHandler(owner, handler, args...)); }) {
        owner.Start(InvokeHandler(owner, handler, args...));
    } else {
        InvokeHandler(owner, handler, args...);
    }
}

}  // namespace detail

/// A handler with an owner: once the owner is destroyed, calling it does nothing. Hand one to anything that answers
/// later: `http.Get(url, Callback<Reply>(this, &Panel::OnReply))`.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// `handler` is a member function of `owner` or a lambda, and takes `Args` or nothing.
    template <class Owner, class Handler>
    Callback(Owner* owner, Handler handler) : owner(static_cast<const Referable*>(owner)) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof(handler) <= sizeof(method));
            std::memcpy(method.data(), &handler, sizeof(handler));
        }
        call = [owner, handler = std::move(handler)](Args... args) { detail::CallHandler(*owner, handler, args...); };
    }

    explicit operator bool() const { return static_cast<bool>(owner); }
    bool BelongsTo(const Referable* candidate) const { return owner == candidate; }

    void operator()(Args... args) const {
        if (owner) call(args...);
    }

    /// Equal when made from the same object and member function. A lambda equals nothing.
    bool operator==(const Callback& other) const {
        return owner == other.owner && method == other.method && method != MethodId{};
    }

private:
    using MethodId = std::array<char, 2 * sizeof(void*)>;

    Ref<const Referable> owner;
    MethodId method{};
    std::function<void(Args...)> call;
};

}  // namespace engine
