/*
 * Opens one screen after another in six screen shapes and checks the geometry of what can be read
 * or tapped. Pieces collects the visible buttons or texts, leaving out masked ones and those
 * behind a modal panel; ExpectFits then tests their rectangles against the screen, the banner and,
 * for buttons, each other. The shape goes into the settings before the first start. A screen needs
 * time to settle before it is measured, and has to be closed before the next, or its panel could
 * hide the pieces behind it.
 */
#include "engine/render/render_system.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/achievements_manager.hpp"
#include "game/meta/gpgs_ids.hpp"
#include "game/play/end_panels_factory.hpp"
#include "game/play/game_progress.hpp"
#include "game/screens/win_panel.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

/// A screen's shape, with or without a notch and a banner along the bottom.
struct Shape {
    // Width and height as the device.screen setting takes them; the test's name is made from it
    // too.
    const char* size;
    bool notchAndBanner;
};

// GoogleTest finds this by its name and argument and prints the parameter of a failed test with
// it.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.size << (shape.notchAndBanner ? " with a notch and a banner" : "");
}

std::string NameOf(const testing::TestParamInfo<Shape>& info) {
    std::string name = info.param.size;
    std::ranges::replace(name, 'x', '_');
    // The suffix keeps the names unique, as each size occurs twice: 768_1024 and
    // 768_1024_WithNotchAndBanner.
    return name + (info.param.notchAndBanner ? "_WithNotchAndBanner" : "");
}

/// Something that a player reads or taps, where it shows on the screen.
struct Piece {
    std::string name;
    Rect rect;
    // Not owned; kept to tell whether one piece lies inside another, and valid as long as the
    // scene keeps the object.
    const SceneObject* object;
};

/// Greyed out too.
bool IsButton(const SceneObject& object) {
    // A tap may be taken by a running UiButton or by another component that handles pointers and
    // has tap wires.
    if (const auto* button = object.Find<UiButton>(); button && button->IsRunning()) return true;
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const PointerHandler* handler = AsHandler(*component);
        return handler && handler->TapWires();
    });
}

bool IsMasked(const SceneObject& object) {
    // Starts at the parent, so a mask on the object itself does not count.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (MaskOn(*above)) return true;
    }
    return false;
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) path = above->Name() + "/" + path;
    return path;
}

/// Where a picture that keeps its shape shows in its rectangle.
Rect DrawnArea(const UiImage& image) {
    const Rect area = image.GetRect().ScreenRect();
    // The smaller of the two ratios fits the whole picture in: a 200x100 sprite in a 300x300 area
    // gets min(1.5, 3) and shows as 300x150 in the middle.
    const Vec2 size =
        image.sprite.Size() * std::min(area.Size().x / image.sprite.Size().x, area.Size().y / image.sprite.Size().y);
    return Rect::Around(area.Center(), size);
}

bool Overlap(const Rect& a, const Rect& b, float slack) {
    // Negative on an axis where the two lie apart. Both axes must exceed the slack, so a common
    // strip 100 wide and 2 high is no overlap at a slack of 2.
    const Vec2 common = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return common.x > slack && common.y > slack;
}

class ScreenFitTest : public test::GameTest, public testing::WithParamInterface<Shape> {
protected:
    // Done in the constructor, so that the settings are there before a test starts the app.
    ScreenFitTest() {
        Set(fmt::format("device.screen={}", GetParam().size));
        if (GetParam().notchAndBanner) {
            Set("device.notch=true");
            Set("ads.banner=true");
        }
    }

    /// Each of the first levels is won by one straight kick; the third is lost by it, as it kills the referee.
    void StartGame() {
        Start();
        // Set in a running app; the second start brings the menu up with that progress.
        GameProgress::instance()->SetProgress(GameMode::Standard, 1, 3);
        Start();
        for (const auto* level : {"Levels/Level1", "Levels/Level2"}) ProvideOneKickLevel(level);
        ProvideOneKickLevel("Levels/Level3", -5.5F, 2, "Referee", "  - {from: Prefabs/Enemies/Standard, at: [6, 8]}\n");
        Do("wait 1");
        if (const char* folder = std::getenv("VORLAK_SCREEN_SHOTS")) shots = folder;
    }

