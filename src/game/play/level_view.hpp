#pragma once

#include "engine/render/sprite.hpp"
#include "game/prelude.hpp"

namespace game {

/// The entry for that world in a list that starts with world 1. Worlds outside the list get its nearest end.
template <class T>
const T& ForWorld(const std::vector<T>& list, int worldId) {
    return list.at(std::clamp<int>(worldId, 1, std::max<int>(std::ssize(list), 1)) - 1);
}

/// Shows a world's scenery behind the level.
class LevelBackgroundManager final : public Component {
public:
    static void Describe(Schema<LevelBackgroundManager>& schema);

    /// Call it once the camera has its size.
    void SetBackground(int worldId);

private:
    std::vector<Sprite> levelBackgrounds;
};

/// Rattles the drawn view about the camera's place after a blast, less and less.
class CameraShake final : public Component {
public:
    static void Describe(Schema<CameraShake>& schema);

    void StartShake();

private:
    void OnCreated() override;
    void OnDisabled() override;
    Routine Shake();
    void ShiftBy(Vec2 offset);

    float shakeRange = 0;
    float shakeTime = 0;
    float shakeSpeed = 0;
    /// Moves along, and so seems to stand still.
    Ref<LevelBackgroundManager> background;

    /// From where the camera stands to where it is drawn.
    Vec2 shift{};
};

}  // namespace game
