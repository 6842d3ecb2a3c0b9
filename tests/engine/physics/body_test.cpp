/*
 * Checks rigid bodies over their whole life: impulses, changes of type, platforms, drawing between
 * steps, nested bones, hinges, effectors and bad input. A test builds objects from YAML, changes
 * them through their components, and lets Step carry the result back into the objects' positions.
 * Changes made between two steps have to reach the simulation by the next step or query, whichever
 * comes first, and several tests set a query between the two for that reason. Expected values
 * follow from a step of 0.02 s.
 */
#include "engine/physics/effectors.hpp"
#include "support/physics_test.hpp"

namespace engine {
namespace {

using test::IsNear;

using Bodies = test::PhysicsTest;

struct EarlyKick final : Component {
    void OnCreated() override {
        // The point is 3 to the right of the object, while the only collider is a disc centred 2
        // to the right. The lever is 1 only if the child's shape already counts towards the body.
        Object().Get<RigidBody>().AddForceAtPosition({0, 6}, Object().Position() + Vec2(3, 0), ForceMode::Impulse);
    }
};

TEST_F(Bodies, TakeAnImpulseWithTheirWholeShapeBeforeTheirOwnHooksHaveRun) {
    Register<EarlyKick>();
    auto& body =
        Spawn(R"({EarlyKick: {}, RigidBody: {mass: 3}, children: [{at: [2, 0], CircleCollider: {radius: 1}}]})")
            .Get<RigidBody>();
    // An impulse of 6 on a mass of 3 gives 2 units a second. This is the velocity of the centre of
    // mass; the object's origin moves differently, as the body also turns.
    EXPECT_THAT(body.Velocity(), IsNear(Vec2(0, 2), 1e-5F));
    // One unit from the centre of a disc whose inertia is 1.5.
    EXPECT_NEAR(body.AngularVelocity(), Degrees(4), 0.01);
}

TEST_F(Bodies, ComeAndGoAndChangeAtRunTime) {
    Spawn("{at: [0, -3], BoxCollider: {size: [9, 1]}}");
    SceneObject& crate = Spawn("children: [{BoxCollider: {}}]");
    Step(5);
    // Until now the collider had no body and stayed where it was, so the fall starts here and
    // lasts 10 steps, or 0.2 s.
    auto& body = crate.Add<RigidBody>();
    Step(10);
    const Vec2 position = crate.Position();
    const Vec2 velocity = body.Velocity();
    EXPECT_NEAR(velocity.y, Gravity().y * 0.2, 1e-3);

    body.SetSimulated(false);
    Step(5);
    EXPECT_THAT(crate.Position(), IsNear(position, 0));
    EXPECT_THAT(OverlapCircle(position, 0.1F), testing::IsEmpty());

    body.SetSimulated(true);
    // A kinematic body feels no gravity but keeps the velocity it had before it was switched off,
    // so it glides for 5 steps, or 0.1 s.
    body.SetType(BodyType::Kinematic);
    Step(5);
    EXPECT_THAT(crate.Position(), IsNear(position + velocity * 0.1F, 1e-4F));

    body.SetType(BodyType::Dynamic);
    Step(100);
    EXPECT_NEAR(crate.Position().y, -2, 0.03);

    // The collider on the child outlives the body and must still be found by queries, now
    // belonging to none.
    body.Remove();
    Step();
    const auto hit = RayCast({}, {0, -1}, 9);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Parent(), &crate);
    EXPECT_EQ(hit->collider->Body(), nullptr);
}

TEST_F(Bodies, AMovedPlatformCarriesItsLoadAndThenStandsStill) {
    auto& platform = Spawn("{RigidBody: {type: Kinematic}, BoxCollider: {size: [4, 1]}}").Get<RigidBody>();
    const SceneObject& load = Spawn("{at: [0, 1.02], RigidBody: {}, BoxCollider: {}}");
    for (int step = 1; step <= 100; ++step) {
        // Each target is 0.02 further, a speed of one unit a second, and friction has to bring the
        // load along. With no new target after the hundredth step, the platform must stop and not
        // coast on.
        platform.MovePosition({static_cast<float>(step) * 0.02F, 0});
        Step();
    }
    Step(50);
    EXPECT_THAT(platform.Object().Position(), IsNear(Vec2(2, 0), 1e-4F));
    EXPECT_NEAR(load.Position().x, 2, 0.1);

    // A single step has to cover 32 units, which is 1600 units a second, without falling short.
    platform.MovePosition({-30, 0});
    Step();
    EXPECT_THAT(platform.Object().Position(), IsNear(Vec2(-30, 0), 1e-4F));
}

TEST_F(Bodies, AreDrawnEvenlyBetweenStepsButNotAlongATeleport) {
    SceneObject& ball = Shoot({}, {1, 0}).Object();
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = ball.DrawnPose().Position().x;
        RunFrames();
        // Frames and steps need not coincide, so the drawn pose has to advance by the time of the
        // frame and not by whole steps of 0.7 units.
        EXPECT_NEAR(ball.DrawnPose().Position().x - before, BALL_SPEED * FRAME, 1e-3);
    }
    ball.SetPosition({0, 20});
    // The frame is too short to bring a step, so the drawn pose must jump by itself and show no
    // blend of the old place and the new.
    runtime->RunFrame(0.001);
    EXPECT_THAT(ball.DrawnPose().Position(), IsNear(Vec2(0, 20), 1e-4F));
}