    /// No button of the end panel lies under the toast of a trophy that the level has just won.
    void ExpectTheToastClear() {
        AchievementsManager::instance()->UnlockAchievement(GPGSIds::achievement_a_good_start);
        Do("wait 1.3");
        ExpectFits("toast over the win panel");
        const Rect toast = Named("AchievementToast").FindInChildren<UiImage>()->GetRect().ScreenRect();
        for (const Piece& button : Pieces(true)) {
            EXPECT_FALSE(Overlap(button.rect, toast, 2)) << button.name << " is under the toast";
        }
        // Lets the toast leave before the next screen is measured.
        Do("wait 5");
    }

    /// What is on the screen that a finger or an eye finds, skipping what a modal panel above hides.
    std::vector<Piece> Pieces(bool buttons) const {
        std::vector<Piece> pieces;
        const SceneObject* banner = FindObjectNamed("BannerAd");
        for (const auto& object : Scene::Current().Objects()) {
            // Masked content, such as a scrolled list, may run past the edges and be cut off
            // there. The banner is not a piece but the thing that pieces are compared with.
            if (!object->IsActive() || IsMasked(*object) || (banner && object->IsWithin(*banner))) continue;
            const auto* rect = object->Find<UiRect>();
            const auto* canvas = object->FindInParents<Canvas>();
            // Below 5 percent opacity a piece counts as not there.
            if (!rect || !canvas || !canvas->IsShown() || GroupState::Of(object.get()).alpha < 0.05F) continue;
            if (buttons ? !IsButton(*object) : !object->Find<UiText>() || object->Get<UiText>().Text().empty())
                continue;
            const Rect area = rect->ScreenRect();
            // With no slack, a piece that shows by a sliver stays in, to be reported as off the
            // screen; one wholly outside is left out.
            if (!Overlap(area, {{}, ScreenSize()}, 0) || HiddenByModal(*object, area)) continue;
            pieces.push_back({PathOf(*object), area, object.get()});
        }
        return pieces;
    }

    /// Behind a panel that covers most of the screen, such as the shade of a pop-up.
    static bool HiddenByModal(const SceneObject& object, const Rect& area) {
        const SceneObject* hit = HitTest(area.Center());
        const Canvas* theirs = hit ? StackedCanvasOf(*hit) : nullptr;
        // The piece is hidden if its centre is hit by something on another stacked canvas that
        // also covers the screen. A small panel over the centre does not hide it, so an overlap
        // can still be found.
        return theirs && theirs != StackedCanvasOf(object) && CoversTheScreen(theirs->Object());
    }

    static const Canvas* StackedCanvasOf(const SceneObject& object) {
        // Climbs from nested canvases to the nearest stacked one; null if there is none.
        const auto* canvas = object.FindInParents<Canvas>();
        while (canvas && !canvas->IsStacked()) canvas = canvas->ParentCanvas();
        return canvas;
    }

    static bool CoversTheScreen(const SceneObject& object) {
        // A child that does not show drops out with all that is below it; an object without a
        // parent is looked into regardless.
        if (!IsShownInPlace(object) && object.Parent()) return false;
        const auto* graphic = object.Find<UiGraphic>();
        if (graphic && graphic->IsRunning() && graphic->blocksPointer) {
            const Vec2 share = object.Get<UiRect>().ScreenRect().Size() / ScreenSize();
            // The share is of the area: 0.9 by 0.9 gives 0.81 and counts, 0.9 by 0.85 gives 0.765
            // and does not.
            if (share.x * share.y > 0.8F) return true;
        }
        return std::ranges::any_of(object.Children(), [](const auto& child) { return CoversTheScreen(*child); });
    }

