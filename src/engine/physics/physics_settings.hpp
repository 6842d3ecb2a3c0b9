#pragma once

#include <array>

#include "engine/core/math.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/schema.hpp"

namespace engine {

/// For each layer, those that it passes through. In a file: a map from a layer to a list of layers; each pair counts
/// both ways.
struct PassThroughTable {
    std::array<LayerMask, LAYER_COUNT> ofLayer{};
};

void Read(const Value& value, PassThroughTable& table);

/// The asset "Settings/Physics".
struct PhysicsSettings {
    static void Describe(Schema<PhysicsSettings>& schema);

    LayerMask CollidingWith(Layer layer) const { return ~passThrough.ofLayer[static_cast<std::size_t>(layer)]; }

    Vec2 gravity{};
    PassThroughTable passThrough;
};

}  // namespace engine
