#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/scene/component.hpp"

namespace levels {

/// Joins a level as it begins and notes what happens in it.
class Witness final : public engine::Component {
public:
    using Path = std::vector<engine::Vec2>;

    int Bounces() const { return bounces; }
    int Deaths() const { return deaths; }
    /// How many lasting things have happened: characters knocked out, props broken, switches pressed.
    int Changes() const;
    /// Equal for two tries that changed the same things.
    std::uint64_t Signature() const;
    /// Seconds since something last flew or changed.
    float QuietFor() const { return quietFor; }

    void RecordPaths() { recording = true; }
    /// Where the balls and grenades went. A jump through a portal begins a new path.
    const std::vector<Path>& Paths() const { return paths; }

private:
    struct Flight {
        engine::Ref<engine::SceneObject> projectile;
        std::size_t path;
    };

    void OnCreated() override;
    void OnFrame() override;
    void Follow(engine::SceneObject& projectile);
    void ExtendPaths();
    void NoteEvent();
    static bool IsSpent(const engine::Ref<engine::Collider>& collider);

    /// Those that were there, and switched on, at the start.
    std::vector<engine::Ref<engine::Collider>> colliders;
    int events = 0;
    int deaths = 0;
    int bounces = 0;
    float quietFor = 0;

    bool recording = false;
    std::vector<Flight> flights;
    std::vector<Path> paths;
};

}  // namespace levels
