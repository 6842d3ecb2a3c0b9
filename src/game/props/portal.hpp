#pragma once

#include "engine/audio/audio_source.hpp"
#include "game/prelude.hpp"

namespace game {

class BallBehaviour;

/// The flash of a portal that a ball goes into or comes out of.
class PortalVisuals final : public Component {
public:
    static void Describe(Schema<PortalVisuals>& schema);

    void Flash() const;

private:
    Template<> teleportParticles;
};

/// A trigger that moves a ball to its partner, with its velocity unchanged.
class PortalBehaviour final : public Component {
public:
    static void Describe(Schema<PortalBehaviour>& schema);

    /// Sends no ball on until this one has left.
    void OnTeleportThroughThisPortal(BallBehaviour& ball);

private:
    void OnCreated() override { portalVisuals = Object().Get<PortalVisuals>(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// A ball that ends inside never leaves, and must not shut the portal for good.
    bool IsWaiting() const { return waitForTeleport && teleportedBall; }

    /// Without one it is only an exit.
    Ref<PortalBehaviour> otherPortal;
    Ref<AudioSource> portalSound;

    Ref<PortalVisuals> portalVisuals;
    bool waitForTeleport = false;
    Ref<SceneObject> teleportedBall;
};

}  // namespace game
