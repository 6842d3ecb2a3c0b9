#include "engine/animation/animated_property.hpp"

#include "engine/scene/scene_object.hpp"

namespace engine {

AnimatedProperty AnimatedProperty::Of(SceneObject& object, const Channel& channel) {
    switch (channel.property) {
        case Property::Position:
            return {[&object] { return Sample(object.LocalPosition(), 0); },
                    [&object](Sample value) { object.SetLocalPosition(Vec2(value)); }};
        case Property::Angle:
            return {[&object] { return Sample(object.LocalAngle(), 0, 0); },
                    [&object](Sample value) { object.SetLocalAngle(value.x); }};
        case Property::Scale:
            return {[&object] { return Sample(object.LocalScale(), 0); },
                    [&object](Sample value) { object.SetLocalScale(Vec2(value)); }};
        case Property::Active:
            return {[&object] { return Sample(object.IsActiveSelf(), 0, 0); },
                    [&object](Sample value) { object.SetActive(value.x != 0); }};
        default: break;
    }
    channel.mention.Fail("'{}' has nothing that '{}' could drive", object.Name(), channel.mention.Key());
}

}  // namespace engine
