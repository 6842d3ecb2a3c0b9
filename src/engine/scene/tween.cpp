/*
 * Moves tweens along by frame time and lets routines wait for them. Each advance adds the frame's
 * time, takes off the delay, finds the loop and the place in it, and passes the eased value to
 * `step`. Handlers and `step` may stop the tween, so it is tested again after them.
 */
#include "engine/scene/tween.hpp"

#include "engine/scene/component.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

TweenTask::TweenTask(Component& owner, const TweenOptions& options, std::function<void(float)> step)
    : Task(owner, Kind::Tween), options(options), id(options.id), step(std::move(step)), createdInFrame(Time::Frame()) {
    // Points the view at the task's own copy, since the caller's text may be gone by the next
    // frame.
    this->options.id = id;
}

void TweenTask::Advance() {
    const bool isNew = createdInFrame == Time::Frame();
    if (!isNew) elapsed += options.unscaled ? Time::RealDelta() : Time::Delta();
    const double played = elapsed - options.delay;
    if (played < -TIME_TOLERANCE) return;

    // Emptied as it is taken, so the handler runs only once.
    std::exchange(onStart, {})();
    if (!IsRunning()) return;

    // Zero time is never endless: it counts as over, which also avoids dividing by it below.
    const bool endless = options.loops == TweenOptions::FOREVER && options.time > 0;
    const int loops = std::max(options.loops, 1);
    const bool over = !endless && played + TIME_TOLERANCE >= static_cast<double>(options.time) * loops;
    // With a time of 2, two yoyo loops and 2.5 played, position is 1.25, loop is 1 and t is 0.25;
    // that loop runs backwards, so 0.75 is eased.
    const double position = over ? loops : std::max(played, 0.0) / options.time;
    const double loop = over ? loops - 1 : std::floor(position);
    const auto t = static_cast<float>(position - loop);
    const bool backwards = options.loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
    step(Eased(options.ease, backwards ? 1 - t : t));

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
    // Its destructor runs when the routine ends or is destroyed while waiting.
    const StopOnExit stopWithRoutine{tween};
    co_await While([&] { return tween.IsRunning(); });
}

void StopTweens(std::string_view id) {
    Runtime::Current().Tasks().StopIf([id](const Task& task) {
        return task.Is(Task::Kind::Tween) && static_cast<const TweenTask&>(task).Id() == id;
    });
}

}  // namespace engine
