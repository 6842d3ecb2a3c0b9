/*
 * Shows the worlds of one game mode as a scrolling column, using at most three section objects
 * however many worlds there are. InitializeLevelPicker fills the first sections around the world
 * the player has reached. After that PositionChanged watches the scroll position and moves a
 * section from one end to the other, refilled with the neighbouring world. World ids start at 1
 * while indexes into worlds start at 0, and much of the arithmetic here rests on that difference.
 */
#include "game/screens/level_picker.hpp"

#include "engine/core/names.hpp"
#include "game/foundation/loading_canvas_controller.hpp"
#include "game/foundation/translated_text.hpp"
#include "game/play/game_progress.hpp"
#include "game/play/gameplaye_helper.hpp"
#include "game/screens/menu_widgets.hpp"

namespace game {
namespace {

constexpr float NEAR_BOTTOM = 0.05F;
// Two sections must more than fill the view, or recycling at one end would land the list on the other, and so for ever.
constexpr float LEAST_SHARE_OF_VIEW = 0.55F;
constexpr float GAME_ROOM_DELAY = 3;

}  // namespace

void UI_LevelPicker::Describe(Schema<UI_LevelPicker>& schema) {
    using Self = UI_LevelPicker;
    schema.Extends<SlidingScreen>()
        .Field("SectionPrefab", &Self::SectionPrefab)
        .Field("LvlTilePrefab", &Self::LvlTilePrefab)
        .Field("MoreLvlsSoon", &Self::MoreLvlsSoon)
        .Field("worldBeginPrefab", &Self::worldBeginPrefab)
        .Field("UI_LevelsVerticalLine", &Self::UI_LevelsVerticalLine)
        .Field("VerticalLayoutGroup", &Self::VerticalLayoutGroup)
        .Field("scroll", &Self::scroll)
        .Field("modeName", &Self::modeName)
        .Field("modeStars", &Self::modeStars)
        .Operation("PositionChanged", &Self::PositionChanged);
}

// Sections are appended to sectionList, so this is meant to run once for each picker.
void UI_LevelPicker::InitializeLevelPicker(GameMode gameMode) {
    selectedModeData = GameModeDataManager::instance()->GetGameModeData(gameMode);
    worlds = selectedModeData->GetWorlds();
    modeName->sectionName = fmt::format("Mode_{}", EnumName(gameMode));
    modeName->SetPanelText();
    modeStars->SetMode(gameMode);

    const int sectionsCount = std::min(WorldCount(), maxSectionsCount);
    const int target = ReachedWorldIndex();
    // The reached world goes on top unless too few worlds follow it. With 8 worlds and 3 sections,
    // index 4 gives first = 4, while index 7 is held back to 5 so that the sections show 5, 6 and
    // 7.
    const int first = std::clamp(target, 0, WorldCount() - sectionsCount);
    for (int i = 0; i < sectionsCount; ++i) {
        sectionList.emplace_back(SectionPrefab.Instantiate({.parent = &UI_LevelsVerticalLine->Object()}));
        Fill(*sectionList.back(), first + i);
    }
    if (target == WorldCount() - 1) ShowMoreLevelsPanel();

    Object().Get<UiRect>().RebuildLayout();
    if (target > first) {
        // Position 1 is the top and 0 the bottom. For target 6 and first 5 of three sections this
        // gives 1 - 1/2 = 0.5. Being here means there are at least two sections, so the divisor is
        // not zero.
        scroll->SetVerticalPosition(1 - static_cast<float>(target - first) / static_cast<float>(sectionsCount - 1));
    }
}

// Falls back to the last world when no unlocked level is found or the mode does not know it.
int UI_LevelPicker::ReachedWorldIndex() const {
    const LevelProgress* reached =
        GameProgress::instance()->GetProgress(selectedModeData->GameMode())->LastUnlockedLevel();
    const LevelData* last = reached ? selectedModeData->GetLevel(reached->absoluteLevelId) : nullptr;
    return (last ? std::min(last->worldId, WorldCount()) : WorldCount()) - 1;
}

void UI_LevelPicker::Fill(UI_LevelSection& section, int worldIndex) {
    section.Initialize(worlds[worldIndex], *selectedModeData);
    if (WorldCount() <= maxSectionsCount) return;
    // Initialize sets the height from the tiles, so the minimum has to be applied after it.
    UiRect& rect = section.GetRect();
    rect.SetHeight(std::max(rect.Height(), LEAST_SHARE_OF_VIEW * scroll->GetRect().Height()));
}

void UI_LevelPicker::PositionChanged() {
    if (sectionList.empty()) return;
    const float position = scroll->VerticalPosition();
    if (position < NEAR_BOTTOM) {
        if (sectionList.back()->WorldId() < WorldCount()) {
            MoveTopSectionDown();
        } else {
            ShowMoreLevelsPanel();
        }
    } else if (position > 1 && sectionList.front()->WorldId() > 1) {
        MoveBottomSectionUp();
    }
}

void UI_LevelPicker::MoveTopSectionDown() {
    const Ref<UI_LevelSection> section = sectionList.front();
    // Measured before Fill, because the refill gives the section the height of another world.
    const float height = section->GetRect().Height() + VerticalLayoutGroup->Spacing();
    // The id of the last world shown is also the index of the one after it: after world 5 comes
    // index 5, which is world 6.
    Fill(*section, sectionList.back()->WorldId());
    section->Object().MoveToLastSibling();
    sectionList.pop_front();
    sectionList.push_back(section);
    ShiftContent(-height);
}

void UI_LevelPicker::MoveBottomSectionUp() {
    if (moreLevelsPanel) moreLevelsPanel->SetActive(false);
    const Ref<UI_LevelSection> section = sectionList.back();
    // Minus 2 turns an id into the index of the world before it: above world 4 comes index 2,
    // which is world 3.
    Fill(*section, sectionList.front()->WorldId() - 2);
    section->Object().SetSiblingIndex(0);
    sectionList.pop_back();
    sectionList.push_front(section);
    // Here the height is read after Fill, since it is the refilled section that pushes the others
    // down.
    ShiftContent(section->GetRect().Height() + VerticalLayoutGroup->Spacing());
}

void UI_LevelPicker::ShiftContent(float distance) {
    UI_LevelsVerticalLine->RebuildLayout();
    UI_LevelsVerticalLine->SetAnchoredY(UI_LevelsVerticalLine->AnchoredPosition().y + distance);
    scroll->RestartDrag();
}

void UI_LevelPicker::ShowMoreLevelsPanel() {
    if (!moreLevelsPanel) moreLevelsPanel = MoreLvlsSoon.Instantiate({.parent = &UI_LevelsVerticalLine->Object()});
    moreLevelsPanel->SetActive(true);
    // Sections that moved down meanwhile may have been placed after the panel.
    moreLevelsPanel->MoveToLastSibling();
}

// levelId is the absolute id that the tile passes on, not the number within its world. The game
// data must be set before the scene loads.
void UI_LevelPicker::OnLevelSelected(int levelId) {
    GameplayeHelper::InitializeGameData(selectedModeData->GameMode(), levelId);
    LoadingCanvasController::LoadScene(GAME_ROOM_SCENE);
}

Routine UI_LevelPicker::GoToGameRoomDelayed() {
    co_await Seconds(GAME_ROOM_DELAY);
    LoadingCanvasController::LoadScene(GAME_ROOM_SCENE);
}

}  // namespace game
