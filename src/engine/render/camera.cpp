/*
 * Finds the camera for the screen and converts between world units and pixels. The conversions go
 * through `ViewFrom`: those for single points use the object's world pose, and `View` uses the
 * drawn one.
 */
#include "engine/render/camera.hpp"

#include "engine/render/render_system.hpp"
#include "engine/scene/search.hpp"

namespace engine {

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("orthographicSize", &Camera::orthographicSize)
        .Field("background", &Camera::background)
        .Field("layers", &Camera::layers)
        .Field("textureSize", &Camera::textureSize)
        .Require([](const Camera& camera) { return camera.orthographicSize > 0; }, "a camera's size must be above 0");
}

Camera* Camera::Main() {
    // Not only the running ones: the objects of a scene ask while it is still being created.
    for (Component* component : detail::ComponentsOfClass<Camera>()) {
        auto& camera = static_cast<Camera&>(*component);
        if (detail::IsFindable(camera) && camera.IsEnabled() && !camera.Target()) return &camera;
    }
    return nullptr;
}

Vec2 Camera::PixelSize() const {
    return Target() ? Vec2(Target()->Size()) : ScreenSize();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return ViewFrom(Object().WorldPose(), PixelSize()).Unapply(point);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return ViewFrom(Object().WorldPose(), PixelSize()).Apply(point);
}

Pose Camera::View(Vec2 pixels) const {
    return ViewFrom(Object().DrawnPose(), pixels);
}

Pose Camera::ViewFrom(const Pose& pose, Vec2 pixels) const {
    // Read from right to left: moves the camera to the origin, undoes its turn and scales, then
    // shifts to the middle of the picture. A height of 1440 pixels and a size of 14.4 give 50
    // pixels per unit on both axes.
    return Pose(pixels / 2.0F, -pose.Angle(), Vec2(pixels.y / (2 * orthographicSize))) * Pose(-pose.Position(), 0);
}

const std::shared_ptr<Texture>& Camera::Target() const {
    // Made on first use and kept, even from a const call.
    if (!target && textureSize) target = Texture::Create(*textureSize);
    return target;
}

void Camera::SetTarget(std::shared_ptr<Texture> texture) {
    target = std::move(texture);
    // Otherwise a null texture would make `Target` create one again instead of returning to the
    // screen.
    textureSize.reset();
}

LayerMask Camera::Layers() const {
    return layers ? *layers : ~LayerMask::Of({"UI"});
}

}  // namespace engine
