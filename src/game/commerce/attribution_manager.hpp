#pragma once

#include "game/prelude.hpp"

namespace game {

/// Starts the install-attribution service. Its object must bear this class's name: the service calls back by it.
class AttributionManager final : public Component {
    void OnCreated() override { Object().KeepAcrossScenes(); }
    void OnFirstFrame() override;
};

}  // namespace game
