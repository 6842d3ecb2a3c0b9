/*
 * Connects coroutines to scheduled tasks. A wait stores itself and the innermost coroutine in the
 * task, which later resumes that coroutine directly; a nested routine that ends passes control on
 * to its caller.
 */
#include "engine/scene/routine.hpp"

#include "engine/scene/component.hpp"

namespace engine {

void Wait::await_suspend(Routine::Handle waiter) const {
    RoutineTask& task = *waiter.promise().task;
    task.waiter = waiter;
    task.wait = *this;
    task.waitBeganInFrame = Time::Frame();
}

RoutineTask::RoutineTask(Component& owner, Kind kind, Routine routine)
    : Task(owner, kind), routine(std::move(routine)), waiter(this->routine.handle) {
    this->routine.handle.promise().task = this;
}

void RoutineTask::Resume() {
    waiter.resume();
    // This is the outermost routine, so the end of a nested one does not stop the task.
    if (!routine.handle.done()) return;
    Stop();
    try {
        routine.await_resume();
    } catch (const std::exception& failure) {
        Owner().ReportFailure(failure);
    }
}

void RoutineTask::Advance() {
    // A wait of zero seconds therefore still lasts until the next frame.
    if (wait.clock == Wait::Clock::PhysicsStep || waitBeganInFrame == Time::Frame()) return;
    wait.seconds -= wait.clock == Wait::Clock::Real ? Time::RealDelta() : Time::Delta();
    if (wait.seconds <= TIME_TOLERANCE && (!wait.isOver || wait.isOver(wait.state))) Resume();
}

void RoutineTask::AfterPhysicsStep() {
    if (wait.clock == Wait::Clock::PhysicsStep) Resume();
}

}  // namespace engine
