#pragma once

#include "game/prelude.hpp"

namespace game {

/// A ball that strikes a collider on or below this object leaves the way that `rotationPart` points.
class BulletPathChanger final : public Component {
public:
    static void Describe(Schema<BulletPathChanger>& schema) {
        schema.Field("reflectAngle", &BulletPathChanger::reflectAngle)
            .Field("rotationPart", &BulletPathChanger::rotationPart)
            .Field("onRedirect", &BulletPathChanger::onRedirect);
    }

    Vec2 GetReflectionNormal() const { return rotationPart->Up(); }

private:
    void OnFirstFrame() override { rotationPart->SetLocalAngle(-reflectAngle); }
    void OnContactBegin(const Contact& contact) override;

    /// Clockwise from straight up.
    float reflectAngle = 0;
    Ref<SceneObject> rotationPart;
    /// For sound and sparkle.
    WiredEvent<> onRedirect;
};

}  // namespace game
