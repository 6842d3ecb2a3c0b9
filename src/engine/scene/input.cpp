/*
 * Turns queued platform events into one input state per frame. A frame stops taking events once it
 * has a press, release or back key; the rest wait, so a tap whose down and up arrive together is a
 * press in one frame and a release in the next.
 */
#include "engine/scene/input.hpp"

#include <utility>

#include "engine/scene/runtime.hpp"

namespace engine {

const InputState& Input() {
    return Runtime::Current().Inputs().State();
}

void InputQueue::BeginFrame() {
    using Kind = platform::InputEvent::Kind;

    // Only the pointer position and the held flag carry over.
    state = {.pointer = state.pointer, .held = state.held};
    while (!waiting.empty() && !state.pressed && !state.released && !state.back) {
        const platform::InputEvent event = waiting.front();
        waiting.pop_front();
        if (event.kind != Kind::Wheel && event.kind != Kind::Back && event.kind != Kind::Key)
            state.pointer = event.position;
        switch (event.kind) {
            case Kind::PointerDown: state.pressed = !std::exchange(state.held, true); break;
            case Kind::PointerUp: state.released = std::exchange(state.held, false); break;
            case Kind::Wheel: state.wheel += event.wheel; break;
            case Kind::Back: state.back = true; break;
            case Kind::Key: state.key = event.key; break;
            case Kind::PointerMove: break;
        }
    }
}

}  // namespace engine
