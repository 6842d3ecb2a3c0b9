#pragma once

#include <deque>

#include "engine/core/math.hpp"
#include "platform/input_event.hpp"

namespace engine {

/// The finger and the back key, as they are in this frame.
struct InputState {
    /// Screen pixels from the bottom left.
    Vec2 pointer{};
    bool pressed = false;
    bool held = false;
    bool released = false;
    bool back = false;
    float wheel = 0;
    /// The letter that went down on a keyboard, in lower case; 0 for none.
    char key = 0;
};

const InputState& Input();

/// Hands the platform's events to the frames: at most one press, release or back key to each, so that none is lost.
class InputQueue {
public:
    void Push(const platform::InputEvent& event) { waiting.push_back(event); }
    void BeginFrame();
    const InputState& State() const { return state; }
    /// Hides this frame's back key and letter from whoever looks later.
    void SwallowKeys() {
        state.back = false;
        state.key = 0;
    }

private:
    std::deque<platform::InputEvent> waiting;
    InputState state;
};

}  // namespace engine
