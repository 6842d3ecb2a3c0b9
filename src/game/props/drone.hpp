#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/prelude.hpp"

namespace game {

/// A drone: it keeps its velocity until something hits it hard enough to pop it.
class BalloonBehaviour final : public Component {
public:
    static void Describe(Schema<BalloonBehaviour>& schema);

    void SetVelocityX(float value) { balloonVelocity.x = value; }
    void SetVelocityY(float value) { balloonVelocity.y = value; }
    void Pop();

private:
    void OnCreated() override { physicalBody = Object().Get<RigidBody>(); }
    void OnFirstFrame() override;
    void OnPhysicsStep() override { physicalBody->SetVelocity(balloonVelocity); }
    void OnContactBegin(const Contact& contact) override;

    Vec2 balloonVelocity{0, 1};
    float balloonDestroyVelocityThreshold = 2;
    Template<> destroyObjectParticles;
    Ref<AudioSource> droneHitSound;
    Ref<RigidBody> physicalBody;
};

}  // namespace game
