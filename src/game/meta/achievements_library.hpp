#pragma once

#include "engine/render/sprite.hpp"
#include "game/foundation/calendar.hpp"
#include "game/foundation/saved_records.hpp"
#include "game/prelude.hpp"

namespace game {

/// What one achievement asks for and gives.
struct AchievementDefinition {
    static void Describe(Schema<AchievementDefinition>& schema);

    std::string titleSectionName() const { return name + "_Name"; }
    std::string descriptionSectionName() const { return name + "_Description"; }
    /// A record without progress.
    AchievementSaveData CreateSaveData(CalendarTime date = UtcNow()) const;

    /// The stem of its texts' keys.
    std::string name;
    int order = 0;
    /// The name and the value of its constant in `GPGSIds`.
    std::string GPGSName;
    std::string GPGSId;
    /// The key of a text.
    std::string category = "Default";
    int orderInCategory = 0;
    /// By default, the trophy's silhouette and the trophy.
    Sprite lockedSprite;
    Sprite unlockedSprite;
    Sprite trophyImage;
    int coinsReward = 0;
    bool canBeHidden = false;
    float valueToUnlock = 0;
};

void Read(const Value& value, AchievementDefinition& definition);

enum class SortingType { Ids, Categories };

/// The catalogue of achievements.
struct AchievementsLibrary {
    static void Describe(Schema<AchievementsLibrary>& schema);

    /// Null, with an error, for an unknown id.
    const AchievementDefinition* GetAchievementDefinition(std::string_view id) const;
    std::vector<const AchievementDefinition*> GetSortedAchievements() const;
    /// For authoring: leaves one definition for each constant of the class that `GPGSClassName` names.
    void SyncWithGPGS();

    std::string GPGSClassName;
    SortingType sortingType = SortingType::Ids;
    std::vector<AchievementDefinition> achievementsList;
};

}  // namespace game
