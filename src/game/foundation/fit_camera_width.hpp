#pragma once

#include "engine/render/camera.hpp"
#include "game/prelude.hpp"

namespace game {

enum class LevelSize { Small, Medium, Large };

/// The orthographic size at which `camera` shows that half width of the world on screens up to 9:16; a wider screen
/// shows the height that a 9:16 one shows, and more of the sides, so that no level is cut off at the top or bottom.
inline float OrthographicSizeFor(float halfWidth, const Camera& camera) {
    constexpr float PORTRAIT_ASPECT = 9.0F / 16;
    return halfWidth / std::min(camera.Aspect(), PORTRAIT_ASPECT);
}

/// Sizes the camera on its object so that it shows the same width of the world on every screen up to 9:16.
class FitCameraWidth final : public Component {
public:
    static void Describe(Schema<FitCameraWidth>& schema) { schema.Field("CameraWidth", &FitCameraWidth::CameraWidth); }

    void CalculateCameraSize() {
        auto& camera = Object().Get<Camera>();
        camera.orthographicSize = OrthographicSizeFor(CameraWidth, camera);
    }

    /// Levels of all sizes are equally wide.
    void CalculateCameraSize(LevelSize /*size*/) {
        CameraWidth = LEVEL_HALF_WIDTH;
        CalculateCameraSize();
    }

private:
    static constexpr float LEVEL_HALF_WIDTH = 8.1F;

    void OnCreated() override { CalculateCameraSize(); }

    /// Half the visible width.
    float CameraWidth = LEVEL_HALF_WIDTH;
};

}  // namespace game
