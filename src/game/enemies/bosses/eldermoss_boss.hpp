#pragma once

#include "engine/core/bezier_path.hpp"
#include "game/enemies/bosses/boss.hpp"

namespace game {

/// Holds a closed curve through `points`, which are in its object's space.
class PathCreator final : public Component {
public:
    static void Describe(Schema<PathCreator>& schema);

    BezierPath WorldPath() const;

private:
    std::vector<Vec2> points;
};

/// The aviator, who circles on his rocket until a ball shoots him down.
class EldermossBoss final : public Boss {
public:
    static void Describe(Schema<EldermossBoss>& schema);

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { Meet(other); }
    void OnContactBegin(const Contact& contact) override { Meet(contact.other); }

    void Meet(const Collider& other);

    float bossSpeed = 10;
    Ref<PathCreator> pathCreator;
    Ref<SceneObject> figure;
    Template<Ragdoll2D> remains;

    BezierPath path;
    float bossDistanceAtPath = 0;
    float pathLength = 0;
    Ref<RigidBody> rigidbody;
};

}  // namespace game
