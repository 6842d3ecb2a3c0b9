/*
 * Places props, cameras and HUD prefabs in an otherwise bare arena, lets simulated time pass and
 * reads the outcome back from the scene. Goals and triggers are driven by real kicks and throws,
 * while the camera, aim line and HUD are driven through their own calls or a raised game action.
 * Counters from CountOf are held by reference, so they show events that happen after they were
 * fetched. A Ref turns false once its object is destroyed, which is how the tests see that
 * something has gone.
 */
#include "engine/render/camera.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/play/goal_net.hpp"
#include "game/play/hud/killing_spree_ui.hpp"
#include "game/play/input_aimer.hpp"
#include "support/arena_test.hpp"

namespace game {
namespace {

using Goal = test::ArenaTest;
using LevelThings = test::ArenaTest;

TEST_F(Goal, CatchesEveryBallThatEntersItsMouthOnceAndFadesAway) {
    PlaceFloor();
    const int& goals = CountOf(GameActions::OnBallHitTarget);
    int shots = 0;
    for (const Vec2 from : {Vec2(-9, 0.4), Vec2(-9, 3), Vec2(-6, 5)}) {
        // The heights run from just above the floor to just under the bar, and each is tried with
        // a flat, a falling and a steep shot.
        for (const float height : {0.4F, 1.5F, 2.9F}) {
            // A goal vanishes after its catch, so each of the nine shots needs a new one.
            const Ref<SceneObject> goal = Place("{from: Prefabs/Props/Goal}");
            const auto ball = Kick(from, {-1.6F, height});
            ASSERT_TRUE(RunUntil([&] { return !goal; }, 3)) << from.y << " " << height;
            // The total has to match after every shot: a ball counted twice would put this one and
            // all later ones out.
            EXPECT_EQ(goals, ++shots);
            EXPECT_FALSE(ball);
        }
    }
}

TEST_F(Goal, TurnsAwayABallFromBehindOrAbove) {
    Place("{from: Prefabs/Props/Goal}");
    const int& goals = CountOf(GameActions::OnBallHitTarget);
    // The mouth faces left, so a ball from x = 6 meets the back of the net and one from y = 9
    // comes down on the top.
    for (const Vec2 from : {Vec2(6, 2), Vec2(1, 9)}) {
        const auto ball = Kick(from, {0.5F, 2});
        // At 35 units a second a ball flies 8.75 units in this time, more than the 5.5 and about 7
        // units to its target.
        RunFor(0.25);
        EXPECT_FALSE(ball->ScoredGoal());
    }
    EXPECT_EQ(goals, 0);
}

TEST_F(Goal, RocksAwayFromTheShotAndFinishesWithoutItsBall) {
    // A mirrored goal and one with a negative x scale both open to the right, so side flips the
    // kick and the expected lean together.
    for (const auto& [turn, side] :
         {std::pair{"angle: 0", 1.0F}, std::pair{"mirrored: true", -1.0F}, std::pair{"scale: [-1, 1]", -1.0F}}) {
        const Ref<SceneObject> goal = Place(fmt::format("{{from: Prefabs/Props/Goal, {}}}", turn));
        const auto ball = Kick({-6 * side, 2}, {0, 2});
        ASSERT_TRUE(RunUntil([&] { return ball->catched; }));
        // The ball goes while the goal is still busy with it; the goal has to rock and remove
        // itself without it.
        ball->DestroyBall();
        RunFor(0.25);
        // Up tips the way the ball was flying; multiplied by side, that is positive for either
        // facing.
        EXPECT_GT(goal->Up().x * side, 0.1) << turn;
        EXPECT_TRUE(RunUntil([&] { return !goal; }, 2));
    }
}

TEST_F(Goal, KeepsItsCelebrationOnTheScreen) {
    // The goal stands past the right and lower edges, so both coordinates are pulled back inside
    // them: 8.1 - 2.5 = 5.6 and -14.4 + 2 = -12.4.
    const Vec2 place = Place("{from: Prefabs/Props/Goal, at: [20, -30]}").Get<EffectsSpawner>().PositionInRange();
    EXPECT_NEAR(place.x, 8.1 - 2.5, 0.001);
    EXPECT_NEAR(place.y, -14.4 + 2, 0.001);
}

TEST_F(LevelThings, TerrainWearsTheWorldsLookAndIsSolidWhereItIsDrawn) {
    // World 4 is where the 4 in the expected sprite name Wall4 comes from.
    Place("{TestingGameController: {worldId: 4}}");
    const SceneObject& wall = Place("{from: Prefabs/Props/Wall, at: [2, 3], size: [5, 1], angle: 90}");
    const SceneObject& ground = Place("{from: Prefabs/Props/Ground, at: [-3, 2], size: [4, 1]}");
    for (const SceneObject* block : {&wall, &ground}) {
        const Rect drawn = block->FindInChildren<SpriteRenderer>()->Bounds();
        // Comparing both corners catches a wrong offset as well as a wrong size, also for the wall
        // that is turned by 90 degrees.
        EXPECT_LT(Distance(drawn.min, block->Get<Collider>().Bounds().min), 0.03);
        EXPECT_LT(Distance(drawn.max, block->Get<Collider>().Bounds().max), 0.03);
    }
    EXPECT_EQ(wall.FindInChildren<SpriteRenderer>()->sprite.Name(), "Wall4");
    // The ground's y is its top edge, not its middle, and its body reaches below -28.35 although
    // its size says 1.
    EXPECT_NEAR(ground.Get<Collider>().Bounds().max.y, 2, 0.02);
    EXPECT_LT(ground.Get<Collider>().Bounds().min.y, -18.9 * 1.5);
}

// The shake is only drawn: a touch during it aims where it would without, and the edge of the pitch stays put.
TEST_F(LevelThings, ABlastShakesTheDrawnViewAndLeavesTheCameraWhereItStands) {
    SceneObject& camera =
        Place("{at: [1, 2], Camera: {}, CameraShake: {shakeRange: 0.5, shakeTime: 0.4, shakeSpeed: 10}}");
    const Camera& view = camera.Get<Camera>();
    const Vec2 touched = view.ScreenToWorld({100, 200});
    // Projects the world's origin with the resting camera and takes it back through the drawn
    // view. The two cancel out when nothing shakes, so what remains is the shift on the screen.
    const auto drawnShift = [&] { return view.View(view.PixelSize()).Unapply(view.WorldToScreen({})); };

    GameActions::OnExplosionBoxDestroyed.Raise();
    RunFor(0.3);
    // The second blast comes 0.3 s into a shake of 0.4 s. At 0.5 s the first would be over, so a
    // shift seen then proves that the shake began anew; at 0.8 s the second is over too, its end
    // being at 0.7 s.
    GameActions::OnExplosionBoxDestroyed.Raise();
    RunFor(0.2);
    EXPECT_EQ(camera.Position(), Vec2(1, 2));
    EXPECT_EQ(view.ScreenToWorld({100, 200}), touched);
    EXPECT_GT(Length(drawnShift()), 0.001);
    EXPECT_LT(Length(drawnShift()), 0.7);
    RunFor(0.3);
    EXPECT_EQ(camera.DrawnPose().Position(), Vec2(1, 2));
    EXPECT_LT(Length(drawnShift()), 1e-5);
}

TEST_F(LevelThings, AOneTimeTriggerFiresForTheFirstBallAndNotForAGrenade) {
    // CallEvent counts from zero: 1 switches the lamp off, 2 lies past the end of the list and
    // must do nothing. Were it to count from one, the lamp would be destroyed and the reference
    // below would dangle.
    const SceneObject& trigger = Place(R"({BoxCollider: {isTrigger: true}, children: [{name: Lamp}],
        BulletTrigger: {OneTimeUse: true, OnTriggerActive: [CallEvent: 2, CallEvent: 1]},
        EventCaller: {Events: [[Lamp.Destroy], [Lamp.SetActive: false]]}})");
    SceneObject& lamp = *trigger.FindChild("Lamp");
    // Relights the lamp before time runs, so every call judges just the projectile sent right
    // before it.
    const auto staysLit = [&] {
        lamp.SetActive(true);
        RunFor(0.3);
        return lamp.IsActive();
    };
    Throw({-2, 0}, {20, 0});
    EXPECT_TRUE(staysLit());
    Kick({-2, 0}, {0, 0});
    EXPECT_FALSE(staysLit());
    // The trigger was spent on the first ball. The grenade before that had not used it up, or the
    // first ball would have left the lamp lit.
    Kick({-2, 0}, {0, 0});
    EXPECT_TRUE(staysLit());
}

TEST_F(LevelThings, ThePrismLineBouncesFiveTimesAtMost) {
    SceneObject& aimer = Place("{angle: 20, LineRenderer: {}, InputAimer: {prismMask: [Weapon]}}");
    // A reference, so the same name shows the new points after the second aiming call.
    const std::vector<Vec2>& points = aimer.Get<LineRenderer>().points;
    aimer.Get<InputAimer>().SetAimTargetPosition();
    ASSERT_EQ(points.size(), 2);
    EXPECT_NEAR(Length(points[1]), 30, 0.001);

    // The bars are 1 thick and centred on y = -2 and 2, which puts their inner faces at -1.5 and
    // 1.5.
    for (const int y : {-2, 2}) Place(fmt::format("{{layer: Weapon, at: [0, {}], BoxCollider: {{size: [40, 1]}}}}", y));
    aimer.Get<InputAimer>().SetAimTargetPosition();
    // The start, five bounces and the far end make seven points.
    ASSERT_EQ(points.size(), 7);
    EXPECT_NEAR(points[4].y, 1.5, 0.02);
    EXPECT_NEAR(points[5].y, -1.5, 0.02);
    // The line sets out downwards at -90 + 20 = -70 degrees. Each bounce flips the sign, so after
    // five, an odd number, it ends at 70.
    EXPECT_NEAR(AngleOf(points[6] - points[5]), 70, 0.01);
}

TEST_F(LevelThings, TheTimedModesHudCountsLivesKillsAndSeconds) {
    const auto& hud = Instantiate("Prefabs/UI/Hud/KillingSpreeHud").Get<KillingSpreeGameRoomUIController>();
    hud.lifes->SetHeartsCount(2);
    // The third heart is taken when none is left, and the count has to stay at 0.
    for (const int left : {1, 0, 0}) {
        hud.lifes->UseHeart();
        EXPECT_EQ(hud.lifes->LifesLeft(), left);
    }
    hud.enemiesKilled->SetTarget(5);
    hud.enemiesKilled->IncrementCurrentCount();
    EXPECT_EQ(hud.enemiesKilled->Object().FindInChildren<UiText>()->Text(), "1/5");

    hud.timer->SetTimer(4);
    hud.timer->StartTimer();
    RunFor(2.5);
    // 1.5 s are left of the 4, and the label shows the whole seconds, not the nearest.
    EXPECT_EQ(hud.timer->Object().FindInChildren<UiText>()->Text(), "1<size=40>s</size>");
    EXPECT_EQ(Named("Dial").Get<UiImage>().color, Color::Parse("#ffc933"));
    RunFor(2);
    // 4.5 s have passed, half a second more than was set, and the dial must stop at exactly empty.
    EXPECT_EQ(Named("Dial").Get<UiImage>().fillAmount, 0);
}

}  // namespace
}  // namespace game
