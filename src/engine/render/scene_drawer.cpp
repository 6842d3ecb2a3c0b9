/*
 * Draws the running cameras and overlays, and readies pictures for what is going to appear.
 * Renderers and overlays announce themselves through Expect and wait in lists. ShowFrame draws the
 * scene, presents it, and then lets the waiting ones ask for their pictures, so that this work
 * comes after the frame is out. All passes share one draw list, which each begins anew, and one
 * picture cache, whose effort is set before each use.
 */
#include "engine/render/scene_drawer.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/search.hpp"

namespace engine {
namespace {

/// The screen at which one pixel of a canvas's drawings is one pixel.
constexpr Vec2 REFERENCE_SCREEN(1080, 1920);
/// A camera's texture is finer than the screen, since it is seldom shown pixel for pixel.
constexpr float TARGET_FINENESS = 1.5F;
constexpr double SECONDS_TO_KEEP_LARGE_PICTURES = 20;

float ScreenScale() {
    const Vec2 scale = ScreenSize() / REFERENCE_SCREEN;
    // The smaller ratio wins: a screen of 540 by 1920 gives 0.5, although its height would allow
    // 1.
    return std::min(scale.x, scale.y);
}

/// Adds to a list of what waits for the next shown frame. When nothing is drawn, as without a window, nothing else
/// ever shortens it, so the entries of components that are gone make room first.
template <typename Entry, typename Owner>
void AddWaiting(std::vector<Entry>& waiting, Owner Entry::*owner, Entry entry) {
    if (waiting.size() == waiting.capacity()) {
        std::erase_if(waiting, [owner](const Entry& each) { return !(each.*owner); });
        // Room for twice the survivors means that at least as many additions as there are
        // survivors pass before the next sweep, which keeps sweeps rare.
        waiting.reserve(2 * waiting.size());
    }
    waiting.push_back(std::move(entry));
}

}  // namespace

void SceneDrawer::Expect(const Renderer& renderer) {
    AddWaiting(newRenderers, &ExpectedRenderer::renderer, {renderer});
}

void SceneDrawer::Expect(const Component& owner, std::function<void(DrawList&)> prepare) {
    AddWaiting(newOverlays, &ExpectedOverlay::owner, {owner, std::move(prepare)});
}

DrawStats SceneDrawer::ShowFrame(platform::Painter& painter) {
    const int drawCalls = DrawScene(painter, sceneIsNew);
    painter.Present();
    pictures.DropUnused(std::exchange(sceneIsNew, false) ? 0 : SECONDS_TO_KEEP_LARGE_PICTURES);
    PrepareExpected();
    return {drawCalls, pictures.RasterisedThisFrame(), pictures.TextureBytes()};
}

Bitmap SceneDrawer::Capture(platform::Painter& painter) {
    DrawScene(painter, true);
    Bitmap screen;
    screen.size = ScreenSize();
    screen.pixels = painter.ReadScreen();
    pictures.DropUnused(0);
    return screen;
}

int SceneDrawer::DrawScene(platform::Painter& painter, bool exact) {
    // This must come before any drawing, since it may drop the regions of earlier frames. After a
    // change of scale all sprites are warmed again; after an overflow of the pages they are not,
    // which would fill the pages anew.
    if (pictures.BeginFrame(painter, ScreenScale())) warmSprites = 0;
    pictures.SetEffort(exact ? PictureCache::Effort::Exact : PictureCache::Effort::Quick);
    order.Refresh();

    int drawCalls = 0;
    // Cameras with a texture go first, so that the screen's cameras can show this frame's picture
    // of it.
    ForEachRunning<Camera>([&](const Camera& camera) {
        if (!camera.Target()) return;
        const glm::ivec2 pixels =
            glm::clamp(glm::ivec2(camera.PixelSize() * ScreenScale() * TARGET_FINENESS), 1, Bitmap::LARGEST_SIDE);
        painter.Begin(&camera.Target()->AsTarget(painter, pixels), ToPixel(camera.background));
        drawCalls += DrawCamera(painter, camera, pixels);
    });

    const Camera* main = Camera::Main();
    painter.Begin(nullptr, ToPixel(main ? main->background.WithAlpha(1) : Color::Black()));
    // The screen is cleared once, above, so these cameras draw over one another.
    ForEachRunning<Camera>([&](const Camera& camera) {
        if (!camera.Target()) drawCalls += DrawCamera(painter, camera, ScreenSize());
    });
    return drawCalls + DrawOverlays(painter);
}

int SceneDrawer::DrawCamera(platform::Painter& painter, const Camera& camera, glm::ivec2 pixels) {
    list.Begin(pixels, camera.View(pixels));
    const LayerMask layers = camera.Layers();
    for (const DrawOrder::Entry& entry : order.Entries()) {
        const Renderer& renderer = *entry.renderer;
        if (layers.Contains(renderer.Object().GetLayer())) renderer.Guard([&] { renderer.Draw(list); });
    }
    return list.Submit(painter);
}

int SceneDrawer::DrawOverlays(platform::Painter& painter) {
    overlays.clear();
    ForEachRunning<Overlay>([&](Overlay& overlay) {
        // Inserting behind equal orders keeps those in the order of the visit: 5, 1, 5 becomes 1,
        // 5, 5 with the first 5 still ahead of the second.
        overlays.insert(std::ranges::upper_bound(overlays, overlay.OverlayOrder(), {}, &Overlay::OverlayOrder),
                        &overlay);
    });
    list.Begin(ScreenSize(), {});
    for (Overlay* overlay : overlays) overlay->Guard([&] { overlay->DrawOverlay(list); });
    return list.Submit(painter);
}

void SceneDrawer::PrepareExpected() {
    pictures.SetEffort(PictureCache::Effort::Ahead);
    // Without a main camera the renderers go on waiting, as there is no view to measure their
    // pictures by. With one, those on layers that it does not see are dropped unprepared. The list
    // is never submitted here, so nothing reaches the screen.
    if (const Camera* camera = Camera::Main(); camera && !newRenderers.empty()) {
        list.Begin(ScreenSize(), camera->View(ScreenSize()));
        const LayerMask layers = camera->Layers();
        for (const ExpectedRenderer& expected : newRenderers) {
            const Ref<const Renderer>& renderer = expected.renderer;
            if (!renderer || !layers.Contains(renderer->Object().GetLayer())) continue;
            renderer->Guard([&] { renderer->Prepare(list); });
        }
        newRenderers.clear();
    }
    if (!newOverlays.empty()) {
        list.Begin(ScreenSize(), {});
        // The list is moved out first, so a callback that calls Expect adds to a fresh one and
        // does not disturb this loop.
        for (const ExpectedOverlay& expected : std::exchange(newOverlays, {})) {
            if (expected.owner) expected.owner->Guard([&] { expected.prepare(list); });
        }
    }
    // The index outlives the call, so sprites warmed in earlier frames are passed over until a
    // change of scale resets it.
    for (; warmSprites < sprites.size(); ++warmSprites) pictures.Warm(sprites[warmSprites]);
}

}  // namespace engine
