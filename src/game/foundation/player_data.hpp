#pragma once

#include "game/foundation/saved_records.hpp"
#include "game/foundation/serializable_time_span.hpp"

namespace game {

/// All that is saved about the player, apart from the levels' stars and locks.
struct PlayerData {
    static void DescribeJson(engine::JsonSchema<PlayerData>& json);

    /// Mends the values of a loaded record that no play could have produced.
    void BringIntoRange();

    bool music = true;
    bool sound = true;
    bool blood = true;
    bool vibration = true;
    int displayedInterstitialAdsNumber = 0;
    int watchedV4VCAdsNumber = 0;
    int completedGamesNumber = 0;
    int gameRestarts = 0;
    int gameRuns = 0;
    int levelsCompleted = 0;
    bool gameRated = false;
    int rateAppsShowed = 0;
    bool adsDisabled_IAP = false;
    bool allLevelsUnlocked_IAP = false;
    /// The tutorial of the skins menu.
    bool tutorialFinished = false;
    /// Change these two through `PlayerCurrency` only.
    int money = 500;
    int gems = 30;
    std::string playerName;
    std::string userId;
    std::string saveDate;
    /// The privacy consent.
    bool RODOAccepted = false;
    bool showNewTagOnKillingSpreeGameMode = true;
    bool showNewTagOnBombsGameMode = true;
    int displayedAdsDiscounts = 0;
    SerializableTimeSpan totalPlayTime;
    /// Shared with the achievements manager, so that its changes reach the file with anybody's next save.
    std::vector<std::shared_ptr<AchievementSaveData>> achievements;
    std::vector<CabinetSaveData> cabinets;
    LootBoxesInInventory lootBoxesInInventory;
    LootBoxesOpenCounter lootBoxesOpenCounter;
    std::vector<std::string> unlockedSkinsNames;
    std::vector<std::string> unlockedSkinsIds;
    std::vector<std::string> skippedSkinsIds;
    std::vector<SkinKeyValuePair> equippedSkins;
    std::vector<int> visitedBonusLevelIDs;
    int coinsAdsWatched = 0;
    int extraMoneySkipped = 0;
    int currentMoneyMultiplier = 1;
};

}  // namespace game
