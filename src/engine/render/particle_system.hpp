#pragma once

#include "engine/render/ramp.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

/// Where particles start and which way they fly, in the emitter's own space.
struct EmissionShape {
    enum class Kind {
        /// From the rim of a sector that opens counter-clockwise from `direction`, outwards.
        Circle,
        /// From within `radius`, along `direction` give or take half the `arc`.
        Cone,
        /// From within a box of the size `scale`, along `direction`.
        Box,
    };

    static void Describe(Schema<EmissionShape>& schema);

    Kind kind = Kind::Circle;
    float radius = 0;
    float arc = 360;
    float direction = 0;
    /// How much of a circle's radius, from the rim inwards, particles start in.
    float thickness = 0;
    Vec2 scale{1, 1};
};

/// So many particles at once, that long after the start of each round.
struct Burst {
    static void Describe(Schema<Burst>& schema) { schema.Field("time", &Burst::time).Field("count", &Burst::count); }

    float time = 0;
    Range count;
};

enum class ParticleSpace { World, Local };

/// Emits short-lived sprites. `Play`, `Stop` and `Clear` also reach the systems below it.
///
///     ParticleSystem: {sprite: Sprites/Effects/Puff, bursts: [{count: 8}], startLifetime: [0.3, 0.5],
///                      startSpeed: [2, 5], startSize: 0.6, sizeOverLife: [0.5, 1, 0], drag: 4}
class ParticleSystem final : public Renderer {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    /// Starts a round, unless a looping one is under way.
    void Play();
    /// Ends the round; the particles that are out live on.
    void Stop();
    void Clear();
    /// While its round lasts or any of its particles lives.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    void SetEmission(bool value) { emission = value; }

    void Draw(DrawList& list) const override;
    void Prepare(DrawList& list) const override;

    /// The length of a round.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    /// Off, the round goes on but makes no particles.
    bool emission = true;
    /// Particles per second.
    float rate = 0;
    EmissionShape shape;
    Range startLifetime = 1;
    Range startSpeed = 0;
    /// The sprite's width in world units.
    Range startSize = 1;
    /// The share of the world's gravity that pulls them.
    float gravityModifier = 0;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
        Color color;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    void BeginRound();
    void Simulate(float seconds);
    void AdvanceRound(float seconds);
    void Emit(float age, Vec2 shift);
    void Move(Particle& particle, float seconds) const;
    Vec2 LargestSize() const;
    float EmitterScale() const;

    Sprite sprite;
    std::vector<Burst> bursts;
    /// Particles per world unit that the emitter moves.
    float rateOverDistance = 0;
    Range startAngle = 0;
    /// Degrees per second.
    Range spin = 0;
    /// Each particle takes one of these.
    std::vector<Color> startColors;
    Ramp<float> sizeOverLife{1};
    Ramp<Color> colorOverLife{Color::White()};
    /// The rate at which they lose speed, per second.
    float drag = 0;
    /// Turns the sprite's x axis the way that the particle flies.
    bool alignToVelocity = false;
    ParticleSpace space = ParticleSpace::World;
    /// A looping system starts as if it had been running for a while.
    bool prewarm = false;
    /// Destroys the object once the round is over and the last particle is gone.
    bool destroyWhenDone = false;
    int maxParticles = 300;

    std::vector<Particle> particles;
    bool emitting = false;
    bool played = false;
    float roundTime = 0;
    /// The part of a particle that the rates have earned so far.
    float owed = 0;
    std::optional<Vec2> lastPosition;
};

}  // namespace engine
