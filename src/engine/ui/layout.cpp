/*
 * Arranges the items of a group in a line or a grid. `BeginLayout` gives items the sizes that the
 * group dictates; `EndLayout` measures the content, has `Accommodate` fit the group and place the
 * block, and then assigns each item's edges. `EndLayout` relies on the item sizes being settled by
 * then.
 */
#include "engine/ui/layout.hpp"

#include <glm/common.hpp>

namespace engine {
namespace {

// A row that fits exactly must not lose a cell to rounding.
constexpr float FIT_TOLERANCE = 0.01F;

}  // namespace

void FitRect(UiRect& rect, Fit fit, Vec2 content) {
    if (FitsWidth(fit)) rect.SetWidth(content.x);
    if (FitsHeight(fit)) rect.SetHeight(content.y);
}

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Extends<UiElement>()
        .Field("padding", &LayoutGroup::padding)
        .Field("align", &LayoutGroup::align)
        .Field("fit", &LayoutGroup::fit);
}

Rect LayoutGroup::Accommodate(Vec2 content) {
    // Must come before `Room` is read, since fitting changes the rectangle that the room is taken
    // from.
    FitRect(GetRect(), fit, content + padding.Total());
    const Rect room = Room();
    // Shares out the space left over: a room of 400 with content of 320 and an alignment of 0.5
    // starts 40 in.
    const Vec2 corner = room.min + (room.Size() - content) * Alignment();
    return {corner, corner + content};
}

void LineLayout::Describe(Schema<LineLayout>& schema) {
    schema.Extends<LayoutGroup>().Field("spacing", &LineLayout::spacing).Field("fill", &LineLayout::fill);
}

void LineLayout::BeginLayout() {
    if (!fill) return;
    const float breadth = Room().Size()[across];
    ForEachItem([&](UiRect& item) { across == 0 ? item.SetWidth(breadth) : item.SetHeight(breadth); });
}

void LineLayout::EndLayout() {
    Vec2 content{};
    float gap = 0;
    ForEachItem([&](const UiRect& item) {
        // The exchange yields 0 for the first item and `spacing` from then on, so three items of
        // 100 with spacing 10 make 320.
        content[along] += std::exchange(gap, spacing) + item.Size()[along];
        content[across] = std::max(content[across], item.Size()[across]);
    });

    const Rect block = Accommodate(content);
    float used = 0;
    ForEachItem([&](UiRect& item) {
        const Vec2 size = item.Size();
        // Y points up, so a column fills from the block's top downwards, while a row runs from its
        // left edge.
        item.AssignEdge(along, along == 0 ? block.min.x + used : block.max.y - used - size.y);
        item.AssignEdge(across, block.min[across] + (content[across] - size[across]) * Alignment()[across]);
        used += size[along] + spacing;
    });
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Extends<LayoutGroup>()
        .Field("cell", &GridLayout::cell)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Require([](const GridLayout& grid) { return grid.cell.x + grid.spacing.x > 0; }, "a cell needs a width");
}

void GridLayout::BeginLayout() {
    ForEachItem([this](UiRect& item) { item.SetSize(cell); });
}

void GridLayout::EndLayout() {
    int count = 0;
    ForEachItem([&count](const UiRect&) { ++count; });
    const Vec2 step = cell + spacing;
    // The last cell needs no spacing after it, hence the added one: a width of 320 with cells of
    // 100 and spacing 10 gives 330 / 110, or 3. The schema requires a step above zero.
    const int fitting = static_cast<int>((Room().Size().x + spacing.x + FIT_TOLERANCE) / step.x);
    const int perRow = columns > 0 ? columns : std::max(fitting, 1);
    // Rounds up, so 7 items at 3 per row take 3 rows.
    const int rows = (count + perRow - 1) / perRow;

    // Without items there are 0 rows, and the clamp keeps the height from becoming minus one
    // spacing. The width counts full rows even when items are fewer.
    const Rect block = Accommodate(glm::max(Vec2(perRow, rows) * step - spacing, 0.0F));
    int index = 0;
    ForEachItem([&](UiRect& item) {
        // With 3 per row, item 4 lands in column 1 of row 1, counting from 0.
        const Vec2 offset = Vec2(index % perRow, index / perRow) * step;
        item.AssignEdge(0, block.min.x + offset.x);
        item.AssignEdge(1, block.max.y - offset.y - cell.y);
        ++index;
    });
}

}  // namespace engine
