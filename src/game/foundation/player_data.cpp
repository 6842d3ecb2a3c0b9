/*
 * Maps the player's saved record to JSON and repairs the values that a loaded record may hold.
 * `DescribeJson` ties each key to a member, and nested records such as achievements and chests
 * bring descriptions of their own. `BringIntoRange` then works in place on a loaded record: it
 * limits a set of counters and the money multiplier, and removes chests with unknown enumeration
 * values.
 */
#include "game/foundation/player_data.hpp"

#include "game/prelude.hpp"

namespace game {
namespace {

/// Beyond anything that play reaches, and far enough from the limit of an `int` to count on from.
constexpr int HIGHEST_COUNT = 1'000'000'000;
// A tighter limit than that of the counters, used for `currentMoneyMultiplier` alone.
constexpr int HIGHEST_MULTIPLIER = 1'000'000;

}  // namespace

void PlayerData::DescribeJson(JsonSchema<PlayerData>& json) {
    // The strings are the keys in the saved file. Changing one would cut the member off from
    // values stored under the old key, while the member itself can be renamed freely.
    json.Field("music", &PlayerData::music)
        .Field("sound", &PlayerData::sound)
        .Field("blood", &PlayerData::blood)
        .Field("vibration", &PlayerData::vibration)
        .Field("displayedInterstitialAdsNumber", &PlayerData::displayedInterstitialAdsNumber)
        .Field("watchedV4VCAdsNumber", &PlayerData::watchedV4VCAdsNumber)
        .Field("completedGamesNumber", &PlayerData::completedGamesNumber)
        .Field("gameRestarts", &PlayerData::gameRestarts)
        .Field("gameRuns", &PlayerData::gameRuns)
        .Field("levelsCompleted", &PlayerData::levelsCompleted)
        .Field("gameRated", &PlayerData::gameRated)
        .Field("rateAppsShowed", &PlayerData::rateAppsShowed)
        .Field("adsDisabled_IAP", &PlayerData::adsDisabled_IAP)
        .Field("allLevelsUnlocked_IAP", &PlayerData::allLevelsUnlocked_IAP)
        .Field("tutorialFinished", &PlayerData::tutorialFinished)
        .Field("money", &PlayerData::money)
        .Field("gems", &PlayerData::gems)
        .Field("playerName", &PlayerData::playerName)
        .Field("userId", &PlayerData::userId)
        .Field("saveDate", &PlayerData::saveDate)
        .Field("RODOAccepted", &PlayerData::RODOAccepted)
        .Field("showNewTagOnKillingSpreeGameMode", &PlayerData::showNewTagOnKillingSpreeGameMode)
        .Field("showNewTagOnBombsGameMode", &PlayerData::showNewTagOnBombsGameMode)
        .Field("displayedAdsDiscounts", &PlayerData::displayedAdsDiscounts)
        .Field("totalPlayTime", &PlayerData::totalPlayTime)
        .Field("achievements", &PlayerData::achievements)
        .Field("cabinets", &PlayerData::cabinets)
        .Field("lootBoxesInInventory", &PlayerData::lootBoxesInInventory)
        .Field("lootBoxesOpenCounter", &PlayerData::lootBoxesOpenCounter)
        .Field("unlockedSkinsNames", &PlayerData::unlockedSkinsNames)
        .Field("unlockedSkinsIds", &PlayerData::unlockedSkinsIds)
        .Field("skippedSkinsIds", &PlayerData::skippedSkinsIds)
        .Field("equippedSkins", &PlayerData::equippedSkins)
        .Field("visitedBonusLevelIDs", &PlayerData::visitedBonusLevelIDs)
        .Field("coinsAdsWatched", &PlayerData::coinsAdsWatched)
        .Field("extraMoneySkipped", &PlayerData::extraMoneySkipped)
        .Field("currentMoneyMultiplier", &PlayerData::currentMoneyMultiplier);
}

void PlayerData::BringIntoRange() {
    // The list holds pointers, so the clamp writes to the members themselves: -5 becomes 0, and
    // 2,000,000,000 becomes 1,000,000,000.
    for (int* counter : {&displayedInterstitialAdsNumber, &completedGamesNumber, &gameRuns, &levelsCompleted,
                         &rateAppsShowed, &displayedAdsDiscounts, &coinsAdsWatched, &extraMoneySkipped}) {
        *counter = std::clamp(*counter, 0, HIGHEST_COUNT);
    }
    // The floor is 1 here, not 0: a loaded multiplier of 0 or less goes back to the value that a
    // new record starts with.
    currentMoneyMultiplier = std::clamp(currentMoneyMultiplier, 1, HIGHEST_MULTIPLIER);
    // The file holds these enumerations as numbers, so a chest can arrive with one that has no
    // enumerator, such as a type of 9. An empty name marks that case. The whole chest is dropped,
    // and the others keep their order.
    std::erase_if(lootBoxesInInventory.lootBoxes, [](const LootBoxInInventory& box) {
        return EnumName(box.state).empty() || EnumName(box.lootBoxType).empty();
    });
}

}  // namespace game
