/*
 * Holds the catalogue of achievements and the rules for reading, finding, sorting and updating it.
 * Reading a definition also fills in sprites that its data leaves out, and CreateSaveData makes
 * the player's first record from it. The GPGSId ties everything together: lookups, sorting by ids
 * and SyncWithGPGS all go by it. Pointers handed out by the lookup and the sorted list point into
 * achievementsList, so they must not be kept across a change to that list.
 */
#include "game/meta/achievements_library.hpp"

#include "game/meta/gpgs_ids.hpp"

namespace game {

void AchievementDefinition::Describe(Schema<AchievementDefinition>& schema) {
    schema.Field("name", &AchievementDefinition::name)
        .Field("order", &AchievementDefinition::order)
        .Field("GPGSName", &AchievementDefinition::GPGSName)
        .Field("GPGSId", &AchievementDefinition::GPGSId)
        .Field("category", &AchievementDefinition::category)
        .Field("orderInCategory", &AchievementDefinition::orderInCategory)
        .Field("lockedSprite", &AchievementDefinition::lockedSprite)
        .Field("unlockedSprite", &AchievementDefinition::unlockedSprite)
        .Field("trophyImage", &AchievementDefinition::trophyImage)
        .Field("coinsReward", &AchievementDefinition::coinsReward)
        .Field("canBeHidden", &AchievementDefinition::canBeHidden)
        .Field("valueToUnlock", &AchievementDefinition::valueToUnlock);
}

void Read(const Value& value, AchievementDefinition& definition) {
    Schema<AchievementDefinition>::Of().ReadRecord(&definition, value);
    // Fallbacks come after the record is read, so they fill only what the data left empty.
    if (!definition.unlockedSprite) definition.unlockedSprite = definition.trophyImage;
    if (!definition.lockedSprite && definition.trophyImage) {
        const std::string& path = definition.trophyImage.Path();
        // Everything from the first @ on is replaced: "cup@Gold" becomes "cup@Locked". A path
        // without @ is kept whole, as substr takes all of it, and gets the suffix added.
        definition.lockedSprite = Sprite::Load(path.substr(0, path.find('@')) + "@Locked");
    }
}

AchievementSaveData AchievementDefinition::CreateSaveData(CalendarTime date) const {
    // An achievement that can be hidden starts unrevealed. Fields not named here keep their
    // defaults.
    return {.GPGSName = GPGSName,
            .GPGSId = GPGSId,
            .revealed = !canBeHidden,
            .valueNeededToUnlock = valueToUnlock,
            .lastSaved = DateTimeText(date)};
}

void AchievementsLibrary::Describe(Schema<AchievementsLibrary>& schema) {
    schema.Field("GPGSClassName", &AchievementsLibrary::GPGSClassName)
        .Field("sortingType", &AchievementsLibrary::sortingType)
        .Field("achievementsList", &AchievementsLibrary::achievementsList);
}

const AchievementDefinition* AchievementsLibrary::GetAchievementDefinition(std::string_view id) const {
    const auto found = std::ranges::find(achievementsList, id, &AchievementDefinition::GPGSId);
    if (found != achievementsList.end()) return &*found;
    LogError("[Library] Couldn't find achievement with given Id: {}.", id);
    return nullptr;
}

std::vector<const AchievementDefinition*> AchievementsLibrary::GetSortedAchievements() const {
    std::vector<const AchievementDefinition*> sorted;
    for (const AchievementDefinition& definition : achievementsList) sorted.push_back(&definition);
    // Any sorting type other than Ids falls to the second branch, which compares the category
    // first and the order within it second: (1, 2) comes before (2, 1).
    if (sortingType == SortingType::Ids) {
        std::ranges::stable_sort(sorted, {}, &AchievementDefinition::GPGSId);
    } else {
        std::ranges::stable_sort(sorted, {}, [](const AchievementDefinition* definition) {
            return std::tie(definition->category, definition->orderInCategory);
        });
    }
    return sorted;
}

void AchievementsLibrary::SyncWithGPGS() {
    // Returns before anything is changed, so a wrong class name leaves the list as it was.
    if (GPGSClassName != "GPGSIds") {
        LogError("[Library] There is no class of identifiers named '{}'.", GPGSClassName);
        return;
    }
    const auto constants = GPGSIds::All();
    for (const auto& [name, id] : constants) {
        const auto found = std::ranges::find(achievementsList, id, &AchievementDefinition::GPGSId);
        // A known id keeps its definition and the rest of its data, and only the name is
        // refreshed. A new one starts from defaults. The reference is good only within this pass,
        // as the next emplace_back may move the elements.
        AchievementDefinition& definition = found != achievementsList.end() ? *found : achievementsList.emplace_back();
        definition.GPGSId = id;
        definition.GPGSName = name;
    }
    // Removes the definitions whose id is no longer among the constants. Those added above stay,
    // since they carry an id from that set.
    std::erase_if(achievementsList, [&](const AchievementDefinition& definition) {
        return std::ranges::count(constants, definition.GPGSId, &GPGSIds::Constant::id) == 0;
    });
}

}  // namespace game
