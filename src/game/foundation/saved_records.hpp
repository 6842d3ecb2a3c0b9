#pragma once

#include "engine/formats/json_record.hpp"

// The records inside `PlayerData`. Their enumerations are saved as numbers: never renumber one.
namespace game {

enum class SkinPartType { Body = 2, Gun, Set, Accessories, Hair, Facial, Ball, Special };

/// The skin that is worn on one part.
struct SkinKeyValuePair {
    static void DescribeJson(engine::JsonSchema<SkinKeyValuePair>& json);

    SkinPartType type{};
    std::string name;
};

/// The progress of one achievement.
struct AchievementSaveData {
    static void DescribeJson(engine::JsonSchema<AchievementSaveData>& json);

    bool IsUnlocked() const { return completionValue >= valueNeededToUnlock; }
    /// From 0 to 100.
    float CompletionPercent() const;
    void UpdateProgressDate();
    void Unlock() { completionValue = valueNeededToUnlock; }
    void Reset();

    std::string GPGSName;
    std::string GPGSId;
    bool revealed = false;
    float completionValue = 0;
    float valueNeededToUnlock = 0;
    bool isRewardClaimed = false;
    int coinsReward = 0;
    /// In UTC.
    std::string lastSaved;
};

/// The trophies in one cabinet.
struct CabinetSaveData {
    static void DescribeJson(engine::JsonSchema<CabinetSaveData>& json);

    bool isCurrent = false;
    bool isCompleted = false;
    std::vector<std::string> achievementGPGSIds;
};

enum class LootBoxType { COMMON = 1, EPIC, LEGENDARY };
enum class LootBoxInInventoryState { TimeLocked, TimeUnboxing, ReadyToOpen };

/// A chest on the player's shelf.
struct LootBoxInInventory {
    static void DescribeJson(engine::JsonSchema<LootBoxInInventory>& json);

    /// In seconds and in coins, for the count of openings at which its unboxing began.
    int GetTimeToOpenLootBox() const;
    int GetOpenPrice() const;

    int slotId = 0;
    LootBoxInInventoryState state = LootBoxInInventoryState::TimeLocked;
    LootBoxType lootBoxType = LootBoxType::COMMON;
    std::uint32_t openingsCountWhenClickedToUnbox = 0;
    /// Local time, in ticks of 100 ns since 1 January of the year 1.
    std::int64_t unboxingBeginTime = 0;
};

/// All chests on the shelf.
struct LootBoxesInInventory {
    static void DescribeJson(engine::JsonSchema<LootBoxesInInventory>& json);

    void AddLootBoxToInventory(const LootBoxInInventory& box) { lootBoxes.push_back(box); }

    std::vector<LootBoxInInventory> lootBoxes;
};

/// How many chests of one type have been opened.
struct LootBoxOpenCounter {
    static void DescribeJson(engine::JsonSchema<LootBoxOpenCounter>& json);

    LootBoxType lootBoxType = LootBoxType::COMMON;
    std::uint32_t openCount = 0;
};

/// The counters of all types that have been opened.
struct LootBoxesOpenCounter {
    static void DescribeJson(engine::JsonSchema<LootBoxesOpenCounter>& json);

    std::uint32_t GetOpeningsCounter(LootBoxType type) const;
    void AddOpeningToCounter(LootBoxType type);

    std::vector<LootBoxOpenCounter> openingCounters;
};

}  // namespace game
