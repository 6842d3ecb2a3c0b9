#pragma once

#include "game/prelude.hpp"

namespace game {

/// Makes its canvas match the screen's height when the screen is wider than 9:16, and its width otherwise.
class CanvasScalerMatchToAspectRation final : public Component {
public:
    static void Describe(Schema<CanvasScalerMatchToAspectRation>& schema);

private:
    void OnCreated() override;

    bool inverseScale = false;
};

/// Scales an element, once, by how much wider the screen's shape is than its canvas's reference.
class CustomElementScaler final : public Component {
public:
    static constexpr Vec2 DEFAULT_MIN_SCALE{0.3F, 0.3F};

    static void Describe(Schema<CustomElementScaler>& schema);

    Vec3 CheckMinScale(Vec2 scale) const;
    Vec3 CheckMaxScale(Vec2 scale) const;

    Vec2 minScale = DEFAULT_MIN_SCALE;
    Vec2 maxScale{1, 1};
    Vec2 multiplierScale{1, 1};
    bool ignoreMinScale = false;
    bool ignoreMaxScale = false;
    bool inverseScale = false;

private:
    void OnFirstFrame() override;
};

enum class ResizeMode { ResizeSmaller, ResizeBigger };

/// Replaces itself with a `CustomElementScaler` that has one set of limits for long screens and one for wide ones.
class CustomElementScalerThickAndThin final : public Component {
public:
    /// A thick screen is longer than the reference, and a thin one wider.
    enum class ScreenSize { Normal, Thick, Thin };

    static void Describe(Schema<CustomElementScalerThickAndThin>& schema);

private:
    void OnFirstFrame() override;
    ScreenSize Classify(float referenceAspect) const;

    float sensitivyDetectionScreenSize = 0.001F;
    ResizeMode resizeMode = ResizeMode::ResizeSmaller;

    Vec2 minThickScale = CustomElementScaler::DEFAULT_MIN_SCALE;
    Vec2 maxThickScale{1, 1};
    Vec2 multiplierThickScale{1, 1};
    bool ignoreThickMinScale = false;
    bool ignoreThickMaxScale = false;

    Vec2 minThinScale = CustomElementScaler::DEFAULT_MIN_SCALE;
    Vec2 maxThinScale{1, 1};
    Vec2 multiplierThinScale{1, 1};
    bool ignoreThinMinScale = false;
    bool ignoreThinMaxScale = false;
};

}  // namespace game