TEST_F(Bodies, NestedBonesUnderAMirrorMoveAsTheMirrorImageAndKeepTheirLimits) {
    Provide("Arm", R"(
layer: Ragdoll
RigidBody: {type: Kinematic}
children:
  - name: Upper
    at: [1, 0]
    RigidBody: {angularDrag: 3}
    BoxCollider: {size: [1, 0.2], offset: [0.5, 0]}
    HingeJoint: {connectedBody: .., limits: [-20, 60]}
    children:
      - name: Lower
        at: [1, 0]
        RigidBody: {angularDrag: 3}
        BoxCollider: {size: [1, 0.2], offset: [0.5, 0]}
        HingeJoint: {connectedBody: .., limits: [-35, 5]}
)");
    const SceneObject& plain = *Spawn("from: Arm").FindChild("Upper/Lower");
    const SceneObject& mirrored = *Spawn("{from: Arm, mirrored: true}").FindChild("Upper/Lower");
    const SceneObject& spinner = *Spawn(R"(
{at: [8, 0], angle: 30, scale: [2, 1], children: [{name: Spinner, mirrored: true, BoxCollider: {size: [1, 0.2]},
 RigidBody: {gravityScale: 0, angularVelocity: 90, velocity: [0, 1]}}]})")
                                      .FindChild("Spinner");
    Step(200);
    // Both hinges sag to their lower limits: the upper bone to -20 degrees, and the lower one,
    // which starts at its end, to -20 - 35 = -55.
    EXPECT_THAT(plain.Position(), IsNear(Vec2(1, 0) + Direction(-20), 0.05F));
    EXPECT_NEAR(plain.Angle(), -55, 5);
    EXPECT_THAT(mirrored.Position(), IsNear(plain.Position() * Vec2(-1, 1), 0.01F));
    EXPECT_NEAR(mirrored.LocalAngle(), plain.LocalAngle(), 0.5);

    // The pose that a body hands its object is the one its parents and its own place give.
    for (const SceneObject* bone : {&plain, &mirrored, &spinner}) {
        // The copy gets only the parent and the local values, so its world pose comes from the
        // hierarchy alone. A difference would mean that physics wrote a local pose that does not
        // match the world pose, most easily under the mirrored and unevenly scaled parents.
        SceneObject& copy = CreateObject("Copy");
        copy.SetParent(bone->Parent(), Keep::LocalPose);
        copy.SetLocalPosition(bone->LocalPosition());
        copy.SetLocalAngle(bone->LocalAngle());
        copy.SetMirrored(bone->IsMirrored());
        EXPECT_THAT(bone->Position(), IsNear(copy.Position(), 1e-4F));
        EXPECT_NEAR(bone->Angle(), copy.Angle(), 1e-3);
        EXPECT_EQ(bone->WorldPose().Scale(), copy.WorldPose().Scale());
        EXPECT_THAT(bone->Right(), IsNear(copy.Right(), 1e-5F));
    }
}

