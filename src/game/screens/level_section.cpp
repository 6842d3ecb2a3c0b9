/*
 * Fills one section of the level picker with a world: its name, its picture and a tile for each
 * level. The same section is filled again as the list scrolls, so the tile containers are pooled
 * while the tiles inside them are made anew. The section's height follows from the finished grid.
 */
#include "game/screens/level_section.hpp"

#include "game/foundation/translated_text.hpp"

namespace game {

void UI_LevelSection::Describe(Schema<UI_LevelSection>& schema) {
    schema.Extends<UiElement>()
        .Field("WorldsVisuals", &UI_LevelSection::WorldsVisuals)
        .Field("sectionImage", &UI_LevelSection::sectionImage)
        .Field("levelButtonPrefab", &UI_LevelSection::levelButtonPrefab)
        .Field("buttonsHolder", &UI_LevelSection::buttonsHolder)
        .Field("sectionName", &UI_LevelSection::sectionName);
}

void UI_LevelSection::Initialize(const WorldData& world, const GameModeData& mode) {
    // The world and the mode are kept as pointers, so both must outlive the section. They are set
    // first because FillTiles reads them.
    worldData = &world;
    modeData = &mode;
    worldVisuals = WorldsVisuals->Of(world.worldId);
    sectionName->sectionName = world.worldName;
    sectionName->SetPanelText();
    sectionImage->sprite = worldVisuals.SectionSprite;
    FillTiles();

    buttonsHolder->RebuildLayout();
    // The holder's offset is negative below the top: at y = -120 with height 300 the section
    // becomes 420 high.
    GetRect().SetHeight(buttonsHolder->Height() - buttonsHolder->AnchoredPosition().y);
    GetRect().RebuildLayout();
}

void UI_LevelSection::FillTiles() {
    const std::vector<const LevelData*> levels = modeData->GetWorldLevels(WorldId());
    GameModeProgress& progress = *GameProgress::instance()->GetProgress(modeData->GameMode());
    SetActiveTilesCount(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelData& level = *levels[i];
        UI_LevelTile& tile = tilesPool[i]->CreateTile(level.winCondition);
        tile.Initialize(level, progress.GetLevelStatus(level.absoluteLevelId), worldVisuals);
    }
}

// The pool does not shrink: going from 12 levels to 8 hides four containers for later use.
void UI_LevelSection::SetActiveTilesCount(std::size_t count) {
    while (tilesPool.size() < count) {
        tilesPool.emplace_back(levelButtonPrefab.Instantiate({.parent = &buttonsHolder->Object()}));
    }
    for (std::size_t i = 0; i < tilesPool.size(); ++i) tilesPool[i]->Object().SetActive(i < count);
}

}  // namespace game
