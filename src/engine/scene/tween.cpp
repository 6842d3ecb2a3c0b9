#include "engine/scene/tween.hpp"

#include "engine/scene/component.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

TweenTask::TweenTask(Component& owner, const TweenOptions& options, std::function<void(float)> step)
    : Task(owner, Kind::Tween), options(options), id(options.id), step(std::move(step)), createdInFrame(Time::Frame()) {
    this->options.id = id;
}

void TweenTask::Advance() {
    const bool isNew = createdInFrame == Time::Frame();
    if (!isNew) elapsed += options.unscaled ? Time::RealDelta() : Time::Delta();
    const double played = elapsed - options.delay;
    if (played < -TIME_TOLERANCE) return;

    std::exchange(onStart, {})();
    if (!IsRunning()) return;

    const bool over = played + TIME_TOLERANCE >= options.time;
    step(Eased(options.ease, over ? 1 : static_cast<float>(std::max(played, 0.0) / options.time)));

    // Never in its first frame, or instant tweens that start each other would hold that frame for ever.
    if (over && !isNew && IsRunning()) {
        Stop();
        onComplete();
    }
}

Routine TweenHandle::Finish(TweenHandle tween) {
    struct StopOnExit {
        const TweenHandle& tween;
        ~StopOnExit() { tween.Stop(); }
    };
    const StopOnExit stopWithRoutine{tween};
    co_await While([&] { return tween.IsRunning(); });
}

void StopTweens(std::string_view id) {
    Runtime::Current().Tasks().StopIf([id](const Task& task) {
        return task.Is(Task::Kind::Tween) && static_cast<const TweenTask&>(task).Id() == id;
    });
}

}  // namespace engine