TEST_F(Bodies, HingesTurnByMotorBreakAndNoticeTheirBodyGone) {
    Spawn(R"(children:
  - {name: Mill, at: [9, 0], RigidBody: {}, BoxCollider: {}, HingeJoint: {}}
  - {name: Drone, RigidBody: {type: Kinematic}}
  - {name: Link, at: [0, -1], RigidBody: {}, HingeJoint: {connectedBody: Drone, anchor: [0, 1]}}
  - {name: Anvil, at: [-9, 0], RigidBody: {mass: 50}, HingeJoint: {breakForce: 100}})");
    auto& mill = Named("Mill").Get<HingeJoint>();
    auto& link = Named("Link").Get<HingeJoint>();
    mill.SetMotorSpeed(90);
    Step(50);
    // 50 steps are one second, at 90 degrees a second.
    EXPECT_NEAR(mill.Object().Angle(), 90, 1);
    EXPECT_THAT(mill.WorldAnchor(), IsNear(Vec2(9, 0), 0.01F));
    EXPECT_THAT(link.WorldAnchor(), IsNear(Vec2(), 0.01F));
    // The weight of 50 units of mass exceeds the break force, and a hinge that breaks takes itself
    // off its object.
    EXPECT_EQ(Named("Anvil").Find<HingeJoint>(), nullptr);

    Named("Drone").Destroy();
    Step(50);
    // The mill never had a connected body and hangs on the world, which does not count as a loss.
    EXPECT_TRUE(link.HasLostBody());
    EXPECT_FALSE(mill.HasLostBody());
    EXPECT_LT(link.WorldAnchor().y, -4);
}

TEST_F(Bodies, KeepUpWithChangesThatAQueryHasAlreadySynced) {
    // A swing that comes into play, and a sensor carried by a falling crate, each looked at by a query before the step.
    SceneObject& swing = Spawn(R"({at: [6, 0], active: false, RigidBody: {}, CircleCollider: {radius: 0.3},
        HingeJoint: {anchor: [-2, 0]}})");
    SceneObject& crate = Spawn(R"({at: [-6, 0], RigidBody: {}, BoxCollider: {},
        children: [{name: Lamp, at: [0, 1], RigidBody: {type: Kinematic}, BoxCollider: {size: [0.2, 0.2]}}]})");
    Step(10);
    swing.SetActive(true);
    // The ray brings the new body into the simulation before the step does, and the hinge must not
    // be forgotten on the way.
    EXPECT_FALSE(RayCast({6, 5}, {0, -1}, 10) == std::nullopt);
    Step(50);
    // The anchor is 2 to the left of the swing, so it circles (4, 0) at that distance.
    EXPECT_NEAR(Distance(swing.Position(), {4, 0}), 2, 0.05);

    const Vec2 lamp = crate.FindChild("Lamp")->Position();
    EXPECT_LT(lamp.y, 0);
    // The lamp is a kinematic body of its own that moves only because its parent falls. The ray
    // must find it where the object now is.
    const auto hit = RayCast(lamp + Vec2(0, 1), {0, -1}, 1.5F);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Object(), crate.FindChild("Lamp"));
}

TEST_F(Bodies, EffectorsPushEachBodyInTheirAreaOnce) {
    Spawn("{PointEffector: {forceMagnitude: -100}, CircleCollider: {radius: 4, isTrigger: true}}");
    Spawn("{at: [20, 0], angle: 90, AreaEffector: {forceMagnitude: 50}, BoxCollider: {size: 4, isTrigger: true}}");
    Provide("Float", "{RigidBody: {gravityScale: 0}, BoxCollider: {}, children: [{CircleCollider: {}}]}");
    // The force acts for one step on a mass of 1: 100 * 0.02 = 2 and 50 * 0.02 = 1. Each body has
    // two colliders, so pushing once per collider would double these. The third body is outside
    // both areas.
    const std::pair<Vec2, Vec2> cases[] = {{{0, 3}, {0, -2}}, {{20, 1}, {-1, 0}}, {{10, 0}, {0, 0}}};
    for (const auto& [position, velocity] : cases) {
        const auto& body = Instantiate("Float", {.position = position}).Get<RigidBody>();
        Step();
        EXPECT_THAT(body.Velocity(), IsNear(velocity, 1e-4F));
    }
}

