#pragma once

#include <functional>

#include "engine/render/draw_list.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/render/render_system.hpp"

namespace engine {

class Camera;

/// Draws the cameras and the overlays, and has pictures rasterised before the played frame that needs them.
class SceneDrawer final : public System {
public:
    /// These are made ready in the next frame that is shown.
    void Expect(const Sprite& sprite) { sprites.push_back(sprite); }
    void Expect(const Renderer& renderer);
    /// `prepare` asks the list for the pictures that `owner` will draw over the cameras, as overlays draw. It runs
    /// once, unless `owner` is gone by then.
    void Expect(const Component& owner, std::function<void(DrawList&)> prepare);

    DrawStats ShowFrame(platform::Painter& painter);
    Bitmap Capture(platform::Painter& painter);

private:
    void OnSceneUnloaded() override { sceneIsNew = true; }

    /// Returns the number of draw calls.
    int DrawScene(platform::Painter& painter, bool exact);
    int DrawCamera(platform::Painter& painter, const Camera& camera, glm::ivec2 pixels);
    int DrawOverlays(platform::Painter& painter);
    void PrepareExpected();

    PictureCache pictures;
    DrawList list{pictures};
    DrawOrder order;
    std::vector<Overlay*> overlays;

    /// Every sprite that was loaded, and how many of them are ready.
    std::vector<Sprite> sprites;
    std::size_t warmSprites = 0;
    struct ExpectedRenderer {
        Ref<const Renderer> renderer;
    };
    struct ExpectedOverlay {
        Ref<const Component> owner;
        std::function<void(DrawList&)> prepare;
    };
    std::vector<ExpectedRenderer> newRenderers;
    std::vector<ExpectedOverlay> newOverlays;
    bool sceneIsNew = true;
};

}  // namespace engine
