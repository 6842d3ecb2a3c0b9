/*
 * Wires a switch to a distant block through event lists in the scene text, works the switch with
 * balls and falling bodies, and reads the outcome from whether the block turns a ball back. Wire
 * comes first in these tests, except in the one on zero values, which builds its own level. Hit
 * and GateStopsABall both run the simulation, for 0.2 and 0.1 seconds, and so use up part of a
 * timed switch's period.
 */
#include "game/foundation/game_actions.hpp"
#include "support/arena_test.hpp"

namespace game {
namespace {

/// A switch on the floor at the origin, wired to a block further up.
class Switches : public test::ArenaTest {
protected:
    void Wire(std::string_view kind, std::string_view keys, std::string_view block = "Block") {
        PlaceFloor();
        Place(fmt::format(R"(children:
          - {{from: Prefabs/Props/{}, color: Red, {}}}
          - {{from: Prefabs/Props/{}, name: Gate, color: Red, at: [6, 9], size: [1, 3]}})",
                          kind, keys, block));
        // Gives the new objects a few frames to start before a test hits them or takes references.
        RunFrames();
    }

    /// Down through the switch, and up through it again.
    static void Hit() {
        Kick({0, 3}, {0, 0});
        RunFor(0.2);
    }

    static bool GateStopsABall() {
        const auto ball = Kick({4, 9}, {6, 9});
        RunFor(0.1);
        // A ball sent to the right moves left only if it bounced off the gate.
        return ball->Body().Velocity().x < 0;
    }
};

TEST_F(Switches, AButtonFiresOnceHoweverManyBodiesTouchIt) {
    // The ghost block starts open, so a gate that stops balls proves that the press arrived.
    Wire("Button", "onPress: [Gate.spawnBlock]", "GhostBlock");
    const int& presses = CountOf(GameActions::OnButtonPropPressed);
    EXPECT_FALSE(GateStopsABall());
    Throw({0.3F, 3}, {0, -35});
    Hit();
    Hit();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(GateStopsABall());
}

TEST_F(Switches, ABreakingButtonIsPressedByAFallingBodyAndRaisesNothing) {
    Wire("BreakingButton", "onPress: [Gate.DespawnObject]");
    const int& presses = CountOf(GameActions::OnButtonPropPressed);
    EXPECT_TRUE(GateStopsABall());
    Place("{from: Prefabs/Props/Boulder, at: [0, 4]}");
    RunFor(1);
    EXPECT_FALSE(GateStopsABall());
    EXPECT_EQ(FindObjectNamed("Bulb"), nullptr);
    EXPECT_EQ(presses, 0);
}

TEST_F(Switches, ALeverSwitchesOncePerVisitIgnoresWeaponsAndReportsOnlyItsFirstThrow) {
    Wire("Lever", "onPress: [Gate.DespawnObject], onRelease: [Gate.spawnBlock]");
    const int& reports = CountOf(GameActions::OnLeverSwitched);
    // The body falls from 2 at 10 units a second, and so is through the lever well within the half
    // second.
    Place("{layer: Weapon, at: [0, 2], RigidBody: {type: Kinematic, velocity: [0, -10]}, CircleCollider: {}}");
    RunFor(0.5);
    EXPECT_EQ(reports, 0);

    // Hit touches the lever on the way down and up again. Two throws per visit would cancel out
    // and leave the gate as it was.
    for (const bool closed : {false, true, false}) {
        Hit();
        RunFor(0.3);
        EXPECT_EQ(GateStopsABall(), closed);
    }
    Kick({-4, 1.3F}, {0, 1.3F});
    RunFor(0.3);
    EXPECT_TRUE(GateStopsABall()) << "the handle counts too";
    EXPECT_EQ(reports, 1);
}

TEST_F(Switches, ATimedButtonIgnoresHitsWhileDownAndWorksAgainAfterwards) {
    Wire("TimedButton", "time: 1, onPress: [Gate.DespawnObject], onRelease: [Gate.spawnBlock]");
    const Vec2 up = Named("Cap").Position();
    for (int round = 0; round < 2; ++round) {
        Hit();
        RunFor(0.4);
        // This hit comes 0.6 seconds into the period of 1. If it restarted the time, the gate
        // would still be open at the check some 1.1 seconds after the first hit.
        Hit();
        EXPECT_FALSE(GateStopsABall());
        RunFor(0.2);
        EXPECT_TRUE(GateStopsABall());
        RunFor(0.3);
        EXPECT_LT(Distance(Named("Cap").Position(), up), 1e-4);
    }
}

TEST_F(Switches, ZeroTimesAndLengthsStayFinite) {
    // A division by one of these zeros could put NaN into an angle or a position, and NaN fails
    // the comparisons below. The lever is also wired to toggle itself while it is being thrown.
    Place(R"(children:
      - {from: Prefabs/Props/TimedButton, time: 0, TimedButton: {unpressAnimationTime: 0}}
      - {from: Prefabs/Props/Lever, at: [3, 0], Lever: {toggleTime: 0}, onPress: [Lever.ToggleLever]}
      - {from: Prefabs/Props/Pillar, at: [6, 0], moveTime: 0, inTime: 0, outTime: 0}
      - {from: Prefabs/Props/MovingPlatform, at: [0, 5], halfWay: 0}
      - {from: Prefabs/Props/Block, at: [0, 8], size: [0, 0]})");
    Named("TimedButton").Send("PressButton");
    Named("Lever").Send("ToggleLever");
    RunFrames(5);
    EXPECT_FLOAT_EQ(Named("Needle").Angle(), 80);
    EXPECT_FLOAT_EQ(Named("Handle").Angle(), -35);
    EXPECT_EQ(Named("Platform").Position(), Vec2(0, 5));
}

}  // namespace
}  // namespace game