TEST_F(Bodies, BrokenTemplatesAreRefusedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"BoxCollider: {size: [2, 0]}", "no area"},
        {"CircleCollider: {radius: 0}", "no area"},
        {"CapsuleCollider: {size: [-1, 2]}", "no area"},
        {"PolygonCollider: {points: [[0, 0], [1, 1], [2, 2]]}", "encloses nothing"},
        {"PolygonCollider: {points: [[0, 0], [3, 2], [3, 0], [0, 1]]}", "crosses itself"},
        {"BoxCollider: {material: {friction: -1}}", "friction"},
        {"RigidBody: {mass: 0}", "mass"},
        {"HingeJoint: {}", "RigidBody"},
        {"HingeJoint: {limits: [9, -9]}\nRigidBody: {}", "limit"},
    };
    for (const auto& [yaml, problem] : cases) {
        EXPECT_THAT(
            [&] { Spawn(std::string("name: Broken\n") + yaml); },
            testing::ThrowsMessage<DataError>(AllOf(testing::HasSubstr(".yaml:2"), testing::HasSubstr(problem))))
            << yaml;
    }
}

TEST_F(Bodies, SurviveValuesThatWouldAbortBox2D) {
    Spawn("{at: [0, -1], BoxCollider: {size: [9, 1]}}");
    // Zero, tiny, negative, huge, infinite and not a number: mostly the test passes by getting to
    // its end.
    for (const float value : {0.0F, 1e-7F, -1.0F, 9e4F, 9e7F, 1e30F, INFINITY, NAN}) {
        SceneObject& object = Spawn(R"({RigidBody: {}, BoxCollider: {offset: [5, 0]}, HingeJoint: {}, children: [
            {name: Limb, RigidBody: {}, CapsuleCollider: {}, HingeJoint: {connectedBody: ..}},
            {CircleCollider: {isTrigger: true}}, {name: Fin, PolygonCollider: {points: [[0, 0], [1, 0], [0, 1]]}}]})");
        auto& body = object.Get<RigidBody>();
        // The calls build on each other, as the object is not reset between them: a later one
        // meets whatever state the earlier ones left.
        const std::function<void()> abuses[] = {
            [&] { body.SetMass(value); },
            [&] {
                body.SetVelocity({value, 0});
            },
            [&] {
                body.AddForceAtPosition({value, 0}, {0, value}, ForceMode::Impulse);
            },
            [&] {
                body.MovePosition({value, 0});
            },
            [&] { object.Get<HingeJoint>().SetLimits(value, 0); },
            [&] {
                object.Get<BoxCollider>().SetSize({value, 1});
            },
            [&] {
                Named("Fin").Get<PolygonCollider>().SetPath({{0, 0}, {value, 0}, {0, value}});
            },
            [&] {
                object.SetLocalScale({value, 1});
            },
            [&] { object.SetLocalScale(value); },
            [&] {
                object.SetPositionAndAngle({value, 0}, value);
            },
        };
        for (const auto& abuse : abuses) {
            abuse();
            Step(2);
            // Queries get the same value as origin, direction, radius and length, against a world
            // that has just been disturbed.
            RayCast({}, {value, 0}, value);
            CircleCast({value, 0}, value, {1, 0}, 1);
            OverlapCircle({}, value);
        }
        // The next round looks up its limbs by name, so the old ones have to be gone by then.
        object.Destroy();
        Step();
    }
    EXPECT_TRUE(log.TakeError("out of range"));
}

}  // namespace
}  // namespace engine
