#pragma once

#include "game/foundation/saved_records.hpp"
#include "game/prelude.hpp"

namespace game {

enum class ItemType {
    XP = 1,
    MONEY,
    DIAMONDS,
    CARD_SKIN_NORMAL,
    CARD_SKIN_SPECIAL,
    CARD_SKIN_LEGENDARY,
    RANDOM_SKIN_NORMAL,
    RANDOM_SKIN_SPECIAL,
    RANDOM_SKIN_LEGENDARY,
    CONST_SKIN,
};

/// One thing that a chest may hold.
struct ItemInfo {
    /// A certain drop.
    static constexpr int ALL_CHANCES = 10000;

    static void Describe(Schema<ItemInfo>& schema);

    /// In hundredths of a percent.
    int chanceToDrop = 0;
    ItemType itemType = ItemType::MONEY;
    int alternativePrize = 0;
    /// The amount of coins or gems.
    int value = 0;
};

/// What unboxing takes for a player who has opened between `min` and `max` such chests.
struct LootBoxUnboxingRange {
    static void Describe(Schema<LootBoxUnboxingRange>& schema);

    int min = 0;
    int max = 0;
    /// In seconds.
    int timeToOpen = 0;
    int openPrice = 0;
};

/// One type of chest. Beyond its ranges, the last one applies.
struct LootBoxInfo {
    static void Describe(Schema<LootBoxInfo>& schema);

    /// Null when no range holds that count.
    const LootBoxUnboxingRange* GetRange(std::uint32_t howManyOpenedBeforeSuccesfully) const;
    double GetTimeToOpenBox(std::uint32_t howManyOpenedBeforeSuccesfully) const;
    int GetMoneyOpenPrice(std::uint32_t howManyOpenedBeforeSuccesfully) const;
    int GetMoneyOpenPriceReducedByTime(std::uint32_t howManyOpenedBeforeSuccesfully, int secondsLeft) const;
    /// The item for a draw from 0 to `ALL_CHANCES`; null where the chances add up to less.
    const ItemInfo* GetRandomItemInLootBox(int value) const;

    LootBoxType type = LootBoxType::COMMON;
    /// -1 while it is not set.
    int moneyBuyPrice = -1;
    std::vector<ItemInfo> itemsInfo;
    std::vector<LootBoxUnboxingRange> unboxingRanges;

private:
    const LootBoxUnboxingRange& RangeOrLast(std::uint32_t opened) const;
};

/// Reads and checks the chests' assets. Every fault is logged.
struct LootBoxesLoader {
    /// The valid ones.
    static std::vector<Asset<LootBoxInfo>> LoadInfoAboutBoxes();
    /// Null for one that is missing or invalid.
    static Asset<LootBoxInfo> LoadLootBoxType(LootBoxType type);
    static bool IsValidationOK(const LootBoxInfo& box);
    static bool ValidateRangesTime(const LootBoxInfo& box);
    static bool IsSkinRelatedItem(ItemType type) { return type >= ItemType::RANDOM_SKIN_NORMAL; }
    static bool IsSkinValidationOK(ItemType type, std::string_view value);
};

}  // namespace game