    static std::optional<Rect> Banner() {
        const SceneObject* banner = FindObjectNamed("BannerAd");
        if (!banner || !banner->IsActive()) return std::nullopt;
        return Named("BannerAd").FindInChildren<UiImage>()->GetRect().ScreenRect();
    }

    /// Every button lies on the screen, clear of the others and of the banner; so does every text.
    void ExpectFits(std::string_view screen) {
        SCOPED_TRACE(screen);
        if (!shots.empty()) {
            std::string file = fmt::format("{}/{}-{}.png", shots, NameOf({GetParam(), 0}), screen);
            // Screen names may be prefab paths, so slashes after the folder are replaced:
            // Prefabs/UI/PrivacyMenu becomes Prefabs_UI_PrivacyMenu. The folder's own slashes must
            // stay.
            std::ranges::replace(file.begin() + static_cast<std::ptrdiff_t>(shots.size()) + 1, file.end(), '/', '_');
            std::ranges::replace(file, ' ', '_');
            Do("screenshot " + file);
        }
        const Rect whole{{-2, -2}, ScreenSize() + 2.0F};
        const std::optional<Rect> banner = Banner();
        // Without this, a missing banner would let the checks against it pass unnoticed.
        EXPECT_EQ(banner.has_value(), GetParam().notchAndBanner);
        const std::vector<Piece> buttons = Pieces(true);
        for (const Piece& button : buttons) {
            EXPECT_TRUE(whole.Contains(button.rect.min) && whole.Contains(button.rect.max))
                << button.name << " is off the screen";
            EXPECT_FALSE(banner && Overlap(button.rect, *banner, 2)) << button.name << " is under the banner";
            for (const Piece& other : buttons) {
                const bool nested = other.object->IsWithin(*button.object) || button.object->IsWithin(*other.object);
                // Comparing addresses within the one vector takes each pair once and no button
                // with itself. A button inside another may overlap it; others may share up to 4
                // pixels on an axis.
                EXPECT_FALSE(&other < &button && !nested && Overlap(button.rect, other.rect, 4))
                    << button.name << " overlaps " << other.name;
            }
        }
        for (const Piece& text : Pieces(false)) {
            EXPECT_TRUE(whole.Contains(text.rect.min) && whole.Contains(text.rect.max))
                << text.name << " is off the screen";
            EXPECT_FALSE(banner && Overlap(text.rect, *banner, 2)) << text.name << " is under the banner";
        }
    }

    /// Set VORLAK_SCREEN_SHOTS to a folder to see each screen there.
    std::string shots;
};

