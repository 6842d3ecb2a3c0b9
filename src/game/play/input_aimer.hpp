#pragma once

#include "engine/physics/queries.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

/// A line that runs down from its object and bounces off prisms. Wired events drive it.
class InputAimer final : public Component {
public:
    static void Describe(Schema<InputAimer>& schema);

    void EnableAimTarget() { lineRenderer->SetEnabled(true); }
    void DisableAimTarget() { lineRenderer->SetEnabled(false); }
    /// Traces the line anew, from where the aimer is.
    void SetAimTargetPosition();

private:
    void OnCreated() override;

    LayerMask prismMask;

    Ref<LineRenderer> lineRenderer;
    QueryFilter contactFilter;
    std::array<CastHit, 2> hits;
};

}  // namespace game
