#pragma once

#include "engine/scene/runtime.hpp"
#include "platform/platform.hpp"

namespace app {

/// One run of the whole game on a platform. Its first frame opens the start-up scene.
class App {
public:
    explicit App(platform::Platform platform);
    /// Pauses first, as a phone does before it ends an app.
    ~App();

    /// An app that is not in front has lost the focus and is paused.
    void SetInFront(bool inFront);
    /// Whether the game has asked to end.
    bool IsQuitting() const;

    engine::Runtime& Runtime() { return runtime; }
    platform::Platform& Platform() { return platform; }

private:
    platform::Platform platform;
    engine::Runtime runtime;
};

}  // namespace app
