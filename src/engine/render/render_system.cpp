/*
 * Connects the platform's display with the SceneDrawer: drawing and capturing fetch the display's
 * painter and pass it to that system, which does the work. InstallRender has to run before them,
 * as it adds the system that they look up.
 */
#include "engine/render/render_system.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/scene_drawer.hpp"
#include "engine/render/spline_shape.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/registry.hpp"
#include "platform/platform.hpp"

namespace engine {

Vec2 ScreenSize() {
    return CurrentPlatform().display->Size();
}

DrawStats DrawFrame() {
    platform::Painter* painter = CurrentPlatform().display->GetPainter();
    return painter ? SystemOf<SceneDrawer>().ShowFrame(*painter) : DrawStats();
}

Bitmap CaptureScreen() {
    platform::Painter* painter = CurrentPlatform().display->GetPainter();
    if (!painter) throw std::runtime_error("This display shows nothing");
    return SystemOf<SceneDrawer>().Capture(*painter);
}

void SaveScreenshot(const std::filesystem::path& file) {
    CaptureScreen().SavePng(file);
}

// The constructor of Renderer reports to the SceneDrawer, so that system must exist before any of
// the renderers registered here is made.
void InstallRender(Runtime& runtime) {
    runtime.AddSystem<SceneDrawer>();
    runtime.Registry()
        .Add<Camera, SortingGroup, SpriteRenderer, LineRenderer, TrailRenderer, SplineShape, TextMesh,
             ParticleSystem>();
}

}  // namespace engine
