#pragma once

#include "engine/render/sprite.hpp"
#include "game/prelude.hpp"

namespace game {

enum class GraphicDetailPlace { Top, Right, Bottom, Left };

/// Where on a box a decoration may sit.
struct GraphicDetailSettings {
    static void Describe(Schema<GraphicDetailSettings>& schema) {
        schema.Field("detailPlace", &GraphicDetailSettings::detailPlace)
            .Field("spawnerCenterPosition", &GraphicDetailSettings::spawnerCenterPosition)
            .Field("spawnerSize", &GraphicDetailSettings::spawnerSize)
            .Field("drawGizmos", &GraphicDetailSettings::drawGizmos);
    }

    GraphicDetailPlace detailPlace = GraphicDetailPlace::Top;
    Vec2 spawnerCenterPosition{};
    Vec2 spawnerSize{};
    bool drawGizmos = false;
};

/// One decoration of a box.
struct GraphicDetail {
    static void Describe(Schema<GraphicDetail>& schema) {
        schema.Field("detailSprite", &GraphicDetail::detailSprite)
            .Field("detail", &GraphicDetail::detail)
            .Field("detailSetting", &GraphicDetail::detailSetting);
    }

    Sprite detailSprite;
    Ref<SceneObject> detail;
    GraphicDetailSettings detailSetting;
};

/// Lists a box's decorations for whoever lays it out. Nothing reads them in play.
class BoxGraphicDetails final : public Component {
public:
    static void Describe(Schema<BoxGraphicDetails>& schema) { schema.Field("details", &BoxGraphicDetails::details); }

    std::vector<GraphicDetail> details;
};

}  // namespace game
