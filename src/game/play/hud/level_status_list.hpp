#pragma once

#include "engine/ui/ui.hpp"
#include "game/prelude.hpp"

namespace game {

/// One level in the strip. Both its marks start hidden.
class UI_LevelStatus final : public Component {
public:
    static void Describe(Schema<UI_LevelStatus>& schema);

    void ShowActive() const { ActiveImage->Object().SetActive(true); }
    void ShowCompleted() const { CompletedImage->Object().SetActive(true); }

private:
    Ref<UiImage> ActiveImage;
    Ref<UiImage> CompletedImage;
};

/// The strip of dots that shows how far it is to the next goal level. Its template holds the first and the last.
class UI_LevelStatusList final : public Component {
public:
    static void Describe(Schema<UI_LevelStatusList>& schema);

    void Initialize(int levelsCount);
    /// Counted from 0. The levels before it are shown as done.
    void SetLevelAsActive(int index) const;

private:
    static constexpr int minimumLevelsCount = 2;

    Template<UI_LevelStatus> LevelStatusPrefab;
};

}  // namespace game
