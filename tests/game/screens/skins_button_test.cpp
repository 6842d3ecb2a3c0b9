/*
 * Plays the skins button through scripted taps and shots, and reads its label and position from
 * the live scene after each step. An unlock must raise the count, a tap must open the menu in
 * place of the level, and an aim must move the button away.
 */
#include "engine/ui/ui.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/skins_manager.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

struct SkinsButtonTest : test::GameTest {
    static float ButtonX() { return Named("Skins").Get<UiRect>().AnchoredPosition().x; }
    static std::string Count() { return Named("Skins").FindChild("Count")->Get<UiText>().Text(); }
};

TEST_F(SkinsButtonTest, ItCountsUnlocksOpensTheMenuAndMakesWayForTheFirstAim) {
    Start();
    UserPreferences::Data().tutorialFinished = true;
    Do("level Standard 9; wait 0.5");
    const std::size_t all = SkinsManager::instance()->skins.size();
    const std::size_t owned = UserPreferences::Data().unlockedSkinsIds.size();
    EXPECT_EQ(Count(), fmt::format("{}/{}", owned, all));
    SkinsManager::instance()->UnlockSkin(*SkinsManager::instance()->GetSkinData("Hair_skin070"), false);
    EXPECT_EQ(Count(), fmt::format("{}/{}", owned + 1, all));

    Do("tap Skins; wait 1");
    EXPECT_EQ(driver->Count("SkinsMenu"), 1);
    EXPECT_EQ(driver->Count("BallBehaviour"), 0);
    Do("back; wait 1");
    EXPECT_EQ(ButtonX(), 0) << "a press on the button itself leaves it in place";

    Do("shoot -9 0; wait 0.5");
    EXPECT_EQ(ButtonX(), 400);
    // A second shot shows that the shift is not added again: the button stays at 400.
    Do("shoot -9 0; wait 0.5");
    EXPECT_EQ(ButtonX(), 400);
}

}  // namespace
}  // namespace game
