/*
 * Reads the physics settings and checks that gravity is in range. The pass-through table is kept
 * symmetric while it is read, so a lookup needs the mask of one layer only.
 */
#include "engine/physics/physics_settings.hpp"

#include "engine/physics/simulation/native.hpp"

namespace engine {

void Read(const Value& value, PassThroughTable& table) {
    for (const Value& entry : value.Entries()) {
        Layer layer{};
        try {
            layer = LayerNamed(entry.Key());
        } catch (const DataError&) {
            entry.Fail("unknown layer '{}'", entry.Key());
        }
        const auto others = entry.As<LayerMask>();
        LayerMask& own = table.ofLayer[static_cast<std::size_t>(layer)];
        // Adds to the mask instead of replacing it, because an earlier entry may have put its own
        // layer there. If A lists B, B's mask holds A before B's entry is read.
        own = own | others;
        for (std::size_t i = 0; i < table.ofLayer.size(); ++i) {
            if (others.Contains(static_cast<Layer>(i))) table.ofLayer[i] = table.ofLayer[i] | LayerMask::Of(layer);
        }
    }
}

void PhysicsSettings::Describe(Schema<PhysicsSettings>& schema) {
    schema.Field("gravity", &PhysicsSettings::gravity)
        .Field("passThrough", &PhysicsSettings::passThrough)
        .Require([](const PhysicsSettings& settings) { return IsSane(settings.gravity); }, "gravity is out of range");
}

}  // namespace engine
