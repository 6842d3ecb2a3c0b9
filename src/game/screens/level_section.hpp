#pragma once

#include "game/play/game_mode_data.hpp"
#include "game/screens/level_tile.hpp"

namespace game {

class GetTranslatedText;

/// One world in the picker: its picture and name over a grid of tiles. It can be filled again with another.
class UI_LevelSection final : public UiElement {
public:
    static void Describe(Schema<UI_LevelSection>& schema);

    void Initialize(const WorldData& world, const GameModeData& mode);
    void DisableButtons() { SetActiveTilesCount(0); }
    int WorldId() const { return worldData->worldId; }

private:
    void FillTiles();
    void SetActiveTilesCount(std::size_t count);

    Asset<game::WorldsVisuals> WorldsVisuals;
    Ref<UiImage> sectionImage;
    Template<UI_LevelTileContainer> levelButtonPrefab;
    /// Hangs from the top; the section ends where this does.
    Ref<UiRect> buttonsHolder;
    Ref<GetTranslatedText> sectionName;

    WorldVisuals worldVisuals;
    const GameModeData* modeData = nullptr;
    const WorldData* worldData = nullptr;
    std::vector<Ref<UI_LevelTileContainer>> tilesPool;
};

}  // namespace game
