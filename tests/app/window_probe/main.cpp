// The game's own window and loop around a scene that reports on standard output what reaches it.

#include <cstdio>

#include "app/command_line.hpp"
#include "app/window_loop.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"

namespace {

using namespace engine;

/// Reports presses in steps of 50 pixels, and turns the screen green when one ends.
class Probe final : public Component {
public:
    static void Describe(Schema<Probe>& /*schema*/) {}

private:
    static void Report(const std::string& line) {
        std::puts(line.c_str());
        std::fflush(stdout);
    }

    void OnFrame() override {
        const InputState& input = Input();
        if (input.pressed) Report(fmt::format("press {:.0f} {:.0f}", input.pointer.x / 50, input.pointer.y / 50));
        if (input.released) Camera::Main()->background = {0, 1, 0, 1};
        if (input.wheel != 0) Report(fmt::format("wheel {}", input.wheel));
        if (input.back) Report("back");
    }
    void OnPause(bool paused) override { Report(paused ? "pause" : "resume"); }
    void OnDestroyed() override { Report("end"); }
};

void OpenProbeScene(Runtime& runtime) {
    runtime.Registry().Add<Probe>();
    runtime.Assets().Provide("Scenes/Probe.yaml", "children: [{Camera: {background: '#ff0000'}, Probe: {}}]");
    LoadScene("Probe");
}

}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram({"vorlak-window-probe"}, {argv, argv + argc},
                           [](const auto& options) { app::PlayInWindow(options, OpenProbeScene); });
}
