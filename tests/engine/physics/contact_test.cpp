/*
 * Checks which contact and trigger events reach which components, and what may be done from inside
 * the hooks. A Witness lists events as words such as "begin Floor" in the order it hears them,
 * keeps the contacts, and can run a reaction after writing an event down. A test lets bodies meet
 * during Step and compares the whole list, so a missing, doubled or misplaced event fails it as
 * much as a wrong one. The body tells its own components as well as those beside the collider.
 */
#include "support/physics_test.hpp"

namespace engine {
namespace {

using test::IsNear;
using test::Witness;
using testing::ElementsAre;
using testing::IsEmpty;

using Contacts = test::PhysicsTest;

/// Counts the contacts that begin, through a hook that only physics can reach.
class Tally final : public Component {
public:
    int begun = 0;

private:
    // Virtual dispatch reaches an override through the base class even though it is private here,
    // whereas code that looked for the hook on this type would not find it.
    void OnContactBegin(const Contact& /*contact*/) override { ++begun; }
};

TEST_F(Contacts, ReachBothSidesOnTheColliderAndOnItsBody) {
    SceneObject& cart = Spawn(R"(
Witness: {}
RigidBody: {type: Kinematic, velocity: [-1, 0]}
children: [{name: Bumper, at: [3, 0], Witness: {}, BoxCollider: {}}]
)");
    RigidBody& ball = Shoot({}, {1, 0});
    Step(10);

    EXPECT_THAT(WitnessOf(ball).heard, ElementsAre("begin Bumper", "end Bumper"));
    const Contact& seenByBall = WitnessOf(ball).contacts.at(0);
    // The normal points from the other side to the listener, and the relative velocity is the
    // other's minus the listener's own: -1 - 35 = -36 for the ball. The cart and the bumper get
    // both the other way round.
    EXPECT_THAT(seenByBall.normal, IsNear(Vec2(-1, 0), 1e-4F));
    EXPECT_THAT(seenByBall.relativeVelocity, IsNear(Vec2(-36, 0), 1e-3F));
    // The gap of 2.5 - 0.35 closes at 36 units a second, so after 0.06 s the bumper's face has
    // come to 2.44.
    EXPECT_THAT(seenByBall.point, IsNear(Vec2(2.44F, 0), 0.03F));
    for (const SceneObject* object : {&cart, &Named("Bumper")}) {
        const auto& witness = object->Get<Witness>();
        EXPECT_THAT(witness.heard, ElementsAre("begin Ball", "end Ball"));
        EXPECT_THAT(witness.contacts.at(0).normal, IsNear(Vec2(1, 0), 1e-4F));
        EXPECT_THAT(witness.contacts.at(0).relativeVelocity, IsNear(Vec2(36, 0), 1e-3F));
    }
}

TEST_F(Contacts, ReachHooksAddedWhileBodiesTouchAndHooksThatArePrivate) {
    // Nothing on the floor or the crates hears contacts at first, so physics does not follow theirs.
    Spawn("{name: Floor, at: [0, -1], BoxCollider: {size: [10, 1]}}");
    SceneObject& crate = Spawn("{name: Crate, RigidBody: {}, BoxCollider: {}}");
    SceneObject& other = Spawn("{at: [3, 0], RigidBody: {}, BoxCollider: {}}");
    Step(20);

    auto& witness = crate.Add<Witness>();
    auto& tally = other.Add<Tally>();
    Step(3);
    EXPECT_THAT(witness.heard, ElementsAre("begin Floor"));
    // The first of the 3 steps brings the begin, although the boxes had long been touching, and
    // the other two bring a stay each.
    EXPECT_EQ(witness.stays, 2);
    EXPECT_EQ(tally.begun, 1);
    Named("Floor").Destroy();
    Step(1);
    EXPECT_THAT(witness.heard, ElementsAre("begin Floor", "end Floor"));
}

TEST_F(Contacts, ThePiecesOfAConcavePolygonAreOneCollider) {
    Spawn("{name: Funnel, PolygonCollider: {points: [[-3, 3], [0, 0], [3, 3], [3, -1], [-3, -1]]}}");
    auto& stone = Spawn("{at: [0, 2], Witness: {}, RigidBody: {}, CircleCollider: {}}").Get<Witness>();
    Step(100);
    // A circle of radius 0.5 in a right-angled notch rests 0.5 * 1.414 = 0.71 above its tip,
    // touching both slopes and so more than one piece.
    EXPECT_THAT(stone.Object().Position(), IsNear(Vec2(0, 0.71F), 0.03F));
    EXPECT_THAT(stone.heard, ElementsAre("begin Funnel"));
    const int stays = stone.stays;
    Step(5);
    // One stay a step, however many pieces are touched.
    EXPECT_EQ(stone.stays, stays + 5);
}

TEST_F(Contacts, LayersPassThroughEachOtherButNotUnseenThroughTriggers) {
    Spawn(R"({name: Enemy, layer: Enemy, at: [3, 0], RigidBody: {gravityScale: 0}, BoxCollider: {},
              children: [{name: Target, BoxCollider: {isTrigger: true}}]})");
    RigidBody& ball = Shoot({}, {1, 0});
    Step(10);
    EXPECT_THAT(WitnessOf(ball).heard, ElementsAre("enter Target", "exit Target"));

