#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.hpp"
#include "engine/core/ease.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

enum class LoopType { Restart, Yoyo };

struct TweenOptions {
    static constexpr int FOREVER = -1;

    float time = 1;
    float delay = 0;
    Ease ease = Ease::OutExpo;
    /// How often it plays; each way of a yoyo counts once.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// Runs on real time.
    bool unscaled = false;
    /// For `StopTweens(id)`.
    std::string_view id;
};

/// A running tween: hands its eased progress to `step` in every frame.
class TweenTask final : public Task {
public:
    TweenTask(Component& owner, const TweenOptions& options, std::function<void(float)> step);

    const std::string& Id() const { return id; }

private:
    friend class TweenHandle;

    void Advance() override;

    TweenOptions options;
    std::string id;
    std::function<void(float)> step;
    Callback<> onStart;
    Callback<> onComplete;
    std::uint64_t createdInFrame;
    double elapsed = 0;
};

/// `co_await` it to put tweens in a sequence; stopping that routine then stops the tween too.
class TweenHandle : public TaskHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenTask& tween) : TaskHandle(tween) {}

    /// Called when the delay is over. A handler is a member function of the tween's owner or a lambda.
    template <class Handler>
    TweenHandle OnStart(Handler handler) const {
        if (IsRunning()) Tween().onStart = Callback<>(&task->Owner(), std::move(handler));
        return *this;
    }

    /// Not called when the tween is stopped.
    template <class Handler>
    TweenHandle OnComplete(Handler handler) const {
        if (IsRunning()) Tween().onComplete = Callback<>(&task->Owner(), std::move(handler));
        return *this;
    }

    Routine operator co_await() const { return Finish(*this); }

private:
    TweenTask& Tween() const { return static_cast<TweenTask&>(*task); }
    static Routine Finish(TweenHandle tween);
};

/// Stops the tweens with that id, whoever owns them.
void StopTweens(std::string_view id);

}  // namespace engine
