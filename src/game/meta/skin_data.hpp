#pragma once

#include "engine/render/sprite.hpp"
#include "game/foundation/saved_records.hpp"
#include "game/prelude.hpp"

namespace game {

/// How a skin is won: in the lottery, by filling a trophy cabinet, or with the stars of the standard mode.
enum class SkinUnlockType { DEFUALT = 1, ACHIEVEMENT, STARS };

/// One thing to wear, or one look of the ball.
struct SkinData {
    static void Describe(Schema<SkinData>& schema);

    bool isAchievementReward() const { return unlockType == SkinUnlockType::ACHIEVEMENT; }
    bool IsRewardFree() const { return id == "Hair_skin070"; }

    /// Also its name in the character's skeleton: "skin021".
    std::string name;
    /// "Accessories_skin021". This and the type come from the list that it stands in.
    std::string id;
    SkinPartType type{};
    /// By default, the silhouette of the unlocked one.
    Sprite lockedPreviewImage;
    Sprite unlockedPreviewImage;
    /// The skins menu sorts by it.
    int price = 0;
    SkinUnlockType unlockType = SkinUnlockType::DEFUALT;
    int starsToUnlock = 0;
    /// Owned and worn from the start.
    bool isDefault = false;

    bool isUnlocked = false;
    /// A star skin that the player has declined.
    bool isSkipped = false;
};

void Read(const Value& value, SkinData& skin);

/// The skins of one part.
struct SkinTypeList {
    static void Describe(Schema<SkinTypeList>& schema);

    void SetIds();

    SkinPartType skinPartType{};
    std::vector<SkinData> skins;
};

void Read(const Value& value, SkinTypeList& list);

/// The catalogue of skins. The copy that knows what the player owns is `SkinsManager::skinsList`.
struct SkinsList {
    static void Describe(Schema<SkinsList>& schema);

    /// In catalogue order. Empty, with an error, when two have the same id.
    std::vector<SkinData*> GetAllSkins();

    std::vector<SkinTypeList> skinTypes;
};

/// What a draw for one part costs, by how many of its skins the player owns.
struct SkinTypePrices {
    static void Describe(Schema<SkinTypePrices>& schema);

    SkinPartType skinPartType{};
    std::vector<int> prices;
};

/// The lottery's prices for all parts.
struct SkinsLotteryPrices {
    static void Describe(Schema<SkinsLotteryPrices>& schema);

    /// Throws for a part that has no prices.
    const std::vector<int>& GetPricesForType(SkinPartType partType) const;

    std::vector<SkinTypePrices> skinsLotteryPrices;
};

}  // namespace game
