/*
 * Renders levels into small pictures and tiles them into one bitmap. Worker processes each play a
 * solution to record its paths, begin the level again and capture the screen into shared memory.
 * The parent process then copies those pixels into a grid, so it needs to know the picture size
 * before a worker starts.
 */
#include "levels/sheet.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/scene.hpp"
#include "game/play/tutorial_grey_out.hpp"

namespace levels {
namespace {

using namespace engine;

constexpr int GAP = 6;
constexpr int ON_TOP = 10000;
constexpr float PATIENCE = 2;
constexpr std::array<Color, 4> PATH_COLORS{{{1, 0, 0.6F}, {0, 0.3F, 1}, {1, 0.45F, 0}, {0, 0.55F, 0.2F}}};

// Colours repeat after the fourth path, so path 4 looks like path 0. A projectile that jumps
// continues in a new path and so takes the next colour.
void AddPaths(const std::vector<Witness::Path>& paths) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
        auto& line = CreateObject("Path").Add<LineRenderer>();
        line.points = paths[i];
        line.color = PATH_COLORS[i % PATH_COLORS.size()];
        line.sortingOrder = ON_TOP;
    }
}

void AddCaption(std::string text) {
    // Left of the middle, clear of the skins button.
    const Vec2 bottom(-1.6F, 0.9F - Camera::Main()->HalfExtents().y);
    auto& caption = CreateObject("Caption", {.position = bottom}).Add<TextMesh>();
    caption.style = {.size = 110, .outline = 0.1F};
    caption.sortingOrder = ON_TOP;
    caption.SetText(std::move(text));
}

Bitmap DrawLevel(Playtester& tester, LevelId level, const Plan* solution) {
    std::vector<Witness::Path> paths;
    if (solution) {
        Witness& witness = tester.Begin(level);
        // Recording must be on before the shots are fired, because a projectile launched earlier
        // is not followed.
        witness.RecordPaths();
        tester.Continue(*solution, PATIENCE);
        // The paths are copied out here because the level is begun again below for a picture of
        // its untouched state.
        paths = witness.Paths();
    }
    tester.Begin(level);
    // Winning the level first may have earned a skin, whose pointer would grey out the picture.
    if (auto* greyOut = FindInScene<game::TutorialGreyOut>()) greyOut->Object().SetActive(false);
    AddPaths(paths);
    AddCaption(level.Text());
    return CaptureScreen();
}

}  // namespace

Bitmap DrawSheet(Playtester& tester, const Workers& workers, std::span<const LevelId> levels,
                 const SolutionFile& solutions) {
    const glm::ivec2 screen(ScreenSize());
    const std::size_t pixels = std::size_t(screen.x) * screen.y;
    // Each level is drawn in a process of its own, as a player who has just started the game would see it.
    std::vector<Pixel> pictures(pixels * levels.size());
    workers.Run("sheet", levels.size(), pictures.data(), pixels * sizeof(Pixel), [&](std::size_t i, void* into) {
        const Bitmap picture = DrawLevel(tester, levels[i], solutions.Find(levels[i].number));
        // The copy below relies on the pixel count measured by the parent; another size would
        // overrun or misalign the slot. Throwing makes this job fail, and with it the whole run.
        if (picture.size != screen) throw std::runtime_error("the screen changed its size");
        std::memcpy(into, picture.pixels.data(), pixels * sizeof(Pixel));
    });

    const int count = static_cast<int>(levels.size());
    // Aims at about three times as many columns as rows: 20 levels give lround(2.58) = 3 rows and
    // (20 + 2) / 3 = 7 columns. At least one row keeps the division valid for an empty list.
    const int rows = std::max(static_cast<int>(std::lround(std::sqrt(count / 3.0))), 1);
    const int columns = (count + rows - 1) / rows;
    const glm::ivec2 cell = screen + GAP;

    // Each cell carries its gap on the left and top; the extra gap closes the right and bottom
    // edges.
    Bitmap sheet(cell * glm::ivec2(columns, rows) + GAP, ToPixel(Color::Black()));
    for (int i = 0; i < count; ++i) {
        const Pixel* picture = pictures.data() + pixels * i;
        const glm::ivec2 corner = cell * glm::ivec2(i % columns, i / columns) + GAP;
        for (int y = 0; y < screen.y; ++y) {
            std::copy_n(picture + std::size_t(y) * screen.x, screen.x, &sheet.At(corner.x, corner.y + y));
        }
    }
    return sheet;
}

}  // namespace levels
