#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "engine/core/math.hpp"
#include "engine/formats/json.hpp"
#include "engine/ui/pointer.hpp"
#include "game/play/level_data.hpp"
#include "platform/input_event.hpp"

namespace drive {

using engine::PressableButton;
using engine::Vec2;

/// A command that cannot be carried out.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the whole game without a window, through its real input. Pixels count from the top left. It starts no thread
/// and opens no device until a screenshot or a download is asked for, so a process may fork while it drives.
class Driver {
public:
    static constexpr double FRAME = 1.0 / 60;

    /// Takes a headless platform. No frame has run yet when it returns.
    explicit Driver(platform::Platform platform) : app(std::move(platform)) {}

    app::App& App() { return app; }

    /// Carries out one line of the protocol. The reply has "ok", and "error" when that is false.
    engine::Json Execute(std::string_view line);
    /// One line for each command of the protocol.
    static std::string Help();

    /// No frames pass once the game has quit.
    void RunFrames(long count = 1);
    void Wait(double seconds);
    /// As `Wait`, but paced in real time, for the network.
    void Sleep(double seconds);
    /// False if `condition` still does not hold after `limit` seconds.
    bool WaitUntil(const std::function<bool()>& condition, double limit);

    // Each of these takes one frame.
    void Press(Vec2 pixel) { Touch(platform::InputEvent::Kind::PointerDown, pixel); }
    void MoveTo(Vec2 pixel) { Touch(platform::InputEvent::Kind::PointerMove, pixel); }
    void Release(Vec2 pixel) { Touch(platform::InputEvent::Kind::PointerUp, pixel); }
    void Back() { Send({.kind = platform::InputEvent::Kind::Back}); }

    void Tap(Vec2 pixel);
    /// Taps the button with that object name or wired operation.
    void Tap(std::string_view name);
    void Drag(Vec2 from, Vec2 to);
    void Pause() { app.SetInFront(false); }
    void Resume() { app.SetInFront(true); }
    /// Random taps, drags, shots and back keys. Ends early if one of them quits the game.
    void Monkey(std::uint64_t seed, double seconds);

    /// Loads that level and returns when it can be played: always at the same moment after the load and with the same
    /// luck, so that the same commands then give the same game.
    void Level(game::GameMode mode, int absoluteLevelId);
    /// The second half of `Level`, for a level that has just been loaded some other way.
    void AwaitOpening();
    /// Aims at a point of the world and releases, in two frames. Touches nothing while aiming is not allowed.
    void Shoot(Vec2 worldPoint);

    /// What a finger could press now, with pixels from the top left.
    std::vector<PressableButton> Buttons();
    engine::Json State();
    /// Of the live components of that class.
    int Count(std::string_view component) const;
    void Screenshot(const std::filesystem::path& file);

    Vec2 ScreenSize();
    /// Turns the engine's screen points, which count from the bottom left, into pixels, and back.
    Vec2 Flipped(Vec2 point) { return {point.x, ScreenSize().y - point.y}; }

private:
    void Touch(platform::InputEvent::Kind kind, Vec2 pixel) { Send({kind, Flipped(pixel)}); }
    void Send(const platform::InputEvent& event);

    app::App app;
};

}  // namespace drive
