#pragma once

#include "engine/render/text_layout.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout.hpp"

namespace engine {

/// A text set in its rectangle. With `fit` the rectangle follows the text instead.
///
///     UiText: {text: Goal!, color: "#ffc933", style: {size: 70, minSize: 30, outline: 0.09, align: Left}}
class UiText final : public UiGraphic {
public:
    static void Describe(Schema<UiText>& schema);

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// The lines as they are set now.
    const TextLayout& Layout() const;
    /// Has the characters of `value` made for the next frame that is shown, set as this text would set it then, so
    /// that no played frame waits for them when it is given `value` later. Without a value, its own text.
    void Expect(std::optional<std::string> value = {});

    void EndLayout() override;
    void Draw(DrawList& list, const Pose& pose, Color tint) const override;

    /// With a `minSize`, `size` is the largest that the text gets.
    TextStyle style;

private:
    /// The rectangle's size, or zero on a side that follows the text.
    Vec2 Box() const;

    std::string text;
    Fit fit = Fit::None;
    mutable TextLayout layout;
};

}  // namespace engine
