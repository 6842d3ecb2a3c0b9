/*
 * Emits, moves and draws particles. `BeginRound` starts a round, and `OnLateFrame` then advances
 * it through `Simulate`, which moves the living particles, emits new ones and removes the expired.
 * World-space particles take on the emitter's pose at birth, while local ones stay in its frame
 * until `Draw` applies it. `Play`, `Stop` and `Clear` act on the systems of the object and of its
 * descendants. An empty `lastPosition` marks a round that has not yet advanced.
 */
#include "engine/render/particle_system.hpp"

#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

constexpr Vec2 GRAVITY(0, -9.81F);
// Keeps a round's length above zero even if `duration` is 0.
constexpr float SHORTEST_ROUND = 0.01F;
constexpr float PREWARM_STEP = 0.05F;

template <class Visit>
void ForEachBelow(const SceneObject& object, const Visit& visit) {
    for (const auto& component : object.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
    }
    for (const SceneObject* child : object.Children()) ForEachBelow(*child, visit);
}

struct Launch {
    Vec2 position;
    Vec2 direction;
};

Launch PickLaunch(const EmissionShape& shape) {
    Random& random = CosmeticRandom();
    if (shape.kind == EmissionShape::Kind::Circle) {
        const Vec2 outwards = Direction(shape.direction + random.Range(0.0F, shape.arc));
        // The square root evens out the density over a full disc: a quarter of the picks fall
        // below 0.5, the half radius that holds a quarter of the area. A thickness of 0 puts every
        // launch on the rim.
        const float distance = shape.radius * Lerp(1 - shape.thickness, 1, std::sqrt(random.Value()));
        return {outwards * distance * shape.scale, outwards};
    }
    if (shape.kind == EmissionShape::Kind::Cone) {
        // A cone's arc is centred on `direction`, so 30 means 15 to either side, whereas a
        // circle's arc starts there.
        return {random.InsideUnitCircle() * shape.radius * shape.scale,
                Direction(shape.direction + random.Range(-shape.arc, shape.arc) / 2)};
    }
    // Other kinds launch from a box centred on the emitter, with `scale` as its full size.
    return {Vec2{random.Value() - 0.5F, random.Value() - 0.5F} * shape.scale, Direction(shape.direction)};
}

}  // namespace

void EmissionShape::Describe(Schema<EmissionShape>& schema) {
    schema.Field("kind", &EmissionShape::kind)
        .Field("radius", &EmissionShape::radius)
        .Field("arc", &EmissionShape::arc)
        .Field("direction", &EmissionShape::direction)
        .Field("thickness", &EmissionShape::thickness)
        .Field("scale", &EmissionShape::scale);
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    using Self = ParticleSystem;
    schema.Extends<Renderer>()
        .Field("sprite", &Self::sprite)
        .Field("duration", &Self::duration)
        .Field("loop", &Self::loop)
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("emission", &Self::emission)
        .Field("rate", &Self::rate)
        .Field("rateOverDistance", &Self::rateOverDistance)
        .Field("bursts", &Self::bursts)
        .Field("shape", &Self::shape)
        .Field("startLifetime", &Self::startLifetime)
        .Field("startSpeed", &Self::startSpeed)
        .Field("startSize", &Self::startSize)
        .Field("startAngle", &Self::startAngle)
        .Field("startColors", &Self::startColors)
        .Field("spin", &Self::spin)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("colorOverLife", &Self::colorOverLife)
        .Field("gravityModifier", &Self::gravityModifier)
        .Field("drag", &Self::drag)
        .Field("alignToVelocity", &Self::alignToVelocity)
        .Field("space", &Self::space)
        .Field("prewarm", &Self::prewarm)
        .Field("destroyWhenDone", &Self::destroyWhenDone)
        .Field("maxParticles", &Self::maxParticles)
        .Operation("Play", &Self::Play)
        .Operation("Stop", &Self::Stop)
        .Operation("Clear", &Self::Clear)
        .Operation("SetEmission", &Self::SetEmission);
}

void ParticleSystem::Play() {
    ForEachBelow(Object(), [](ParticleSystem& system) { system.BeginRound(); });
}

