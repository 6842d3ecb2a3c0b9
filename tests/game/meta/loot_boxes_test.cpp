/*
 * Tests loot boxes on three levels: the validation and price tables as plain data, the inventory
 * with its slots, and the shelf in the menu, played by taps against a local web server. The shelf
 * asks that server for the time when it opens, so a test sets the answer first, then opens the
 * shelf and waits for the network. Chests and counters are stored in the preferences, which is how
 * they carry over a restart or are read straight from the file.
 */
#include "game/foundation/player_currency.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/loot_boxes/loot_box_shelf.hpp"
#include "game/meta/loot_boxes/loot_boxes_manager.hpp"
#include "support/game_test.hpp"
#include "support/web_server.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using test::WebServer;

struct LootBoxesTest : test::GameTest {
    // The address has to be set before a test starts the game. The server is a member, so it is
    // already running when the constructor body asks for its address.
    LootBoxesTest() { Set("servers.web=" + server.Url()); }

    // Needs a started game, as the shelf is hung under the Menu object. The page is served before
    // the shelf exists, because its request goes out on opening; the last call waits until the
    // answer has been dealt with.
    void OpenShelf(const WebServer::Page& answer = {R"({"server_time":"noon"})"}) {
        server.Serve("/UserRequests.php", answer);
        Do("wait 1");
        Instantiate("Prefabs/UI/LootBoxes/Shelf", {.parent = &Named("Menu")});
        RunFrames();
        RunUntilNetworkIsIdle();
    }
    static std::string Text(std::string_view object, std::string_view path) {
        return Named(object).FindChild(path)->Get<UiText>().Text();
    }
    // The defaults describe a box that passes: a price of 1 and one item whose share of 10000 is
    // 100 percent. Each test then spoils only what it is about.
    static LootBoxInfo Box(std::vector<LootBoxUnboxingRange> ranges, std::vector<ItemInfo> items = {{10000}}) {
        return {.moneyBuyPrice = 1, .itemsInfo = std::move(items), .unboxingRanges = std::move(ranges)};
    }

    WebServer server;
};

TEST_F(LootBoxesTest, BrokenBoxesAreRefused) {
    // The first box is left at its defaults, so its price is still -1. In the last one the ranges
    // 0 to 2 and 4 to 9 leave the count 3 without a range.
    const std::pair<LootBoxInfo, std::string> cases[] = {
        {{}, "COMMON moneyBuyPrice == -1"},
        {Box({}), "has no unboxing ranges"},
        {Box({{1, 2}}), "RANGE_1 must have min == 0"},
        {Box({{0, 2}, {3, 1}}), "RANGE_2 min > max"},
        {Box({{0, 2}, {4, 9}}), "RANGE_1 and RANGE_2 dont have overlap values"},
    };
    for (const auto& [box, error] : cases) {
        EXPECT_FALSE(LootBoxesLoader::IsValidationOK(box));
        EXPECT_TRUE(log.TakeError(error)) << error;
    }
    // Shares that add up to 9000 instead of 10000 are reported as 90%, but do not make the box
    // invalid.
    EXPECT_TRUE(LootBoxesLoader::IsValidationOK(Box({{0, 2}}, {{9000}})));
    EXPECT_TRUE(log.TakeError("more or less than 100% (90%)"));
}

TEST_F(LootBoxesTest, DrawsAndPricesFollowTheTables) {
    const LootBoxInfo box = Box({{0, 2, 200, 101}, {3, 8, 0, 50}, {9, 9, 120, 200}}, {{5000}, {3000}, {1000}});
    // The shares add up to limits of 5000, 8000 and 9000, each belonging to the item below it:
    // 5000 is still the first item and 5001 the second. The top draw of 10000 gives the last item.
    for (const auto& [draw, item] : {std::pair{0, 0}, {5000, 0}, {5001, 1}, {9000, 2}, {10000, 2}}) {
        EXPECT_EQ(box.GetRandomItemInLootBox(draw), &box.itemsInfo[item]) << draw;
    }
    // Just above the last limit lies the missing tenth of the shares, where no item is found and
    // the result is null.
    EXPECT_EQ(box.GetRandomItemInLootBox(9001), nullptr);

    // With 100 of 200 left, half of 101 is asked, cut down from 50.5 to 50. The range with no
    // waiting time costs nothing, and a count of 12, beyond the last range, takes that range's
    // time of 120 and price of 200.
    EXPECT_EQ(box.GetMoneyOpenPriceReducedByTime(0, 100), 50);
    EXPECT_EQ(box.GetMoneyOpenPriceReducedByTime(3, 0), 0);
    EXPECT_EQ(box.GetMoneyOpenPriceReducedByTime(12, 1), 200);
    EXPECT_EQ(box.GetTimeToOpenBox(12), 120);
}

