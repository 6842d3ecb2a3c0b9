#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

class Component;

/// Work that a component spreads over time. It ends with its owner.
class Task : public Referable {
public:
    enum class Kind { Routine, Tween, DelayedCall };

    Task(Component& owner, Kind kind);
    virtual ~Task() = default;

    Component& Owner() const { return *owner; }
    bool Is(Kind other) const { return kind == other; }
    bool IsRunning() const { return !stopped && owner; }
    void Stop() { stopped = true; }

protected:
    /// Frame lengths do not add up exactly: sixty frames must count as a whole second.
    static constexpr double TIME_TOLERANCE = 1e-5;

private:
    friend class Scheduler;

    /// Called at most once per frame.
    virtual void Advance() = 0;
    virtual void AfterPhysicsStep() {}

    Ref<Component> owner;
    Kind kind;
    bool stopped = false;
    std::uint64_t advancedInFrame = 0;
};

/// Lets a routine, a tween or a delayed call be stopped. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Task& task) : task(task) {}

    bool IsRunning() const { return task && task->IsRunning(); }
    void Stop() const {
        if (task) task->Stop();
    }

protected:
    Ref<Task> task;
};

/// Runs the tasks of all components, oldest first.
class Scheduler {
public:
    template <class T>
    T& Add(std::unique_ptr<T> task) {
        T& added = *task;
        tasks.push_back(std::move(task));
        return added;
    }

    template <class Condition>
    void StopIf(Condition condition) {
        for (const auto& task : tasks) {
            if (task->IsRunning() && condition(*task)) task->Stop();
        }
    }

    void RunFrame();
    void AfterPhysicsStep();
    /// Frees the tasks that have ended. Never call it from inside one.
    void Sweep();

private:
    void Advance(bool tweens);

    std::vector<std::unique_ptr<Task>> tasks;
};

}  // namespace engine
