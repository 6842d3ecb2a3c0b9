#pragma once

#include <cstdint>

namespace engine {

/// The frame clock. Game time follows the time scale and stands still during a long hitch; real time does neither.
class Time {
public:
    static constexpr float PHYSICS_STEP = 0.02F;

    /// The game time that this frame covers; inside a physics step, that step's.
    static float Delta() { return state.inPhysicsStep ? PHYSICS_STEP : static_cast<float>(state.delta); }
    static float RealDelta() { return static_cast<float>(state.realDelta); }
    /// Seconds since the run began.
    static double Now() { return state.now; }
    static double RealNow() { return state.realNow; }
    /// What moves in a level goes by this, so that the level plays alike whenever it is loaded.
    static double SinceSceneLoad() { return state.sinceSceneLoad; }
    static std::uint64_t Frame() { return state.frame; }
    /// How far this frame lies between the last physics step and the next, 0..1.
    static float StepFraction() { return static_cast<float>(state.unstepped / PHYSICS_STEP); }

    static float Scale() { return state.scale; }
    static void SetScale(float scale) { state.scale = scale; }

private:
    friend class Runtime;

    struct State {
        double delta = 0;
        double realDelta = 0;
        double now = 0;
        double realNow = 0;
        double sinceSceneLoad = 0;
        double unstepped = 0;
        std::uint64_t frame = 0;
        float scale = 1;
        bool inPhysicsStep = false;
    };
    static State state;
};

inline Time::State Time::state;

}  // namespace engine
