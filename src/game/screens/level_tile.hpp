#pragma once

#include "engine/ui/ui.hpp"
#include "game/play/game_progress.hpp"
#include "game/play/worlds_visuals.hpp"
#include "game/prelude.hpp"

namespace game {

/// One level in the picker: its number and stars, or its lock.
class UI_LevelTile final : public Component {
public:
    static void Describe(Schema<UI_LevelTile>& schema);

    void Initialize(const LevelData& level, const LevelProgress& status, const WorldVisuals& visuals);
    void OnLevelPressed();

private:
    void Show();
    Color NumberColor() const;

    /// By the number of stars.
    std::vector<Sprite> starsSprites;
    Ref<UiImage> NormalTile;
    Ref<UiText> LevelNumber;
    Ref<SceneObject> LockedTile;
    Ref<UiImage> LockImage;
    Color UnlockedColor;
    Color BasicColor;
    Color FullStarColor;
    Ref<UiButton> Btn;

    WorldVisuals worldVisuals;
    int score = 0;
    bool isLocked = true;
    int absoluteLevelId = 0;
    int levelId = 0;
};

/// A cell of a section's grid, which holds the kind of tile that its level needs.
class UI_LevelTileContainer final : public Component {
public:
    static void Describe(Schema<UI_LevelTileContainer>& schema);

    /// Throws the old tile away.
    UI_LevelTile& CreateTile(WinCondition winCondition);

private:
    Template<UI_LevelTile> normalTile;
    Template<UI_LevelTile> gateTile;
};

}  // namespace game
