/*
 * Plays small levels through the driver, with presses, moves and releases in screen pixels, and
 * checks how the player aims, fires and looks. Play loads a level from a list of objects, Do runs
 * written commands, and StateOf reads the game's own report. What the aim line or the dots promise
 * is recorded before the release and then compared with the flight, since the aids change once the
 * shot is off. References into a level are fetched again after each Play.
 */
#include "engine/animation/skeleton_animation.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/meta/character_skin.hpp"
#include "game/meta/skins_manager.hpp"
#include "game/play/ball.hpp"
#include "game/play/grenade.hpp"
#include "support/level_test.hpp"

namespace game {
namespace {

class Player : public test::LevelTest {
protected:
    // The camera answers in its own screen coordinates; Flipped turns them into those that the
    // driver takes.
    Vec2 PixelOf(Vec2 worldPoint) { return driver->Flipped(Camera::Main()->WorldToScreen(worldPoint)); }
    // Looked up at every call instead of kept, since a test may load a second level with another
    // figure.
    static SkeletonAnimation& Figure() { return FindInScene<CharacterSkin>()->Object().Get<SkeletonAnimation>(); }
};

TEST_F(Player, TheBallGoesExactlyWhereTheLinePoints) {
    for (const bool mirrored : {false, true}) {
        // Four shots follow in each level, so the load passes a ball setting of its own.
        Play({fmt::format("{{from: Prefabs/Player, at: [0, -11], mirrored: {}}}", mirrored)}, "goldBullets=5");
        const auto& line = Named("AimLine").Get<LineRenderer>();
        for (const Vec2 target : {Vec2(7, -10.63), Vec2(-7, -10.6), Vec2(3, 4), Vec2(-0.5, 9)}) {
            // The press lands elsewhere than the target, so the line has to follow the finger's
            // move and not just its first touch.
            driver->Press(PixelOf({0, 0}));
            driver->MoveTo(PixelOf(target));
            ASSERT_TRUE(line.IsEnabled());
            EXPECT_EQ(Figure().AnimationName(), "gameroom_leg_swing");
            const Vec2 start = line.points.at(0);
            const Vec2 direction = Normalized(line.points.at(1) - start);
            // With a unit direction the cross product is the target's distance from the line in
            // world units, so the line may miss by 0.002 at most.
            EXPECT_NEAR(Cross(direction, target - start), 0, 0.002);

            driver->Release(PixelOf(target));
            EXPECT_FALSE(line.IsEnabled());
            Do("wait 0.3");
            // Earlier balls may still be in flight, and the newest is the last one found. The
            // start is the line's own first point, saved before the release.
            const Vec2 flown = FindAllInScene<BallBehaviour>().back()->Object().Position() - start;
            EXPECT_NEAR(Cross(direction, flown), 0, 0.001);
            // The cross product would also accept a ball flying backwards along the line. In 0.3 s
            // at 35 units a second it covers 10.5 units, so 9 leaves room for a late start.
            EXPECT_GT(Dot(direction, flown), 9);
        }
    }
}

TEST_F(Player, AReleaseOnTheBallItselfFiresNothing) {
    Play({"{from: Prefabs/Player, at: [-5, -11]}"});
    // The ball waits 0.95 to the right of the player's place and 0.37 above it. A release there
    // gives no direction, so the ball must be kept.
    Do("shoot -4.05 -10.63");
    EXPECT_EQ(StateOf("ballsLeft"), 4);
    EXPECT_EQ(FindInScene<BallBehaviour>(), nullptr);
}

TEST_F(Player, StandsDownWhenTheLevelIsDecidedWhileHeAims) {
    Play({"{from: Prefabs/Player, at: [-5, -11]}", "{from: Prefabs/Enemies/Standard, at: [5, -11]}"});
    Do("shoot 5 -9");
    // The shot is still on its way to the only enemy when the new aim begins, so the level is
    // decided with the finger down.
    driver->Press(PixelOf({0, 0}));
    Do("wait 1");
    EXPECT_FALSE(Named("AimLine").Get<LineRenderer>().IsEnabled());
    EXPECT_THAT(Figure().AnimationName(), testing::StartsWith("gameroom_idle"));
    driver->Release(PixelOf({0, 0}));
    // One of the four balls went with the first shot; lifting the finger after the end must not
    // cost another.
    EXPECT_EQ(StateOf("ballsLeft"), 3);
}

TEST_F(Player, NoticesABallThatComesBackButNotOneThatLeavesThroughHim) {
    Play({"{from: Prefabs/Player, at: [-5, -11]}", "{from: Prefabs/Props/Wall, at: [7, -8], size: [1, 6]}"});
    const int& returns = CountOf(GameActions::OnBallReturnThroughPlayer);
    // The ball starts to his right and is sent left, so it passes through him on its way out.
    Do("shoot -8 -9; wait 1");
    EXPECT_EQ(returns, 0);
    // This one meets the wall's left face at about y = -10 and comes back through him at about
    // -9.4.
    Do("shoot 7 -10; wait 1");
    EXPECT_EQ(returns, 1);
}

TEST_F(Player, TheGrenadeFollowsTheDotsAndItsForceHasALimit) {
    Play({"{from: Prefabs/GrenadePlayer, at: [-5, -11]}"});
    driver->Press(PixelOf({0, -4}));
    Do("wait 0.5");
    // Half a second into the aim the figure is held still in its pose.
    EXPECT_EQ(Figure().timeScale, 0);
    std::vector<Vec2> dots;
    // The positions are copied, as the dots need not stay put once the grenade is thrown.
    for (const SceneObject* dot : Named("Arc").Children()) dots.push_back(dot->Position());
    ASSERT_EQ(dots.size(), 20);

    driver->Release(PixelOf({0, -4}));
    EXPECT_EQ(FindObjectNamed("HeldGrenade"), nullptr);
    std::vector<Vec2> flight;
    // Each position is stored before the frame runs, so index 60 is one second after the release.
    // The six frames beyond it give the last dot a piece of path on either side.
    for (int frame = 0; frame <= 66; ++frame, driver->RunFrames()) {
        flight.push_back(FindInScene<GrenadeBehaviour>()->Object().Position());
    }
    EXPECT_LT(Distance(flight.at(60), dots.back()), 0.25);
    // Every dot lies on the path that the grenade then flies.
    for (const Vec2 dot : dots) {
        float nearest = 99;
        for (std::size_t i = 1; i < flight.size(); ++i) {
            const Vec2 from = flight[i - 1];
            const Vec2 way = flight[i] - from;
            // How far along this piece of the path the dot's nearest point lies, from 0 to 1. The
            // lower bound on the divisor covers frames in which the grenade did not move, where
            // the piece has no length.
            const float along = Clamp01(Dot(dot - from, way) / std::max(Dot(way, way), 1e-6F));
            nearest = std::min(nearest, Distance(dot, from + way * along));
        }
        EXPECT_LT(nearest, 0.1) << dot.x << ", " << dot.y;
    }
    EXPECT_GT(std::ranges::count_if(Named("LastThrow").Children(), &SceneObject::IsActive), 10);
    EXPECT_THAT(Figure().AnimationName(), testing::StartsWith("gameroom_idle"));

    Do("shoot 30 40");
    // The target is about 50 units off, yet the speed stops at 21. It is read right after the
    // throw, before gravity can change it noticeably.
    EXPECT_NEAR(Length(FindAllInScene<GrenadeBehaviour>().back()->Object().Get<RigidBody>().Velocity()), 21, 0.01);
    // The marks of the previous throw are cleared by the new one.
    EXPECT_EQ(std::ranges::count_if(Named("LastThrow").Children(), &SceneObject::IsActive), 0);
}

TEST_F(Player, EveryKickAndThrowGivesOffAPuff) {
    for (const auto& [player, puff] : {std::pair{"Player", "KickDust"}, {"GrenadePlayer", "ThrowPoint"}}) {
        SCOPED_TRACE(player);
        Play({fmt::format("{{from: Prefabs/{}, at: [-5, -11]}}", player)}, "goldBullets=5");
        const auto& muzzle = Named(puff).Get<ParticleSystem>();
        for (int shot = 0; shot < 2; ++shot) {
            // On the second round this also shows that the first puff has ended within its second,
            // so the next one is a fresh burst.
            EXPECT_FALSE(muzzle.IsPlaying());
            Do("shoot 0 -4");
            EXPECT_GT(muzzle.ParticleCount(), 0);
            Do("wait 1");
        }
    }
}

TEST_F(Player, WearsWhatIsEquippedAndShowsALockedSkinBlack) {
    Play({"{from: Prefabs/Player, at: [-5, -11]}"});
    SkinsManager& skins = *SkinsManager::instance();
    const Skeleton& figure = Figure().GetSkeleton();
    for (const char* id : {"Body_skin003", "Facial_skin035", "Accessories_skin021", "Ball_skin052"}) {
        // The skin is unlocked first, since a locked one is drawn in black, as the end of the test
        // shows.
        skins.UnlockSkin(*skins.GetSkinData(id), false);
        skins.EquipSkin(*skins.GetSkinData(id));
    }
    EXPECT_EQ(figure.Skin(), "skin003");
    EXPECT_EQ(figure.AttachmentIn("beard"), "skin035/beard_035");
    // The facial skin changes the beard and leaves the eyes on skin001, even though the body now
    // wears skin003.
    EXPECT_EQ(figure.AttachmentIn("eyes"), "skin001/eyes_001");
    EXPECT_EQ(Named("WaitingBall").Get<SpriteRenderer>().sprite.Name(), "Basketball");
    Do("shoot 0 0");
    EXPECT_EQ(FindInScene<BallBehaviour>()->Object().Get<SpriteRenderer>().sprite.Name(), "Basketball");

    auto& skin = *FindInScene<CharacterSkin>();
    // Put on the figure directly, past the manager, and not unlocked: the empty beard slot shows
    // that the old facial skin was taken off.
    skin.EquipSkin(*skins.GetSkinData("Facial_skin031"));
    EXPECT_EQ(figure.AttachmentIn("beard"), "");
    EXPECT_EQ(figure.SlotColor("mustache"), Color::Black());
    skin.EquipCurrentSkinSet();
    // Going back to the equipped set must also clear the black tint, not just swap the
    // attachments.
    EXPECT_EQ(figure.SlotColor("mustache"), Color::White());
}

}  // namespace
}  // namespace game
