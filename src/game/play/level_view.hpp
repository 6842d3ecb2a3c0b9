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

/// Rattles the camera about the world's origin after a blast, less and less.
class CameraShake final : public Component {
public:
    static void Describe(Schema<CameraShake>& schema);

    void StartShake();

private:
    void OnCreated() override;
    Routine Shake();
    void MoveTo(Vec2 position) const;

    float shakeRange = 0;
    float shakeTime = 0;
    float shakeSpeed = 0;
    /// Moves along, and so seems to stand still.
    Ref<LevelBackgroundManager> background;

    Vec2 startPos{};
};

}  // namespace game
