/*
 * Tracks which skins the player owns, wears and has skipped. At start it copies the catalogue,
 * gathers pointers into that copy, puts on the default set and then lays the saved state over it.
 * Later changes go both to the skin in the copy and to the saved data, and events tell the rest of
 * the game. The sets at the end derive their price and progress from the same flags.
 */
#include "game/meta/skins_manager.hpp"

#include "game/foundation/game_actions.hpp"
#include "game/foundation/player_currency.hpp"
#include "game/foundation/user_preferences.hpp"

namespace game {
namespace {

constexpr std::array<std::string_view, 3> GLASSES{"Accessories_skin021", "Accessories_skin010", "Accessories_skin023"};

bool Holds(const std::vector<std::string>& list, std::string_view entry) {
    return std::ranges::count(list, entry) > 0;
}

template <class Condition>
SkinData* FirstWhere(const std::vector<SkinData*>& skins, Condition condition) {
    const auto found = std::ranges::find_if(skins, [&](const SkinData* skin) { return condition(*skin); });
    return found != skins.end() ? *found : nullptr;
}

}  // namespace

void SkinsManager::OnCreated() {
    // A copy is taken so that the flags set later do not alter the loaded asset. It must be in
    // place before the pointers are gathered and must not be replaced afterwards, since the lists
    // and the worn set all point into it.
    skinsList = *LoadAsset<SkinsList>("SkinResources/SkinsList");
    skins = skinsList.GetAllSkins();
    CollectStarSkins();
    WearDefaultSet();
    RestoreSavedSkins();
}

void SkinsManager::CollectStarSkins() {
    for (SkinData* skin : skins) {
        if (skin->unlockType != SkinUnlockType::STARS) continue;
        skin->isSkipped = Holds(UserPreferences::Data().skippedSkinsIds, skin->id);
        skinsUnlockedByStars.push_back(skin);
    }
    // The two star lookups rely on this rising order. Skins with equal stars stay in catalogue
    // order.
    std::ranges::stable_sort(skinsUnlockedByStars, {}, &SkinData::starsToUnlock);
}

void SkinsManager::WearDefaultSet() {
    for (SkinData* skin : skins) {
        if (!skin->isDefault) continue;
        skin->isUnlocked = true;
        // Emplace leaves an occupied part alone and reports false, which reveals a second default.
        if (!currentSkinSet.emplace(skin->type, skin).second) {
            throw DataError(fmt::format("{} is a second default skin of its part", skin->id));
        }
    }
}

void SkinsManager::RestoreSavedSkins() {
    const PlayerData& player = UserPreferences::Data();
    for (const SkinKeyValuePair& worn : player.equippedSkins) {
        // A saved skin that the catalogue does not have is ignored, so the part keeps its default.
        if (SkinData* skin = GetSkinData(worn.type, worn.name)) currentSkinSet[skin->type] = skin;
    }
    for (SkinData* skin : skins) {
        // A saved name unlocks that name in every part that has it, while an id unlocks one skin.
        // New unlocks are stored by id.
        if (Holds(player.unlockedSkinsNames, skin->name) || Holds(player.unlockedSkinsIds, skin->id)) {
            skin->isUnlocked = true;
        }
    }
}

void SkinsManager::EquipSkin(SkinData& skin) {
    // The address is kept, so the skin must be one of this manager's own and not a copy.
    currentSkinSet[skin.type] = &skin;
    std::vector<SkinKeyValuePair>& saved = UserPreferences::Data().equippedSkins;
    // The save holds one entry per part: an existing one is renamed, and a new one is added only
    // for a part not saved before.
    const auto worn = std::ranges::find(saved, skin.type, &SkinKeyValuePair::type);
    if (worn != saved.end()) {
        worn->name = skin.name;
    } else {
        saved.push_back({skin.type, skin.name});
    }
    UserPreferences::Save();
    OnSkinEquipped.Raise(skin);
}

void SkinsManager::UnlockSkin(SkinData& skin, bool save) {
    skin.isUnlocked = true;
    std::vector<std::string>& owned = UserPreferences::Data().unlockedSkinsIds;
    // The event is raised only when the id is new to the save, so unlocking twice announces once.
    if (!Holds(owned, skin.id)) {
        owned.push_back(skin.id);
        GameActions::OnSkinUnlocked.Raise(skin);
    }
    // A caller that passes false can unlock several skins and must then save them itself.
    if (save) UserPreferences::Save();
}

bool SkinsManager::BuyAndEquipSkin(SkinData& skin) {
    // Payment comes first, so a refusal leaves the skin and the worn set as they were.
    if (!PlayerCurrency::ConsumeMoney(skin.price)) return false;
    UnlockSkin(skin, true);
    EquipSkin(skin);
    return true;
}

bool SkinsManager::IsEquipped(const SkinData& skin) const {
    const auto worn = currentSkinSet.find(skin.type);
    return worn != currentSkinSet.end() && worn->second == &skin;
}

SkinData* SkinsManager::GetSkinData(std::string_view id) const {
    return FirstWhere(skins, [&](const SkinData& skin) { return skin.id == id; });
}

SkinData* SkinsManager::GetSkinData(SkinPartType type, std::string_view name) const {
    return FirstWhere(skins, [&](const SkinData& skin) { return skin.type == type && skin.name == name; });
}

bool SkinsManager::SkinExists(std::string_view name) const {
    return std::ranges::count(skins, name, &SkinData::name) > 0;
}

std::map<SkinPartType, std::vector<SkinData*>> SkinsManager::GetSkinsSplitedByType() const {
    std::map<SkinPartType, std::vector<SkinData*>> byType;
    // A part without skins gets no key at all.
    for (SkinData* skin : skins) byType[skin->type].push_back(skin);
    return byType;
}

SkinData* SkinsManager::GetFirstStarsLockedSkin() const {
    return FirstWhere(skinsUnlockedByStars, [](const SkinData& skin) { return !skin.isUnlocked && !skin.isSkipped; });
}

std::pair<SkinData*, SkinData*> SkinsManager::GetNextStarsUnlockedSkin(int stars) const {
    SkinData* reached = nullptr;
    for (SkinData* skin : skinsUnlockedByStars) {
        // With skins at 10, 20 and 30 stars, 20 stars gives the skins at 20 and 30, since an equal
        // number counts as reached. With 5 stars the first is null. From 30 on, both are null.
        if (skin->starsToUnlock > stars) return {reached, skin};
        reached = skin;
    }
    return {};
}

bool SkinsManager::AreAllSkinsUnlockedByType(SkinPartType partType, SkinUnlockType unlockType) const {
    // Also true when no skin matches the part and the unlock type.
    return std::ranges::none_of(skins, [&](const SkinData* skin) {
        return skin->type == partType && skin->unlockType == unlockType && !skin->isUnlocked;
    });
}

bool SkinsManager::IsGlassesAchievementCompleted() const {
    return std::ranges::all_of(GLASSES,
                               [](std::string_view id) { return Holds(UserPreferences::Data().unlockedSkinsIds, id); });
}

int SetData::GetActualPrice() const {
    const int owned = GetUnlockedData().first;
    // The number owned picks the price: with prices 100, 200 and 300, owning one skin gives 200.
    // Owning three runs past the end and gives 0.
    return owned < std::ssize(prices) ? prices[owned] : 0;
}

std::pair<int, int> SetData::GetUnlockedData() const {
    return {std::ranges::count_if(skinsData, &SkinData::isUnlocked), skinsData.size()};
}

bool SetData::IsUnlocked() const {
    // An empty set counts as unlocked, and likewise as equipped.
    return std::ranges::all_of(skinsData, &SkinData::isUnlocked);
}

bool SetData::IsEquipped() const {
    // A part wears one skin at a time, so a set with two different skins for the same part can
    // never pass.
    return std::ranges::all_of(skinsData,
                               [](const SkinData* skin) { return SkinsManager::instance()->IsEquipped(*skin); });
}

}  // namespace game
