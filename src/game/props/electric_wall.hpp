#pragma once

#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

class ElectricWall;

/// One pole of an electric wall, and the link from it to the next pole.
class ElectricWallSegment final : public Component {
public:
    static void Describe(Schema<ElectricWallSegment>& schema);

    void SetElectricityActive(bool on);
    bool IsActive() const { return isActive && !isLastOnOpenPath; }

    void JoinWall(ElectricWall& owner, int index, bool endsOpenPath);
    void DrawLinkTo(Vec2 end) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float StateTime() const { return isActive ? activeTime : inactiveTime; }

    bool startDisabled = false;
    /// Switches itself on and off.
    bool changeActiveState = false;
    float startWait = 0;
    float activeTime = 0;
    float inactiveTime = 0;
    Ref<SpriteRenderer> segmentRenderer;
    Ref<SpriteRenderer> electricity;
    Ref<ParticleSystem> sparkParticles;
    float electricityGfxOffset = 0;
    Sprite activeSprite;
    Sprite disabledSprite;

    Ref<ElectricWall> wall;
    int segmentIndex = 0;
    float timer = 0;
    bool isActive = false;
    bool isLastOnOpenPath = false;
    bool requestUpdateTransform = false;
};

/// A chain of the poles below it, whose live links destroy balls and shock whatever has a `LaserEffector`.
class ElectricWall final : public Component {
public:
    static void Describe(Schema<ElectricWall>& schema);

    /// Switches every pole.
    void SetElectricityActive(bool on) const;
    /// Turns a pole to face between its neighbours, and draws its two links again.
    void AimPole(int index) const;

private:
    void OnCreated() override;
    void OnPhysicsStep() override;

    int PoleCount() const { return static_cast<int>(segments.size()); }
    /// Counts round the ends. Null for a pole that has been destroyed.
    ElectricWallSegment* Pole(int index) const;
    void Shock(SceneObject& victim) const;

    /// The last pole links back to the first.
    bool closed = false;
    LayerMask killMask;
    /// Half the thickness of a link.
    float killAreaSize = 0;
    std::vector<Template<ParticleSystem>> bulletHitParticles;

    std::vector<Ref<ElectricWallSegment>> segments;
};

}  // namespace game
