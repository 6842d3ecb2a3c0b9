/*
 * Links poles into a chain, casts along each live link in every physics step and shocks what the
 * cast hits. The wall collects its poles when it is created and gives each an index. A pole owns
 * the link to the next one, so its own state decides whether that link is live. Poles can switch
 * themselves on a timer, and one that a walker moves has the wall aim it and redraw both its
 * links.
 */
#include "game/props/electric_wall.hpp"

#include "engine/physics/queries.hpp"
#include "game/play/ball.hpp"
#include "game/props/guideway.hpp"
#include "game/props/laser_effector.hpp"

namespace game {
namespace {

constexpr float MAX_TIME_OFFSET = 1000;
constexpr float QUARTER_TURN = 90;

}  // namespace

void ElectricWallSegment::Describe(Schema<ElectricWallSegment>& schema) {
    using Self = ElectricWallSegment;
    schema.Field("startDisabled", &Self::startDisabled)
        .Field("changeActiveState", &Self::changeActiveState)
        .Field("startWait", &Self::startWait)
        .Field("activeTime", &Self::activeTime)
        .Field("inactiveTime", &Self::inactiveTime)
        .Field("segmentRenderer", &Self::segmentRenderer)
        .Field("electricity", &Self::electricity)
        .Field("sparkParticles", &Self::sparkParticles)
        .Field("electricityGfxOffset", &Self::electricityGfxOffset)
        .Field("activeSprite", &Self::activeSprite)
        .Field("disabledSprite", &Self::disabledSprite)
        .Operation("SetElectricityActive", &Self::SetElectricityActive);
}

void ElectricWallSegment::JoinWall(ElectricWall& owner, int index, bool endsOpenPath) {
    wall = owner;
    segmentIndex = index;
    isLastOnOpenPath = endsOpenPath;
    // An open chain of 4 poles has 3 links, so the last pole's link stays hidden;
    // SetElectricityActive leaves it alone too.
    if (isLastOnOpenPath) electricity->Object().SetActive(false);
    if (auto* walker = Object().Find<GuidewayWalker>()) {
        walker->WalkerMoved.Subscribe(this, [this] { requestUpdateTransform = true; });
    }
}

void ElectricWallSegment::OnFirstFrame() {
    electricity->OwnMaterial().SetFloat(Material::TIME_OFFSET, CosmeticRandom().Range(0.0F, MAX_TIME_OFFSET));
    SetElectricityActive(!startDisabled);
    // Read after the switch above, since StateTime depends on isActive. A pole that starts
    // disabled with an inactiveTime of 1 and a startWait of 0.5 first comes on after 1.5 seconds.
    timer = StateTime() + startWait;
}

void ElectricWallSegment::OnFrame() {
    if (requestUpdateTransform && wall) wall->AimPole(segmentIndex);
    if (!changeActiveState) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    SetElectricityActive(!isActive);
    // Again after the switch, to get the length of the state just entered.
    timer = StateTime();
}

void ElectricWallSegment::SetElectricityActive(bool on) {
    isActive = on;
    if (sparkParticles) on ? sparkParticles->Play() : sparkParticles->Stop();
    if (isLastOnOpenPath) return;
    electricity->Object().SetActive(on);
    segmentRenderer->sprite = on ? activeSprite : disabledSprite;
}

void ElectricWallSegment::DrawLinkTo(Vec2 end) const {
    const Vec2 start = Object().Position();
    // Poles at (0, 0) and (4, 0) with an offset of 0.5 give a link 4.5 wide, placed at (2, 0).
    const float width = Distance(start, end) + electricityGfxOffset;
    electricity->SetSize({width, electricity->Size().y});
    electricity->Object().SetPositionAndAngle((start + end) / 2.0F, AngleOf(end - start));
    electricity->OwnMaterial().SetFloat(Material::SCALE, width);
}

void ElectricWall::Describe(Schema<ElectricWall>& schema) {
    using Self = ElectricWall;
    schema.Field("closed", &Self::closed)
        .Field("killMask", &Self::killMask)
        .Field("killAreaSize", &Self::killAreaSize)
        .Field("bulletHitParticles", &Self::bulletHitParticles)
        .Operation("SetElectricityActive", &Self::SetElectricityActive);
}

void ElectricWall::OnCreated() {
    for (ElectricWallSegment* pole : Object().FindAllInChildren<ElectricWallSegment>()) segments.emplace_back(*pole);
    // A loop of its own, because AimPole looks at both neighbours and needs the full list to wrap
    // round.
    for (int i = 0; i < PoleCount(); ++i) {
        Pole(i)->JoinWall(*this, i, !closed && i == PoleCount() - 1);
        AimPole(i);
    }
}

ElectricWallSegment* ElectricWall::Pole(int index) const {
    // With 4 poles, -1 gives 3 and 4 gives 0. A wall without poles must not get here, as the
    // remainder by zero is undefined.
    const Ref<ElectricWallSegment>& pole = segments[(index + PoleCount()) % PoleCount()];
    return pole ? &*pole : nullptr;
}

void ElectricWall::SetElectricityActive(bool on) const {
    for (const Ref<ElectricWallSegment>& pole : segments) {
        if (pole) pole->SetElectricityActive(on);
    }
}

void ElectricWall::AimPole(int index) const {
    const ElectricWallSegment* previous = Pole(index - 1);
    const ElectricWallSegment* pole = Pole(index);
    const ElectricWallSegment* next = Pole(index + 1);
    if (!previous || !pole || !next) return;

    const Vec2 position = pole->Object().Position();
    // Unit vectors make a near neighbour count as much as a far one. Neighbours to the right and
    // straight above add up to (1, 1), which lies at 45 degrees, so the pole is set to -45.
    const Vec2 between =
        Normalized(next->Object().Position() - position) + Normalized(previous->Object().Position() - position);
    pole->Object().SetAngle(AngleOf(between) - QUARTER_TURN);
    pole->DrawLinkTo(next->Object().Position());
    previous->DrawLinkTo(position);
}

void ElectricWall::OnPhysicsStep() {
    for (int i = 0; i < PoleCount(); ++i) {
        const ElectricWallSegment* pole = Pole(i);
        const ElectricWallSegment* next = Pole(i + 1);
        if (!pole || !next || !pole->IsActive()) continue;
        const Vec2 start = pole->Object().Position();
        const Vec2 link = next->Object().Position() - start;
        // One hit for each link and step, so a second victim on the same link has to wait for a
        // later step.
        if (const auto hit = CircleCast(start, killAreaSize, link, Length(link), killMask))
            Shock(hit->collider->Object());
    }
}

void ElectricWall::Shock(SceneObject& victim) const {
    if (auto* ball = victim.Find<BallBehaviour>()) {
        if (!bulletHitParticles.empty()) {
            const auto& sparks = CosmeticRandom().Pick(bulletHitParticles).Instantiate({.position = victim.Position()});
            sparks.Object().DestroyAfter(sparks.duration);
        }
        ball->DestroyBall();
    } else if (const auto* effector = victim.FindInParents<LaserEffector>()) {
        effector->OnLaserEnter(false);
    }
}

}  // namespace game
