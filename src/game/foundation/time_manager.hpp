#pragma once

#include "engine/scene/scene.hpp"
#include "game/prelude.hpp"

namespace game {

/// Slows the game down or speeds it up until the scene changes. A physics step covers 0.02 s of game time at any scale.
class TimeManager final : public Referable {
public:
    static constexpr float DEFAULT_TIME_SCALE = 1;

    static void SetTimeScale(float scale) {
        if (!*listener) {
            listener = std::make_shared<TimeManager>();
            SceneChanged().Subscribe(listener->get(), &OnSceneChanged);
        }
        Time::SetScale(scale);
    }
    static void ResetTimeScale() { SetTimeScale(DEFAULT_TIME_SCALE); }
    static void OnSceneChanged(const std::string& /*from*/, const std::string& /*to*/) { ResetTimeScale(); }

private:
    /// Owns the subscription.
    static inline PerRun<std::shared_ptr<TimeManager>> listener;
};

}  // namespace game
