#pragma once

#include "game/foundation/singleton.hpp"
#include "game/meta/skin_data.hpp"

namespace game {

/// Knows which skins the player owns and wears. Its records last the whole run; a lookup that finds none gives null.
class SkinsManager final : public Singleton<SkinsManager> {
public:
    /// Saves. Does not ask whether the skin is owned.
    void EquipSkin(SkinData& skin);
    void UnlockSkin(SkinData& skin, bool save);
    /// False when the coins are short.
    bool BuyAndEquipSkin(SkinData& skin);
    bool IsEquipped(const SkinData& skin) const;

    SkinData* GetSkinData(std::string_view id) const;
    SkinData* GetSkinData(SkinPartType type, std::string_view name) const;
    bool SkinExists(std::string_view name) const;
    std::map<SkinPartType, std::vector<SkinData*>> GetSkinsSplitedByType() const;

    /// The star skin to offer next: the cheapest that is neither owned nor declined.
    SkinData* GetFirstStarsLockedSkin() const;
    /// The last star skin that `stars` reach and the first that they do not; two nulls when they reach all.
    std::pair<SkinData*, SkinData*> GetNextStarsUnlockedSkin(int stars) const;
    /// Always null: the cabinets name their own rewards.
    SkinData* GetNextAchievementSkin() const { return nullptr; }

    bool AreAllSkinsUnlockedByType(SkinPartType partType, SkinUnlockType unlockType) const;
    bool IsGlassesAchievementCompleted() const;

    Event<const SkinData&> OnSkinEquipped;
    SkinsList skinsList;
    /// All of them, in catalogue order.
    std::vector<SkinData*> skins;
    /// What is worn on each part.
    std::map<SkinPartType, SkinData*> currentSkinSet;

private:
    void OnCreated() override;
    void CollectStarSkins();
    void WearDefaultSet();
    void RestoreSavedSkins();

    /// By rising `starsToUnlock`.
    std::vector<SkinData*> skinsUnlockedByStars;
};

/// Skins that belong together and get cheaper as more of them are owned.
struct SetData {
    void AddSkin(SkinData& skin) { skinsData.push_back(&skin); }
    /// 0 when `prices` has no entry for the number owned.
    int GetActualPrice() const;
    /// How many are owned, and how many there are.
    std::pair<int, int> GetUnlockedData() const;
    bool IsUnlocked() const;
    bool IsEquipped() const;

    std::vector<int> prices;
    Sprite previewImage;
    std::vector<SkinData*> skinsData;
};

}  // namespace game
