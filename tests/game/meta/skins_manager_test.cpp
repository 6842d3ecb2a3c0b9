/*
 * Tests which skins are owned and worn, across a restart and with outdated entries in the save
 * data, and checks the lottery's prices against the money the game gives out. The tests edit the
 * player data directly and restart, so that the skins manager has to rebuild its state from it.
 */
#include "game/meta/skins_manager.hpp"

#include "game/foundation/game_actions.hpp"
#include "game/foundation/user_preferences.hpp"
#include "support/empty_menu_test.hpp"

namespace game {
namespace {

class Skins : public test::EmptyMenuTest {
protected:
    Skins() { StartEmpty(); }

    static SkinsManager& Manager() { return *SkinsManager::instance(); }
    static SkinData& Skin(std::string_view id) { return *Manager().GetSkinData(id); }
};

TEST_F(Skins, WhatIsOwnedWornAndDeclinedOutlastsARestart) {
    int announced = 0;
    GameActions::OnSkinUnlocked.Subscribe(&CreateObject("Listener"), [&] { ++announced; });
    Manager().UnlockSkin(Skin("Hair_skin071"), false);
    // The second unlock must go unnoticed: the listener may count one announcement only.
    Manager().UnlockSkin(Skin("Hair_skin071"), false);
    EXPECT_EQ(announced, 1);

    PlayerData& data = UserPreferences::Data();
    // A bare name without its body part, which the restart must turn into ownership of
    // Ball_skin051. The ball worn on the next line is an id the catalogue lacks, so Ball_skin000
    // has to take its place.
    data.unlockedSkinsNames = {"skin051"};
    data.equippedSkins = {{SkinPartType::Ball, "withdrawn"}};
    EXPECT_TRUE(Manager().GetFirstStarsLockedSkin()->IsRewardFree());
    data.skippedSkinsIds = {"Hair_skin070"};
    Manager().EquipSkin(Skin("Hair_skin000"));
    Manager().EquipSkin(Skin("Hair_skin071"));
    // One entry for the ball and one for the hair: putting on the second hair replaces the first
    // instead of adding to it.
    EXPECT_EQ(data.equippedSkins.size(), 2);

    StartEmpty();
    EXPECT_TRUE(Manager().IsEquipped(Skin("Hair_skin071")));
    EXPECT_TRUE(Manager().IsEquipped(Skin("Ball_skin000")));
    EXPECT_TRUE(Skin("Hair_skin071").isUnlocked);
    EXPECT_TRUE(Skin("Ball_skin051").isUnlocked);
    EXPECT_FALSE(Skin("Hair_skin072").isUnlocked);
    // Hair_skin070 was declined above, so the search for the next star skin has to pass over it.
    EXPECT_EQ(Manager().GetFirstStarsLockedSkin()->id, "Ball_skin055");
}

TEST_F(Skins, TheFirstKitIsAffordableAndTheLevelsPayForEveryDraw) {
    constexpr int COINS_FROM_LEVELS = 132 * GameData::THREE_STARS_MONEY;
    const auto lottery = LoadAsset<SkinsLotteryPrices>("SkinResources/SkinsLotteryPrices");
    // Prices are looked up by the number of skins owned. Index 1 is the first draw, with only the
    // default skin in hand, and a new player's money must cover it.
    EXPECT_LE(lottery->GetPricesForType(SkinPartType::Body).at(1), PlayerData().money);

    int cost = 0;
    for (const auto& [type, skins] : Manager().GetSkinsSplitedByType()) {
        EXPECT_TRUE(Manager().currentSkinSet.contains(type)) << EnumName(type);
        // At their dearest, the draws come after the default and the star skins are owned.
        std::size_t owned = 1 + std::ranges::count(skins, SkinUnlockType::STARS, &SkinData::unlockType);
        for (const SkinData* skin : skins) {
            if (skin->isDefault || skin->unlockType != SkinUnlockType::DEFUALT) continue;
            // With a default and two star skins the first draw reads index 3 and the next index 4.
            // A price table that is too short throws here instead of passing unnoticed.
            cost += lottery->GetPricesForType(type).at(owned++);
        }
    }
    EXPECT_LE(cost, COINS_FROM_LEVELS);
}

}  // namespace
}  // namespace game
