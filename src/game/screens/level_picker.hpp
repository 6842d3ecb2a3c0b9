#pragma once

#include <deque>

#include "game/play/game_mode_data.hpp"
#include "game/screens/level_section.hpp"
#include "game/screens/sliding_screen.hpp"

namespace game {

class GetTranslatedText;
class ModeStarsCounter;

/// Lists the worlds and levels of one mode. It holds only a few sections, and refills the one that leaves an end of the
/// list with the world that enters at the other.
class UI_LevelPicker final : public SlidingScreen {
public:
    static void Describe(Schema<UI_LevelPicker>& schema);

    /// Call it right after instantiating. Opens on the world that the player has reached.
    void InitializeLevelPicker(GameMode gameMode);
    void PositionChanged();
    void OnLevelSelected(int levelId);
    static Routine GoToGameRoomDelayed();

private:
    static constexpr int maxSectionsCount = 3;

    int WorldCount() const { return static_cast<int>(worlds.size()); }
    int ReachedWorldIndex() const;
    void Fill(UI_LevelSection& section, int worldIndex);
    void MoveTopSectionDown();
    void MoveBottomSectionUp();
    /// Makes up for a section that came or went above the view, so that nothing jumps.
    void ShiftContent(float distance);
    void ShowMoreLevelsPanel();

    Template<UI_LevelSection> SectionPrefab;
    Template<UI_LevelTile> LvlTilePrefab;
    Template<> MoreLvlsSoon;
    Template<> worldBeginPrefab;
    Ref<UiRect> UI_LevelsVerticalLine;
    Ref<VerticalLayout> VerticalLayoutGroup;
    Ref<ScrollView> scroll;
    Ref<GetTranslatedText> modeName;
    Ref<ModeStarsCounter> modeStars;

    /// From top to bottom.
    std::deque<Ref<UI_LevelSection>> sectionList;
    std::span<const WorldData> worlds;
    Ref<SceneObject> moreLevelsPanel;
    const GameModeData* selectedModeData = nullptr;
};

}  // namespace game
