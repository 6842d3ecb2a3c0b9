#pragma once

#include "engine/ui/ui_rect.hpp"

namespace engine {

/// Shows a value from 0 to 1 by stretching `fill` over that share of its parent's width. At 0 the fill is inactive.
class UiSlider final : public UiElement {
public:
    static void Describe(Schema<UiSlider>& schema);

    void SetValue(float share);

    void BeginLayout() override;

private:
    void OnCreated() override { SetValue(value); }

    Ref<UiRect> fill;
    float value = 0;
    /// What a rounded fill needs for its two ends.
    float minimumWidth = 0;
};

}  // namespace engine
