#include "engine/scene/task.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"

namespace engine {

Task::Task(Component& owner, Kind kind) : owner(owner), kind(kind) {}

void Scheduler::RunFrame() {
    Sweep();
    // Tweens go before routines, so that one awaiting a tween goes on in the frame in which it ends, and again after
    // them, so that a tween which they start shows its first value at once.
    Advance(true);
    Advance(false);
    Advance(true);
}

void Scheduler::Advance(bool tweens) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {  // NOLINT(modernize-loop-convert): tasks add tasks
        Task& task = *tasks[i];
        if (task.Is(Task::Kind::Tween) != tweens || !task.IsRunning()) continue;
        if (std::exchange(task.advancedInFrame, Time::Frame()) == Time::Frame()) continue;
        try {
            task.Advance();
        } catch (const std::exception& failure) {
            task.Owner().ReportFailure(failure);
            task.Stop();
        }
    }
}

void Scheduler::AfterPhysicsStep() {
    // By index, because a task may start others.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (tasks[i]->IsRunning()) tasks[i]->AfterPhysicsStep();
    }
}

void Scheduler::Sweep() {
    // Freeing a routine runs the destructors of its locals, which may stop or add other tasks.
    for (std::size_t i = 0; i < tasks.size();) {
        if (tasks[i]->IsRunning()) {
            ++i;
            continue;
        }
        const std::unique_ptr<Task> ended = std::move(tasks[i]);
        tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace engine
