#include "app/window_loop.hpp"

#include <thread>

#include "app/app.hpp"
#include "desktop/window/window_events.hpp"
#include "desktop/window/window_platform.hpp"
#include "engine/core/log.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/input.hpp"

namespace app {
namespace {

/// Enough to repaint a window that is uncovered or resized.
constexpr int PAUSED_FRAME_RATE = 15;

/// Sleeps between frames so that they come at an even rate. Time lost in a slow frame is not made up for.
class FramePacer {
public:
    /// Gives the seconds since the last frame began.
    double AwaitFrame(int framesPerSecond) {
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
        const Clock::time_point previous = std::exchange(began, Clock::now());
        return std::chrono::duration<double>(began - previous).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point began = Clock::now();
    Clock::time_point due = began;
};

void Deliver(const desktop::WindowEvents& events, App& app) {
    if (events.focused) app.SetInFront(*events.focused);
    for (const platform::InputEvent& input : events.inputs) {
        // A paused app takes no input, but must learn that a finger has gone.
        const bool wanted = !app.Runtime().IsPaused() || input.kind == platform::InputEvent::Kind::PointerUp;
        if (wanted) app.Runtime().Inputs().Push(input);
    }
}

}  // namespace

void PlayInWindow(const desktop::Options& options, const std::function<void(engine::Runtime&)>& prepare) {
    desktop::CloseWindowOnSignals();
    App app(desktop::MakeWindowPlatform(options));
    const auto& window = dynamic_cast<desktop::SdlDisplay&>(*app.Platform().display);
    const platform::Device& device = *app.Platform().device;
    if (prepare) prepare(app.Runtime());

    for (FramePacer pacer; !app.IsQuitting();) {
        const int rate = app.Runtime().IsPaused() ? PAUSED_FRAME_RATE : device.CurrentDisplaySetup().targetFrameRate;
        const double seconds = pacer.AwaitFrame(rate);
        const desktop::WindowEvents events = desktop::PollWindow(window);
        if (events.closed) break;
        Deliver(events, app);
        app.Runtime().RunFrame(seconds);
        engine::Guarded(engine::DrawFrame);
    }
}

}  // namespace app
