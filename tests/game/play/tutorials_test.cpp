/*
 * Runs the tutorial grey-out and the pointing hand over a nearly empty menu and checks them by
 * tapping. A tap on something that is covered throws, which is how the tests tell reachable
 * buttons from blocked ones.
 */
#include "engine/ui/ui.hpp"
#include "game/play/tutorial_grey_out.hpp"
#include "game/play/tutorial_hand.hpp"
#include "support/empty_menu_test.hpp"

namespace game {
namespace {

using TutorialsTest = test::EmptyMenuTest;

TEST_F(TutorialsTest, TheGreyOutLiftsObjectsPutsThemBackAndEndsOnATap) {
    StartEmpty();
    Spawn(R"(
from: Prefabs/UI/Kit/Screen
children:
  - {from: Prefabs/UI/Kit/Button, name: Plain, position: [0, 600]}
  - {from: Prefabs/UI/Kit/Button, name: Stacked, position: [0, 300], Canvas: {sortingOrder: 3}}
  - {from: Prefabs/UI/Kit/Button, name: Doomed, position: [0, -300]}
)");
    auto& grey = Instantiate("Prefabs/Tutorials/GreyOut").Get<TutorialGreyOut>();
    grey.GreyoutExceptObjects({Named("Plain"), Named("Stacked")});
    // The second call comes while the first is still in force and replaces its list: Plain stays
    // lifted, Doomed joins it and Stacked goes back under.
    grey.GreyoutExceptObjects({Named("Doomed"), Named("Plain")});
    Do("wait 1; tap Plain; tap Doomed");
    EXPECT_THROW(Do("tap Stacked"), std::runtime_error);

    // A lifted object disappears before the end, and putting the others back must cope with the
    // gap.
    Named("Doomed").Destroy();
    // The tap on an empty spot ends the grey-out, after which all remaining buttons can be
    // reached.
    Do("wait 0.1; tap 10 500; wait 0.1; tap Stacked; tap Plain");
    // Plain came without a Canvas and must be left without one, while Stacked gets back its own
    // order of 3.
    EXPECT_FALSE(Named("Plain").Find<Canvas>());
    EXPECT_EQ(Named("Stacked").Get<Canvas>().SortingOrder(), 3);
}

TEST_F(TutorialsTest, TheHandComesAfterAPauseAndGoesOnATouch) {
    StartEmpty();
    Spawn("{from: Prefabs/UI/Kit/Screen, children: [{from: Prefabs/Tutorials/Hand}]}");
    const auto& finger = Named("Finger").Get<UiImage>();
    FindInScene<Tutorial::TutorialHand>()->ToggleTutorialHand(true);
    // Nothing may show after 5 s, and by 6 s the hand must be fully there.
    Do("wait 5");
    EXPECT_EQ(finger.Alpha(), 0);
    Do("wait 1");
    EXPECT_EQ(finger.Alpha(), 1);
    Do("tap 100 100; wait 1");
    EXPECT_EQ(finger.Alpha(), 0);
    // The touch only sends the hand away for a while: it returns without being toggled again.
    EXPECT_TRUE(RunUntil([&] { return finger.Alpha() == 1; }));
}

}  // namespace
}  // namespace game
