/*
 * Takes a component through creation, switching on and off, and destruction. `Refresh` compares
 * `stage`, `enabled` and the object's activity with `running` and calls the hooks that are due, so
 * it has to follow a change to any of them. Routines, delayed calls and tweens go into the
 * runtime's tasks with the component as owner, by which `StopTasks` finds them.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

// The callback is taken by value, so the coroutine keeps it through the wait.
Routine CallLater(float seconds, Callback<> callback) {
    co_await Seconds(seconds);
    callback();
}

TaskHandle Launch(Component& owner, Task::Kind kind, Routine routine) {
    RoutineTask& task = Runtime::Current().Tasks().Add(std::make_unique<RoutineTask>(owner, kind, std::move(routine)));
    if (task.IsRunning()) task.Resume();
    return TaskHandle(task);
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    SceneObject::NoteWatchedChange();
    Refresh();
}

void Component::Remove() {
    Scene::Current().Doom(*this);
}

TaskHandle Component::Start(Routine routine) {
    return object->IsActive() ? Launch(*this, Task::Kind::Routine, std::move(routine)) : TaskHandle();
}

TaskHandle Component::Delay(float seconds, Callback<> callback) {
    return Launch(*this, Task::Kind::DelayedCall, CallLater(seconds, std::move(callback)));
}

TweenHandle Component::AddTween(const TweenOptions& options, std::function<void(float)> step) {
    return TweenHandle(Runtime::Current().Tasks().Add(std::make_unique<TweenTask>(*this, options, std::move(step))));
}

void Component::StopTasks(Task::Kind kind) {
    Runtime::Current().Tasks().StopIf([&](const Task& task) { return task.Is(kind) && &task.Owner() == this; });
}

void Component::ReportFailure(const std::exception& failure) const {
    LogError("{}: {}", object->Path(), failure.what());
}

void Component::Refresh() {
    if (stage == Stage::Built && object->IsActive() && !HasExpired()) {
        // If `OnCreated` calls `SetEnabled`, the inner `Refresh` does nothing at this stage; the
        // outer one then acts on the new value.
        stage = Stage::Creating;
        Guard([this] { OnCreated(); });
        stage = Stage::Created;
    }
    const bool shouldRun = stage == Stage::Created && enabled && object->IsActive();
    // `running` changes before the hook is called, so an `OnEnabled` that disables its component
    // gets `OnDisabled` at once.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    SceneObject::NoteWatchedChange();
    if (running && !hadFirstFrame) Scene::Current().AwaitFirstFrame(*this);
    Guard([this] { running ? OnEnabled() : OnDisabled(); });
}

void Component::BeginDestruction() {
    // A component that was never created expires without any hook, and `FinishDestruction` then
    // passes over it.
    if (stage == Stage::Built) return Expire();
    stage = Stage::Destroying;
    // The new stage rules out running, so this calls `OnDisabled` if the component was running.
    Refresh();
}

void Component::FinishDestruction() {
    if (HasExpired()) return;
    Guard([this] { OnDestroyed(); });
    Expire();
}

}  // namespace engine
