/*
 * Drains SDL's event queue once per call and sorts it into input for the game, focus changes and a
 * request to close. Mouse positions pass through the display, which maps them to screen
 * coordinates. Termination signals join in through an atomic flag that each poll reads.
 */
#include "desktop/window/window_events.hpp"

#include <atomic>
#include <csignal>

#include <SDL.h>

#include "engine/core/math.hpp"

namespace desktop {
namespace {

using platform::InputEvent;
using Kind = InputEvent::Kind;

// Never set back, so every poll after a signal reports the window as closed.
std::atomic<bool> signalled = false;

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& button, const SdlDisplay& display) {
    if (button.button != SDL_BUTTON_LEFT) return std::nullopt;
    const glm::vec2 point = display.ToScreen({button.x, button.y});
    // A release is passed on wherever it happens, so that a drag which ends on the bars still
    // ends.
    if (button.state == SDL_RELEASED) return InputEvent{Kind::PointerUp, point};
    // Panels wait just outside the screen, where a press on the bars would reach them.
    if (!engine::Rect{{}, display.Size()}.Contains(point)) return std::nullopt;
    return InputEvent{Kind::PointerDown, point};
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // A key held down counts once.
    if (key.repeat) return std::nullopt;
    if (code == SDLK_ESCAPE) return InputEvent{.kind = Kind::Back};
    // SDL's codes for letters are their lower-case ASCII values, so the cast gives 'a' to 'z',
    // with or without Shift.
    if (code >= SDLK_a && code <= SDLK_z) return InputEvent{.kind = Kind::Key, .key = static_cast<char>(code)};
    return std::nullopt;
}

std::optional<InputEvent> ToInput(const SDL_Event& event, const SdlDisplay& display) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FromButton(event.button, display);
        case SDL_MOUSEMOTION: return InputEvent{Kind::PointerMove, display.ToScreen({event.motion.x, event.motion.y})};
        case SDL_MOUSEWHEEL: return InputEvent{.kind = Kind::Wheel, .wheel = event.wheel.preciseY};
        case SDL_KEYDOWN: return FromKey(event.key);
        default: return std::nullopt;
    }
}

}  // namespace

WindowEvents PollWindow(const SdlDisplay& display) {
    WindowEvents events{.closed = signalled};
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            events.closed = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            // The last change wins: a gain followed by a loss within one poll leaves false, and no
            // change leaves it empty.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focused = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focused = false;
        } else if (const std::optional<InputEvent> input = ToInput(event, display)) {
            events.inputs.push_back(*input);
        }
    }
    return events;
}

void CloseWindowOnSignals() {
    // The handler does no more than store a flag, as little else is allowed while a signal
    // interrupts the program.
    for (const int number : {SIGTERM, SIGINT}) std::signal(number, [](int) { signalled = true; });
}

}  // namespace desktop
