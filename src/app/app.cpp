/*
 * Starts a run by clearing left drafts, installing every system and only then loading the first
 * scene, and keeps the runtime's focus and pause opposite to each other.
 */
#include "app/app.hpp"

#include "app/install.hpp"
#include "engine/formats/files.hpp"
#include "engine/scene/scene.hpp"
#include "platform/device.hpp"

namespace app {

App::App(platform::Platform platform) : platform(std::move(platform)), runtime(this->platform) {
    engine::RemoveLeftDrafts(this->platform.dataFolder);
    InstallEverything(runtime);
    engine::LoadScene("Startup");
}

App::~App() {
    SetInFront(false);
}

void App::SetInFront(bool inFront) {
    runtime.SetFocused(inFront);
    runtime.SetPaused(!inFront);
}

bool App::IsQuitting() const {
    return platform.device->IsQuitting();
}

}  // namespace app