void ParticleSystem::Stop() {
    // Living particles play out; only `Clear` and disabling remove them early.
    ForEachBelow(Object(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachBelow(Object(), [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::OnEnabled() {
    if (playOnEnable) BeginRound();
}

void ParticleSystem::OnDisabled() {
    emitting = played = false;
    particles.clear();
}

void ParticleSystem::BeginRound() {
    // A loop that is already emitting runs on undisturbed, but a single round starts over.
    // Particles still alive are kept in both cases.
    if (!Object().IsActive() || (emitting && loop)) return;
    emitting = played = true;
    roundTime = owed = 0;
    // The first particles wait for the end of the frame, by when whoever started it has put it in its place.
    lastPosition.reset();
}

void ParticleSystem::OnLateFrame() {
    // `AdvanceRound` sets `lastPosition`, so this runs once per start. A longest lifetime of 1
    // takes 20 steps of 0.05, enough for the first particles to reach their end.
    if (emitting && loop && prewarm && !lastPosition) {
        for (int i = 0; static_cast<float>(i) * PREWARM_STEP < startLifetime.max; ++i) Simulate(PREWARM_STEP);
    }
    Simulate(Time::Delta());

    // `played` spares a system that was never started. The object also waits for the systems below
    // it, which would go with it.
    if (destroyWhenDone && played && !IsPlaying()) {
        bool anyPlaying = false;
        ForEachBelow(Object(), [&](const ParticleSystem& system) { anyPlaying |= system.IsPlaying(); });
        if (!anyPlaying) Object().Destroy();
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Moving comes first because `Emit` already advances new particles by their own age. Erasing
    // comes last, so it also catches those born past their lifetime.
    for (Particle& particle : particles) Move(particle, seconds);
    if (emitting) AdvanceRound(seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::AdvanceRound(float seconds) {
    const Vec2 position = Object().DrawnPose().Position();
    // Points from here to the last position. It is zero on the first step, so being put in place
    // earns no particles for distance.
    const Vec2 back = lastPosition.value_or(position) - position;
    lastPosition = position;

    const float length = std::max(duration, SHORTEST_ROUND);
    // A single round counts only the time it has left: with 0.02 to go, a frame of 0.05 emits for
    // 0.02. A loop counts at most one full length.
    const float active = std::min(seconds, loop ? length : length - roundTime);
    const float roundEnd = roundTime + active;
    if (emission) {
        for (const Burst& burst : bursts) {
            // The range includes its start but not its end, so neighbouring frames do not both
            // fire a burst. In a loop of length 1, a frame from 0.95 to 1.05 also fires a burst at
            // 0, since 0 + 1 lies below 1.05.
            const bool isDue = burst.time >= roundTime ? burst.time < roundEnd : loop && burst.time + length < roundEnd;
            for (long left = isDue ? std::lround(burst.count.Pick()) : 0; left > 0; --left) Emit(0, {});
        }
        // A stream's particles are spread over the frame's time and path, or they would come in clumps.
        const float earned = std::min(rate * active + rateOverDistance * Length(back), float(maxParticles));
        // Fractions carry over to the next frame. Earning 2.5 with nothing owed emits at shares
        // 0.6 and 0.2, the older particle first and farther back, and leaves 0.5.
        for (owed += std::max(earned, 0.0F); owed >= 1;) {
            const float share = Progress(--owed, earned);
            Emit(share * active, share * back);
        }
    }
    roundTime = roundEnd >= length ? roundEnd - length : roundEnd;
    // A single round ends when its time is used up; a loop keeps the remainder as its new
    // `roundTime`.
    emitting = loop || (active == seconds && roundEnd < length);
}

void ParticleSystem::Emit(float age, Vec2 shift) {
    // At the limit the launch is dropped, not postponed, as the caller has already deducted it
    // from `owed`.
    if (ParticleCount() >= maxParticles) return;
    const Launch launch = PickLaunch(shape);
    Particle particle{.position = launch.position,
                      .velocity = launch.direction * startSpeed.Pick(),
                      .age = 0,
                      .lifetime = startLifetime.Pick(),
                      .size = startSize.Pick(),
                      .angle = startAngle.Pick(),
                      .spin = spin.Pick(),
                      .color = startColors.empty() ? Color::White() : CosmeticRandom().Pick(startColors)};
    // Only world-space particles need `shift`, since local ones travel with the emitter. Their
    // size is scaled here because `Draw` gives them no emitter pose.
    if (space == ParticleSpace::World) {
        const Pose pose = Object().DrawnPose();
        particle.position = pose.Apply(particle.position) + shift;
        particle.velocity = pose.ApplyToVector(particle.velocity);
        particle.size *= EmitterScale();
    }
    Move(particle, age);
    particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    Vec2 pull = GRAVITY * gravityModifier;
    // Local velocities are in the object's axes, so gravity is projected onto them and still pulls
    // down in the world when the emitter is turned.
    if (space == ParticleSpace::Local && gravityModifier != 0) {
        pull = {Dot(pull, Object().Right()), Dot(pull, Object().Up())};
    }
    const Vec2 before = particle.velocity;
    // Dividing slows the particle without reversing it, however long the step: drag 10 over 0.5
    // seconds leaves a sixth, where multiplying by 1 - 5 would turn it round.
    particle.velocity = (before + pull * seconds) / (1 + drag * seconds);
    // The mean of the old and new velocity is exact under gravity alone: one second from rest at a
    // modifier of 1 falls 4.905.
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

float ParticleSystem::EmitterScale() const {
    // `abs` keeps sizes positive under a mirrored emitter.
    const Vec2 scale = glm::abs(Object().WorldPose().Scale());
    return std::min(scale.x, scale.y);
}

Vec2 ParticleSystem::LargestSize() const {
    // An upper bound for the drawn width, from the largest start size and the highest stop over
    // life.
    const float width = startSize.max * std::ranges::max(sizeOverLife.stops) * EmitterScale();
    return sprite ? sprite.Size() * (width / sprite.Size().x) : Vec2(width);
}

void ParticleSystem::Draw(DrawList& list) const {
    if (particles.empty()) return;
    const Region region = list.Resolve(sprite, LargestSize());
    // World-space particles already hold world positions, so they get the identity pose.
    const Pose origin = space == ParticleSpace::Local ? Object().DrawnPose() : Pose();
    const Rect bounds = sprite ? sprite.Bounds() : Rect::Around({}, {1, 1});
    const Color tint = Tint();

    for (const Particle& particle : particles) {
        const float life = Progress(particle.age, particle.lifetime);
        const float angle = particle.angle + (alignToVelocity ? AngleOf(particle.velocity) : 0);
        // A particle's size is its width, and the height follows the picture: size 0.5 on bounds 2
        // wide gives a scale of 0.25.
        const float scale = particle.size * sizeOverLife.At(life) / bounds.Size().x;
        list.Quad(region, origin * Pose(particle.position, angle, Vec2(scale)), bounds,
                  particle.color * colorOverLife.At(life) * tint);
    }
}

void ParticleSystem::Prepare(DrawList& list) const {
    // Asks for the same size as `Draw`, and does so even while there are no particles.
    list.Resolve(sprite, LargestSize());
}

}  // namespace engine