TEST_P(ScreenFitTest, EveryScreenKeepsItsButtonsApartAndOnTheScreen) {
    StartGame();
    ExpectFits("menu");
    // The picture may be smaller than its rectangle, so the area drawn is what buttons must keep
    // clear of.
    const Rect lettering = DrawnArea(Named("Lettering").Get<UiImage>());
    for (const Piece& button : Pieces(true)) {
        EXPECT_FALSE(!button.name.starts_with("Menu/Logo/") && Overlap(button.rect, lettering, 2))
            << button.name << " covers the logo";
    }
    const std::pair<const char*, const char*> screens[]{
        {"Levels", "picker"}, {"Modes", "modes"}, {"Skins", "skins"}, {"Store", "store"}};
    for (const auto& [button, screen] : screens) {
        Do(fmt::format("tap {}; wait 1.2", button));
        ExpectFits(screen);
        // Closing it uncovers the menu, where the next button is tapped.
        Do("back; wait 1");
    }
    Do("tap Achievements; wait 1.5");
    ExpectFits("achievements");
    Do("tap CabinetsTab; wait 1.5");
    ExpectFits("cabinets");
    Do("back; wait 1; tap Options; wait 1");
    ExpectFits("options");
    Do("tap Privacy; wait 1");
    ExpectFits("consent dialog");
    Do("tap Accept; wait 1; back; wait 1");

    // The question about consent comes after a second, and the note that it was withdrawn leaves after one.
    const std::pair<const char*, double> popUps[]{{"Prefabs/UI/UI_RateAppPanel", 0.8},
                                                  {"Prefabs/UI/UI_NoAdsPanel", 0.8},
                                                  {"Prefabs/UI/Modes/GrenadesUnlocked", 0.8},
                                                  {"Prefabs/UI/Achievements/TrophiesPanel", 0.8},
                                                  {"Prefabs/UI/LootBoxes/PreviewPanel", 0.8},
                                                  {"RODO_Info", 1.6},
                                                  {"Prefabs/UI/PrivacyMenu", 0.8},
                                                  {"RODO_CancelConsent_Sucessfully", 0.6},
                                                  {"Prefabs/UI/UI_IAPPanel", 0.8},
                                                  {"Prefabs/UI/UI_IAPPanelNotchAdjusted", 0.8},
                                                  {"Prefabs/UI/End/ExtraMoneyPanel", 0.8},
                                                  {"Prefabs/UI/Modes/HardUnlocked", 0.8},
                                                  {"Prefabs/UI/Modes/PuzzleUnlocked", 0.8},
                                                  {"Prefabs/UI/Modes/HostagesUnlocked", 0.8},
                                                  {"Prefabs/UI/Modes/KillingSpreeUnlocked", 0.8},
                                                  {"Prefabs/UI/LootBoxes/DropPanel", 0.8},
                                                  {"Prefabs/UI/SkinsPanel/LotteryRewardPanel", 0.8}};
    for (const auto& [popUp, wait] : popUps) {
        SceneObject& panel = Instantiate(popUp);
        Do(fmt::format("wait {}", wait));
        ExpectFits(popUp);
        // ExpectFits finds no fault with a pop-up that shows nothing, so a text from inside it has
        // to be found to prove that it opened.
        const auto within = [&](const Piece& it) { return it.object->IsWithin(panel); };
        EXPECT_TRUE(std::ranges::any_of(Pieces(false), within)) << popUp << " does not show";
        // Gone before the next one opens, or the pop-ups would pile up and hide one another.
        panel.Destroy();
        Do("wait 0.1");
    }
    Instantiate("Prefabs/UI/LootBoxes/Shelf", {.parent = &Named("Menu")});
    Do("wait 1");
    ExpectFits("loot boxes");
}

TEST_P(ScreenFitTest, EveryEndOfALevelKeepsItsButtonsApartAndOnTheScreen) {
    StartGame();
    Do("level Standard 2; wait 0.5");
    ExpectFits("HUD");
    Do("shoot 2 -9.5; wait 6");
    ExpectFits("win panel");

    // Enough stars for the first star skin.
    for (const int level : {3, 4, 5, 6}) GameProgress::instance()->SetProgress(GameMode::Standard, level, 3);
    Do("level Standard 1; shoot 2 -9.5; wait 8");
    ExpectFits("win panel with a skin offer");
    ExpectTheToastClear();

    Do("level Standard 1");
    // Shoots in another direction than the winning kick until the level is lost; the limit of six
    // ends the loop if it is still being played.
    for (int shot = 0; shot < 6 && driver->State()["outcome"].Or("") == "playing"; ++shot) Do("shoot -8 0; wait 2");
    Do("wait 3");
    ExpectFits("lose panel");
    Do("level Standard 3; shoot 2 -9.5; wait 5");
    ExpectFits("lose panel for the referee");
}

// Three sizes, from 3:4 to 3:7, each with and without notch and banner.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFitTest,
                         testing::Values(Shape{"768x1024", false}, Shape{"1080x1920", false}, Shape{"1080x2520", false},
                                         Shape{"768x1024", true}, Shape{"1080x1920", true}, Shape{"1080x2520", true}),
                         NameOf);

}  // namespace
}  // namespace game
