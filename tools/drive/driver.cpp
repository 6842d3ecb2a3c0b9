/*
 * Turns gestures and waits into single frames of the game's runtime, each advancing it by FRAME
 * seconds. Gestures end in Send, which queues one event and runs one frame, so a tap takes two
 * frames with the press and the release in separate ones. The waits count frames instead of
 * reading a clock, and Sleep alone adds pacing by real time.
 */
#include "drive/driver.hpp"

#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "engine/render/render_system.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/search.hpp"
#include "platform/display.hpp"

namespace drive {
namespace {

constexpr int DRAG_FRAMES = 12;

// Rounds to the nearest frame: 0.2 s gives 12. A negative time gives a negative count, which
// RunFrames treats as none.
long FramesIn(double seconds) {
    return std::lround(seconds / Driver::FRAME);
}

}  // namespace

void Driver::RunFrames(long count) {
    for (long frame = 0; frame < count && !app.IsQuitting(); ++frame) app.Runtime().RunFrame(FRAME);
}

void Driver::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

void Driver::Sleep(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    for (long frame = 1; frame <= FramesIn(seconds) && !app.IsQuitting(); ++frame) {
        // Each deadline counts from the start, so one slow frame does not delay all the later
        // ones.
        std::this_thread::sleep_until(start + std::chrono::duration<double>(FRAME) * frame);
        RunFrames();
    }
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // still tests it once.
    for (long framesLeft = FramesIn(limit); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames();
    }
    return true;
}

void Driver::Send(const platform::InputEvent& event) {
    if (app.Runtime().IsPaused()) throw CommandError("the app is paused");
    app.Runtime().Inputs().Push(event);
    RunFrames();
}

void Driver::Tap(Vec2 pixel) {
    Press(pixel);
    Release(pixel);
}

void Driver::Tap(std::string_view name) {
    const std::vector<PressableButton> buttons = Buttons();
    auto button = std::ranges::find(buttons, name, &PressableButton::name);
    // An object name wins over an operation of the same name.
    if (button == buttons.end()) {
        button = std::ranges::find_if(buttons, [name](const PressableButton& candidate) {
            return std::ranges::count(candidate.operations, name) > 0;
        });
    }
    if (button == buttons.end()) throw CommandError(fmt::format("no button '{}' can be pressed now", name));
    Tap(button->pixel);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // The twelfth step lands on `to` itself, so the release does not move the pointer.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        MoveTo(engine::Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES));
    }
    Release(to);
}

std::vector<PressableButton> Driver::Buttons() {
    std::vector<PressableButton> buttons = engine::PressableButtons();
    for (PressableButton& button : buttons) button.pixel = Flipped(button.pixel);
    return buttons;
}

int Driver::Count(std::string_view component) const {
    if (const std::optional<int> count = engine::CountInScene(component)) return *count;
    throw CommandError(fmt::format("there is no component class '{}'", component));
}

void Driver::Screenshot(const std::filesystem::path& file) {
    engine::SaveScreenshot(file);
}

Vec2 Driver::ScreenSize() {
    return app.Platform().display->Size();
}

}  // namespace drive