    Named("Enemy").SetLayer(Layer::Default);
    // The ball has flown through to the far side, so it is sent back to the same enemy, which must
    // now stop it.
    ball.SetVelocity({-BALL_SPEED, 0});
    Step(10);
    EXPECT_GT(ball.Velocity().x, 0);
}

TEST_F(Contacts, ATriggerSeesKinematicVisitorsLeaveHoweverTheyGo) {
    auto& zone = Spawn("{Witness: {}, BoxCollider: {size: 4, isTrigger: true}}").Get<Witness>();
    // The wall stands inside the zone without a body, and the list shows that it is not reported
    // as a visitor.
    Spawn("{name: Wall, BoxCollider: {}}");
    const std::function<void(SceneObject&)> ways[] = {
        [](SceneObject& visitor) { visitor.Destroy(); },
        [](SceneObject& visitor) { visitor.SetActive(false); },
        [](SceneObject& visitor) {
            visitor.SetPosition({9, 0});
        },
        [](SceneObject& visitor) { visitor.Get<Collider>().Remove(); },
        [](SceneObject& visitor) { visitor.Get<Collider>().SetEnabled(false); },
        [](SceneObject& visitor) { visitor.Get<RigidBody>().SetSimulated(false); },
    };
    for (const auto& leave : ways) {
        SceneObject& visitor = Spawn("{name: Lift, RigidBody: {type: Kinematic}, CapsuleCollider: {}}");
        Step(3);
        leave(visitor);
        Step(3);
        // Emptying the list shows whether an earlier visitor, some of which still exist, is heard
        // once more in a later round.
        EXPECT_THAT(std::exchange(zone.heard, {}), ElementsAre("enter Lift", "exit Lift")) << &leave - ways;
    }
}

TEST_F(Contacts, AHookMayDestroyAndSpawn) {
    auto& crate = Spawn("{name: Crate, at: [2, 0], Witness: {}, BoxCollider: {size: [1, 4]}}").Get<Witness>();
    int hits = 0;
    crate.reaction = [&] {
        // The reaction runs for the end as well, which the crate's own destruction brings about.
        if (!crate.heard.back().starts_with("begin")) return;
        ++hits;
        crate.Object().Destroy();
        Spawn("{name: Splinter, at: [0, 9], RigidBody: {}, BoxCollider: {}}");
    };
    RigidBody& first = Shoot({0, 1}, {1, 0});
    RigidBody& second = Shoot({0, -1}, {1, 0});
    // Several steps in one frame: the crate is not freed between them.
    runtime->RunFrame(0.1);
    Step();
    EXPECT_EQ(hits, 1);
    EXPECT_THAT(WitnessOf(first).heard, ElementsAre("begin Crate", "end Crate"));
    EXPECT_THAT(WitnessOf(second).heard, IsEmpty());
    EXPECT_LT(Named("Splinter").Position().y, 9);
}

TEST_F(Contacts, AHookMayLoadASceneThatAKeptBodyLivesThrough) {
    Provide("Scenes/Next", "children: [{name: Floor, at: [-9, 0], BoxCollider: {size: [1, 9]}}]");
    Spawn("{name: Wall, at: [2, 0], BoxCollider: {}}");
    RigidBody& ball = Shoot({}, {1, 0});
    ball.Object().KeepAcrossScenes();
    WitnessOf(ball).reaction = [] {
        // The name is empty only before the first load, so hitting the new floor does not load the
        // scene again.
        if (SceneName().empty()) LoadScene("Next");
    };
    Step(25);
    EXPECT_EQ(SceneName(), "Next");
    // The wall goes with the old scene and the ball hears no end for it, but it keeps its velocity
    // and bounces back to the floor on the left.
    EXPECT_THAT(WitnessOf(ball).heard, ElementsAre("begin Wall", "begin Floor", "end Floor"));
}

}  // namespace
}  // namespace engine
