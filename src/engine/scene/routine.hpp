#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/scene/task.hpp"

namespace engine {

class RoutineTask;

/// A timed sequence. `Component::Start` runs it at once up to its first wait; `co_await` runs it inside another.
/// Take its arguments by value, and keep a `Ref` to whatever may be destroyed while it waits.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        handle.promise().task = caller.promise().task;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }

private:
    friend class RoutineTask;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine waits for. Every wait lasts at least until the next frame (or physics step).
struct Wait {
    enum class Clock { Game, Real, PhysicsStep };

    Clock clock = Clock::Game;
    double seconds = 0;
    bool (*isOver)(const void* state) = nullptr;
    const void* state = nullptr;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}
inline Wait NextPhysicsStep() {
    return {.clock = Wait::Clock::PhysicsStep};
}
inline Wait Seconds(float seconds) {
    return {.seconds = seconds};
}
inline Wait RealSeconds(float seconds) {
    return {.clock = Wait::Clock::Real, .seconds = seconds};
}

/// Waits, asking once per frame, until `condition()` gives `goal`.
template <class Condition, bool goal>
struct ConditionWait : std::suspend_always {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "Capture by reference: GCC 12 destroys the captures of a lambda in a co_await expression twice.");

    explicit ConditionWait(Condition condition) : condition(condition) {}

    void await_suspend(Routine::Handle waiter) const {
        const auto isOver = [](const void* state) { return bool((*static_cast<const Condition*>(state))()) == goal; };
        Wait{.isOver = isOver, .state = &condition}.await_suspend(waiter);
    }

    Condition condition;
};

template <class Condition>
auto Until(Condition condition) {
    return ConditionWait<Condition, true>(condition);
}

template <class Condition>
auto While(Condition condition) {
    return ConditionWait<Condition, false>(condition);
}

/// A started routine.
class RoutineTask final : public Task {
public:
    RoutineTask(Component& owner, Kind kind, Routine routine);

    /// Runs up to the next wait.
    void Resume();

private:
    friend struct Wait;

    void Advance() override;
    void AfterPhysicsStep() override;

    Routine routine;
    /// The innermost routine, which is the one that waits.
    std::coroutine_handle<> waiter;
    Wait wait;
    std::uint64_t waitBeganInFrame = 0;
};

}  // namespace engine
