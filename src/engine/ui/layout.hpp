#pragma once

#include "engine/ui/ui_rect.hpp"

namespace engine {

/// Which sides of a rectangle follow its content.
enum class Fit { None, Width, Height, Both };

constexpr bool FitsWidth(Fit fit) {
    return fit == Fit::Width || fit == Fit::Both;
}
constexpr bool FitsHeight(Fit fit) {
    return fit == Fit::Height || fit == Fit::Both;
}

/// Gives `rect` the size of its content on the axes that `fit` names.
void FitRect(UiRect& rect, Fit fit, Vec2 content);

/// Places its active children within `padding`, and with `fit` takes their size. `align` says where they gather.
class LayoutGroup : public UiElement {
public:
    static void Describe(Schema<LayoutGroup>& schema);

protected:
    template <class Visit>
    void ForEachItem(Visit visit) const {
        for (const SceneObject* child : Object().Children()) {
            UiRect* item = child->IsActiveSelf() && !child->IsDoomed() ? child->Find<UiRect>() : nullptr;
            if (item && !item->IgnoresLayout()) visit(*item);
        }
    }

    Rect Room() const { return padding.Inside(GetRect().LocalRect()); }
    Vec2 Alignment() const { return SpanOf(align).Center(); }
    /// Fits the group to items that take up `content` together, and says where they go.
    Rect Accommodate(Vec2 content);

private:
    Margins padding;
    Anchor align = Anchor::Center;
    Fit fit = Fit::None;
};

/// A row or a column. The children keep their own sizes, except that `fill` stretches them across it.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Schema<LineLayout>& schema);

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }

    void BeginLayout() override;
    void EndLayout() override;

protected:
    explicit LineLayout(int axis) : along(axis), across(1 - axis) {}

private:
    int along;
    int across;
    float spacing = 0;
    bool fill = false;
};

/// From left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// From top to bottom.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Rows of equal cells, from the top left. Without `columns`, a row holds as many as fit.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

    void BeginLayout() override;
    void EndLayout() override;

private:
    Vec2 cell{100, 100};
    Vec2 spacing{};
    int columns = 0;
};

}  // namespace engine
