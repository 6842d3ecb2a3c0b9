/*
 * Prepares a level's root object and answers what depends on its mode or size. LevelPrefabData
 * looks for the player on creation, and on request provides a camera that RemoveCameraClone can
 * take away again. The other types turn a level size into a camera size or a throw force, and a
 * mode and number into the path of the template to spawn.
 */
#include "game/play/level_setup.hpp"

#include "game/play/character_controller.hpp"

namespace game {
namespace {

constexpr std::string_view CAMERA_CLONE_NAME = "MainCamera(Clone)";

}  // namespace

void LevelPrefabData::Describe(Schema<LevelPrefabData>& schema) {
    schema.Field("bulletType", &LevelPrefabData::bulletType)
        .Field("levelSize", &LevelPrefabData::levelSize)
        .Field("cameraFitter", &LevelPrefabData::cameraFitter)
        .Field("playerObject", &LevelPrefabData::playerObject);
}

void LevelPrefabData::InitializeObjects() {
    // An assigned object narrows the search to itself and its children; without one the whole
    // level is searched.
    const auto* player = (playerObject ? *playerObject : Object()).FindInChildren<CharacterController>();
    if (!player) return LogWarning("There is no player object assign in Level Prefab Data!");
    playerObject = player->Object();
    // The player's own type replaces what the template gave. When no player is found, both fields
    // keep their earlier values.
    bulletType = player->bulletType;
}

void LevelPrefabData::CreateCamera() {
    // A fitter in the level comes first, then a bare camera that is given one, and a new camera is
    // the last resort. A second call finds the fitter of the first and adds nothing.
    cameraFitter = Object().FindInChildren<FitCameraWidth>();
    if (cameraFitter) return;
    if (const auto* camera = Object().FindInChildren<Camera>()) {
        cameraFitter = camera->Object().Add<FitCameraWidth>();
    } else {
        cameraFitter = Template<FitCameraWidth>("Cameras/MainCamera").Instantiate({.parent = &Object()});
        // This name is the mark by which RemoveCameraClone tells a spawned camera from one that
        // belongs to the level, which must stay.
        cameraFitter->Object().SetName(std::string(CAMERA_CLONE_NAME));
    }
}

void LevelPrefabData::RemoveCameraClone() {
    if (!cameraFitter || cameraFitter->Object().Name() != CAMERA_CLONE_NAME) return;
    cameraFitter->Object().Destroy();
    // Cleared so that a second call returns at the check above instead of using a destroyed
    // object.
    cameraFitter = nullptr;
}

void CameraSize::Describe(Schema<CameraSize>& schema) {
    schema.Field("levelSize", &CameraSize::levelSize).Field("cameraSize", &CameraSize::cameraSize);
}

void CameraData::Describe(Schema<CameraData>& schema) {
    schema.Field("cameraSizes", &CameraData::cameraSizes);
}

float CameraData::GetCameraSize(LevelSize levelSize) const {
    // The first entry wins if a size is listed twice.
    const auto entry = std::ranges::find(cameraSizes, levelSize, &CameraSize::levelSize);
    if (entry != cameraSizes.end()) return entry->cameraSize;
    throw std::invalid_argument(fmt::format("There is no camera size for level size: {}", EnumName(levelSize)));
}

void CameraData::Fit(Camera& camera, LevelSize levelSize) const {
    // The listed value is half a width, so it is converted for this camera and not assigned as it
    // is.
    camera.orthographicSize = OrthographicSizeFor(GetCameraSize(levelSize), camera);
}

void ThrowForceVariables::Describe(Schema<ThrowForceVariables>& schema) {
    schema.Field("throwForceForSmallLevelSize", &ThrowForceVariables::throwForceForSmallLevelSize)
        .Field("throwForceForMediumLevelSize", &ThrowForceVariables::throwForceForMediumLevelSize)
        .Field("throwForceForLargeLevelSize", &ThrowForceVariables::throwForceForLargeLevelSize);
}

float ThrowForceVariables::GetForceForLevelSize(LevelSize size) const {
    switch (size) {
        case LevelSize::Large: return throwForceForLargeLevelSize;
        case LevelSize::Medium: return throwForceForMediumLevelSize;
        default: return throwForceForSmallLevelSize;
    }
}

std::string LevelsFactory::LevelsBuilder::GetLevelPath(GameMode mode, int absoluteLevelId) {
    // The number is the one counted through the mode, not within the world: 12 in Hard gives
    // "LevelsHard/LevelHard12".
    switch (mode) {
        case GameMode::Standard: return fmt::format("Levels/Level{}", absoluteLevelId);
        case GameMode::Grenades: return fmt::format("LevelsGrenades/LevelGrenades{}", absoluteLevelId);
        case GameMode::Hard: return fmt::format("LevelsHard/LevelHard{}", absoluteLevelId);
        case GameMode::Puzzle: return fmt::format("LevelsPuzzle/LevelPuzzle{}", absoluteLevelId);
        default: return {};
    }
}

SceneObject& LevelsFactory::LevelsBuilder::SpawnLevel(GameMode mode, int absoluteLevelId) {
    return Instantiate(GetLevelPath(mode, absoluteLevelId));
}

}  // namespace game
