/*
 * Shows one level as a tile and starts that level when it is pressed. A container picks the tile's
 * prefab from the win condition, then the section calls Initialize on the new tile, which stores
 * the level's state and draws it. A press travels up to the picker that holds the tile, which
 * loads the game.
 */
#include "game/screens/level_tile.hpp"

#include "game/foundation/audio_controller.hpp"
#include "game/foundation/globals.hpp"
#include "game/screens/level_picker.hpp"

namespace game {

void UI_LevelTile::Describe(Schema<UI_LevelTile>& schema) {
    using Self = UI_LevelTile;
    // The sprites are indexed by score, from 0 to MAX_STARS, hence one more sprite than there are
    // stars.
    schema.Field("starsSprites", &Self::starsSprites)
        .Field("NormalTile", &Self::NormalTile)
        .Field("LevelNumber", &Self::LevelNumber)
        .Field("LockedTile", &Self::LockedTile)
        .Field("LockImage", &Self::LockImage)
        .Field("UnlockedColor", &Self::UnlockedColor)
        .Field("BasicColor", &Self::BasicColor)
        .Field("FullStarColor", &Self::FullStarColor)
        .Field("Btn", &Self::Btn)
        .Operation("OnLevelPressed", &Self::OnLevelPressed)
        .Require([](const Self& tile) { return tile.starsSprites.size() == GameData::MAX_STARS + 1; },
                 "it needs a sprite for every number of stars");
}

void UI_LevelTile::Initialize(const LevelData& level, const LevelProgress& status, const WorldVisuals& visuals) {
    worldVisuals = visuals;
    absoluteLevelId = level.absoluteLevelId;
    levelId = level.levelId;
    score = status.levelScore;
    // The unlockAll switch opens the tile without touching the saved progress.
    isLocked = status.isLocked && !Globals::instance()->unlockAll;
    Show();
}

void UI_LevelTile::Show() {
    LevelNumber->SetText(std::to_string(absoluteLevelId));
    LockedTile->SetActive(isLocked);
    NormalTile->Object().SetActive(!isLocked);
    Btn->SetInteractable(!isLocked);
    if (isLocked) {
        LockImage->color = worldVisuals.LockColor;
    } else {
        // at() throws for a score without a sprite, so scores must stay within 0 to MAX_STARS.
        NormalTile->sprite = starsSprites.at(score);
        LevelNumber->color = NumberColor();
    }
}

// An open level without stars gets UnlockedColor, a full score FullStarColor, and the scores
// between them BasicColor.
Color UI_LevelTile::NumberColor() const {
    if (score == 0) return UnlockedColor;
    return score == GameData::MAX_STARS ? FullStarColor : BasicColor;
}

void UI_LevelTile::OnLevelPressed() {
    if (isLocked) return;
    AudioController::instance()->PlayButtonSound();
    // The tile must sit somewhere below a UI_LevelPicker.
    Object().FindInParents<UI_LevelPicker>()->OnLevelSelected(absoluteLevelId);
}

void UI_LevelTileContainer::Describe(Schema<UI_LevelTileContainer>& schema) {
    schema.Field("normalTile", &UI_LevelTileContainer::normalTile).Field("gateTile", &UI_LevelTileContainer::gateTile);
}

// The old tile is destroyed, so a reference from an earlier call must not be used after this.
UI_LevelTile& UI_LevelTileContainer::CreateTile(WinCondition winCondition) {
    Object().DestroyChildren();
    return (winCondition == WinCondition::Goal ? gateTile : normalTile).Instantiate({.parent = &Object()});
}

}  // namespace game