TEST_F(LootBoxesTest, TheShelfHoldsThreeAndSkipsChestsThatFitNoSlot) {
    Start();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(LootBoxesManager::AddLootBoxToInventory(LootBoxType::EPIC));
    EXPECT_FALSE(LootBoxesManager::AddLootBoxToInventory(LootBoxType::EPIC));
    EXPECT_TRUE(LootBoxesManager::RemoveLootBoxFromInventory(2));
    EXPECT_EQ(LootBoxesManager::GetFreeSlotId(), 2);

    // Put straight into the inventory, since AddLootBoxToInventory picks the slot itself. Slot 7
    // is not on the shelf, and the second chest has a free slot but the type number 9; only the
    // chests in slots 0 and 1 may appear.
    LootBoxesManager::GetLootBoxesInInventory().push_back({.slotId = 7});
    LootBoxesManager::GetLootBoxesInInventory().push_back({.slotId = 2, .lootBoxType = LootBoxType{9}});
    OpenShelf();
    EXPECT_EQ(driver->Count("LootBoxController"), 2);
}

TEST_F(LootBoxesTest, AChestUnboxesWhileTheAppIsClosedAndOpensWithoutPaying) {
    Start();
    LootBoxesManager::AddLootBoxToInventory(LootBoxType::EPIC);
    OpenShelf();
    // The body is a single zero byte. It is built by count, because a string made from the literal
    // would end at that byte and be empty.
    EXPECT_THAT(server.Requests(), testing::ElementsAre(WebServer::Request{"POST", "/UserRequests.php?t=19",
                                                                           "application/json", std::string(1, '\0')}));
    Do("tap Chest; wait 1; tap StartButton; wait 1; tap Chest; wait 1");
    EXPECT_EQ(Text("WaitingButton", "Time/Label"), "59min");
    EXPECT_EQ(Text("WaitingButton", "Label"), "Open 295");

    Close();
    // About two seconds of the hour pass before closing, so some twelve are left when the shelf
    // opens again. The 15 seconds of waiting below then see the chest finish in front of the
    // player.
    SkipTime(3585s);
    Start();
    OpenShelf();
    Do("tap Chest; wait 15; tap OpenButton; wait 1.5");
    EXPECT_EQ(driver->Count("LootBoxDropItem"), 1);
    Do("tap Ok; wait 1");
    EXPECT_EQ(UserPreferences::Data().lootBoxesOpenCounter.GetOpeningsCounter(LootBoxType::EPIC), 1U);
    EXPECT_EQ(PlayerCurrency::Money(), 500);
}

TEST_F(LootBoxesTest, StartingAnUnboxAndOpeningAChestAreSavedAtOnce) {
    Start();
    LootBoxesManager::AddLootBoxToInventory(LootBoxType::COMMON);
    OpenShelf();
    Do("tap Chest; wait 1; tap StartButton; wait 0.5");
    // Read from the file with no pause or quit before it, so the tap itself must have caused the
    // save.
    EXPECT_EQ(UserPreferences::LoadFromFile().lootBoxesInInventory.lootBoxes.at(0).state,
              LootBoxInInventoryState::TimeUnboxing);

    SkipTime(48h);
    Do("wait 1; tap Chest; wait 1; tap OpenButton; wait 0.5");
    EXPECT_EQ(UserPreferences::LoadFromFile().lootBoxesOpenCounter.GetOpeningsCounter(LootBoxType::COMMON), 1U);
}

TEST_F(LootBoxesTest, WithoutAProperAnswerTheChestsAreLocked) {
    // A failed status with a usable body, a body that is not JSON, and an empty one: each has to
    // count as no answer.
    for (const WebServer::Page& answer : {WebServer::Page{R"({"server_time":"noon"})", 500}, {"<html>"}, {""}}) {
        Start();
        LootBoxesManager::AddLootBoxToInventory(LootBoxType::COMMON);
        OpenShelf(answer);
        EXPECT_EQ(Named("Offline").Get<UiRect>().AnchoredPosition(), Vec2(-193, 246));
        // The driver throws when it cannot press the named button, which here shows that the chest
        // is locked.
        EXPECT_ANY_THROW(Do("tap Chest"));
    }
}

}  // namespace
}  // namespace game
