/*
 * Gives physics tests a recording component, a ball without gravity and a way to advance the
 * engine step by step. A test places objects that carry a Witness, calls Step, and reads what the
 * Witness has heard.
 */
#pragma once

#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/queries.hpp"
#include "support/engine_test.hpp"

namespace test {

/// Notes what physics tells its object, as "begin Wall" and the like.
struct Witness final : engine::Component {
    void OnContactBegin(const engine::Contact& contact) override {
        // Stored before Note, so that a reaction already finds this contact in the list.
        contacts.push_back(contact);
        Note("begin", contact.other);
    }
    // Counted only, since a lasting contact would flood the list of what was heard.
    void OnContactStay(const engine::Contact&) override { ++stays; }
    void OnContactEnd(const engine::Contact& contact) override { Note("end", contact.other); }
    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }

    void Note(const std::string& what, const engine::Collider& other) {
        heard.push_back(what + " " + other.Object().Name());
        if (reaction) reaction();
    }

    std::vector<std::string> heard;
    std::vector<engine::Contact> contacts;
    int stays = 0;
    // Runs inside the physics callback, after the event has been noted, so a test can change the
    // scene at that very moment. It may stay empty.
    std::function<void()> reaction;
};

class PhysicsTest : public EngineTest {
protected:
    static constexpr float BALL_SPEED = 35;

    PhysicsTest() {
        // The template below names Witness, so the type must be registered before a ball is
        // instantiated.
        Register<Witness>();
        Provide("Ball", R"(
layer: Bullet
Witness: {}
RigidBody: {gravityScale: 0, continuous: true}
CircleCollider: {radius: 0.35, material: PhysicsMaterials/Ricochet}
)");
    }

    static engine::RigidBody& Shoot(engine::Vec2 from, engine::Vec2 direction) {
        auto& ball = engine::Instantiate("Ball", {.position = from}).Get<engine::RigidBody>();
        // The direction is not normalized: (1, 0) gives a speed of 35, (1, 1) about 49.5.
        ball.SetVelocity(direction * BALL_SPEED);
        return ball;
    }

    static Witness& WitnessOf(const engine::Component& component) { return component.Object().Get<Witness>(); }

    void Step(int count = 1) {
        // Each frame lasts one physics step, so the count of frames is the count of steps.
        for (int i = 0; i < count; ++i) runtime->RunFrame(engine::Time::PHYSICS_STEP);
    }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return engine::Distance(arg, expected) <= tolerance;
}

}  // namespace test
