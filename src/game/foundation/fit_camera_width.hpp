#pragma once

#include "engine/render/camera.hpp"
#include "game/prelude.hpp"

namespace game {

enum class LevelSize { Small, Medium, Large };

/// Sizes the camera on its object so that it shows the same width of the world on every screen.
class FitCameraWidth final : public Component {
public:
    static void Describe(Schema<FitCameraWidth>& schema) { schema.Field("CameraWidth", &FitCameraWidth::CameraWidth); }

    void CalculateCameraSize() {
        auto& camera = Object().Get<Camera>();
        camera.orthographicSize = CameraWidth / camera.Aspect();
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
