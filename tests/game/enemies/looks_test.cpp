/*
 * Checks which sprites enemies wear while alive and after they fall, how wounds are marked on a
 * body, and how a sprite fades out. Objects are placed from inline descriptions, frames are run,
 * and then a sprite path, a count of renderers or an alpha value is read back. The skin tests
 * share one setter, placed before the test body runs, whose world number selects the kit.
 */
#include "enemy_test.hpp"
#include "game/enemies/wounds.hpp"

namespace test {
namespace {

using namespace game;
using testing::EndsWith;

class EnemyLooks : public EnemyTest {
protected:
    // The character needs a renderer on an object named Hair, because the search result is
    // dereferenced as it is. The reference returned belongs to the live sprite.
    static const std::string& HairOf(const SceneObject& character) {
        const auto parts = character.FindAllInChildren<SpriteRenderer>();
        const auto hair = std::ranges::find_if(parts, [](auto* part) { return part->Object().Name() == "Hair"; });
        return (*hair)->sprite.Path();
    }

    EnemiesSkinsSetter& setter = Place("{from: Prefabs/Enemies/Parts/Services}").Get<EnemiesSkinsSetter>();
};

TEST_F(EnemyLooks, EveryKitIsCompleteAndTheFallenStillWearIt) {
    // World 1 is the plain kit: its hair path ends in the bare name, with no @ suffix.
    for (const auto& [world, kit] :
         {std::pair{2, "@Street"}, {3, "@Beach"}, {4, "@Frozen"}, {5, "@Stadium"}, {1, "/Hair"}}) {
        setter.currentWorldId = world;
        SceneObject& room = Place(fmt::format("{{TestingGameController: {{worldId: {}}}}}", world));
        for (const std::string kind : {"Standard", "Goalkeeper", "Mascot", "Coach", "Armored", "Medic"}) {
            SCOPED_TRACE(fmt::format("{} in world {}", kind, world));
            const auto enemy = PlaceEnemy(kind);
            RunFrames();
            // The other three kinds are still placed and shot, but their hair is not compared with
            // the kit.
            const bool hairIsKit = kind == "Standard" || kind == "Goalkeeper" || kind == "Mascot";
            if (hairIsKit) {
                EXPECT_THAT(HairOf(*enemy), EndsWith(kit));
            }
            enemy->Get<NPCEntity>().OnLaserEnter();
            if (hairIsKit) {
                EXPECT_THAT(HairOf(ragdolls.back()->Object()), EndsWith(kit));
            }
            ragdolls.back()->Object().Destroy();
            RunFrames();
        }
        room.Destroy();
        RunFrames();
    }
}

TEST_F(EnemyLooks, AMissingAtlasOrSpriteIsLoggedAndChangesNothing) {
    const auto enemy = PlaceEnemy("Standard");
    setter.SetEnemiesSkins(3);
    // Copied rather than bound by reference, so that the last check compares with the earlier path
    // and not with the sprite's current one.
    const std::string beach = HairOf(*enemy);
    EXPECT_THAT(beach, EndsWith("@Beach"));

    setter.SetEnemiesSkins(6);
    EXPECT_TRUE(log.TakeError("atlas for world 6"));
    enemy->Get<EnemySkin>().SetSkin(*setter.EnemiesAtlases().GetEnemySkinAtlas(1, EnemyAtlasType::MascotGuy));
    EXPECT_TRUE(log.TakeError("has no sprite"));
    EXPECT_EQ(HairOf(*enemy), beach);
}

TEST_F(EnemyLooks, AWoundShowsOneMarkAndOnceHiddenStaysHidden) {
    auto& body = Place("{WoundsManager: {}, children: [{from: Prefabs/Enemies/Looks/Wound, at: [0, 1]}]}");
    auto& wounds = body.Get<WoundsManager>();
    const auto marks = [&] { return body.FindAllInChildren<SpriteRenderer>().size(); };
    wounds.SetReactionOnBullet(false);
    Shoot();
    EXPECT_EQ(marks(), 0);

    wounds.SetReactionOnBullet(true);
    for (int ball = 0; ball < 3; ++ball) Shoot();
    EXPECT_EQ(marks(), 1);
    EXPECT_TRUE(FindObjectNamed("Sweat"));

    wounds.DisableWounds();
    wounds.EnableWounds(true);
    EXPECT_EQ(marks(), 0);
}

TEST_F(EnemyLooks, AFadeCanLeaveItsSpritesInPlace) {
    const auto& sprite = Place(R"(
SpriteRenderer: {sprite: Sprites/Effects/Star}
SpriteDisapearer: {spritesToDissapear: [.], dissapearDelay: 1, dissapearTime: 1, DestroyAfterFade: false}
)")
                             .Get<SpriteRenderer>();
    RunFor(1.5);
    // After 1.5 seconds the delay of 1 is over and half of the fade has run, so alpha is near 0.5;
    // the tolerance covers frame steps.
    EXPECT_NEAR(sprite.color.a, 0.5, 0.03);
    RunFor(1);
    // This must stop the test on failure, since the next line reads through a reference into that
    // renderer.
    ASSERT_TRUE(FindInScene<SpriteRenderer>());
    EXPECT_EQ(sprite.color.a, 0);
}

}  // namespace
}  // namespace test
