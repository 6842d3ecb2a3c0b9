#pragma once

#include "game/foundation/fit_camera_width.hpp"
#include "game/play/bullet_type.hpp"
#include "game/play/level_data.hpp"

namespace game {

/// What a level's template says about itself, on its root.
class LevelPrefabData final : public Component {
public:
    static void Describe(Schema<LevelPrefabData>& schema);

    /// Finds the player, and takes from him what is shot here.
    void InitializeObjects();

    /// Gives a level that is looked at outside the game room a camera that fits it.
    void CreateCamera();
    static SceneObject* SpawnCameraPrefab(SceneObject& /*level*/) { return nullptr; }
    void RemoveCameraClone();

    BulletType bulletType = BulletType::Ball;
    LevelSize levelSize = LevelSize::Small;
    Ref<SceneObject> playerObject;

private:
    void OnCreated() override { InitializeObjects(); }

    Ref<FitCameraWidth> cameraFitter;
};

/// Half the width that the camera shows of a level of one size.
struct CameraSize {
    static void Describe(Schema<CameraSize>& schema);

    LevelSize levelSize = LevelSize::Small;
    float cameraSize = 0;
};

/// The camera's size for each size of level.
struct CameraData {
    static void Describe(Schema<CameraData>& schema);

    /// Throws `std::invalid_argument` for a size that is not listed.
    float GetCameraSize(LevelSize levelSize) const;
    /// Makes a level of that size fill the camera's width.
    void Fit(Camera& camera, LevelSize levelSize) const;

    std::vector<CameraSize> cameraSizes;
};

/// The strength of a throw for each size of level.
struct ThrowForceVariables {
    static constexpr float DEFAULT_FORCE = 0.9375F;

    static void Describe(Schema<ThrowForceVariables>& schema);

    float GetForceForLevelSize(LevelSize size) const;

    float throwForceForSmallLevelSize = DEFAULT_FORCE;
    float throwForceForMediumLevelSize = DEFAULT_FORCE;
    float throwForceForLargeLevelSize = DEFAULT_FORCE;
};

namespace LevelsFactory {

/// Finds the levels' templates.
struct LevelsBuilder {
    /// Empty for a mode that is not playable.
    static std::string GetLevelPath(GameMode mode, int absoluteLevelId);
    /// Throws a `DataError` when the template is missing or broken.
    static SceneObject& SpawnLevel(GameMode mode, int absoluteLevelId);
};

}  // namespace LevelsFactory
}  // namespace game
