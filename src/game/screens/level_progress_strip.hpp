#pragma once

#include "engine/ui/ui.hpp"
#include "game/prelude.hpp"

namespace game {

enum class LevelProgressType { Locked, Unlocked, Completed };

/// One level on the strip.
class UI_ProgressLevelIcon final : public Component {
public:
    static void Describe(Schema<UI_ProgressLevelIcon>& schema);

    void Initialize(LevelProgressType state);
    LevelProgressType State() const { return progress; }
    const Sprite& SpriteFor(LevelProgressType state) const;

private:
    Sprite lockedSprite;
    Sprite unlockedSprite;
    Sprite completedSprite;
    Ref<UiImage> iconImage;
    LevelProgressType progress = LevelProgressType::Locked;
};

/// The levels up to the next goal level as a row of dots, with a bar that fills from one to the next.
class UI_LevelProgress final : public Component {
public:
    static void Describe(Schema<UI_LevelProgress>& schema);

    /// Replaces the dots that it has.
    void Initialize(int levelCount, int completedCount);
    void InitializeRandom();
    /// Has the win panel above it stand its character on the present dot, and with `isMoving` run to the next.
    Routine SetRunningPositions(bool isMoving);
    void FillNextStep(float time, float delay);

private:
    float FillFor(int completed) const;
    /// Null past the end.
    UI_ProgressLevelIcon* Icon(int index) const;
    Routine ChangeDot(Ref<UI_ProgressLevelIcon> animationDot, LevelProgressType state);

    Ref<HorizontalLayout> layoutGroup;
    Template<UI_ProgressLevelIcon> levelIconPrefab;
    Template<UI_ProgressLevelIcon> bossLevelIconPrefab;
    Ref<SceneObject> levelsListTransform;
    Ref<UiRect> progressFillImage;

    std::vector<Ref<UI_ProgressLevelIcon>> levelsIcons;
    float currentFill = 0;
    float targetFill = 0;
    int levels = 0;
    int completedLevels = 0;
    float animationDotTime = 0;
};

}  // namespace game
