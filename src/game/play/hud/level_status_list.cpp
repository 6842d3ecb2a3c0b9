/*
 * Builds a strip of level marks and lights them up to the current level. Initialize has to run
 * before SetLevelAsActive, because the index counts the marks that exist by then.
 */
#include "game/play/hud/level_status_list.hpp"

namespace game {

void UI_LevelStatus::Describe(Schema<UI_LevelStatus>& schema) {
    schema.Field("ActiveImage", &UI_LevelStatus::ActiveImage).Field("CompletedImage", &UI_LevelStatus::CompletedImage);
}

void UI_LevelStatusList::Describe(Schema<UI_LevelStatusList>& schema) {
    schema.Field("LevelStatusPrefab", &UI_LevelStatusList::LevelStatusPrefab);
}

void UI_LevelStatusList::Initialize(int levelsCount) {
    if (levelsCount < minimumLevelsCount) {
        return LogError("Cannot Initialize LevelStatusList with provided levelsCount: {}", levelsCount);
    }
    for (int count = minimumLevelsCount; count < levelsCount; ++count) {
        // The template brings two marks, so 5 levels add 3 copies. Sibling index 1 puts each
        // behind the first, which keeps the last at the end.
        LevelStatusPrefab.Instantiate({.parent = &Object()}).Object().SetSiblingIndex(1);
    }
}

void UI_LevelStatusList::SetLevelAsActive(int index) const {
    const std::vector<UI_LevelStatus*> levels = Object().FindAllInChildren<UI_LevelStatus>();
    if (index < 0 || index >= std::ssize(levels)) return;
    levels[index]->ShowActive();
    for (int earlier = 0; earlier < index; ++earlier) levels[earlier]->ShowCompleted();
}

}  // namespace game
