/*
 * Tests panels that open, close and fade, and elements that adapt to the shape of the screen. The
 * fixture builds a screen with a shade and a box named Body, into which a test adds the component
 * it needs; the animation is then run to a chosen moment and scale, position, height or alpha is
 * read. Tests that end in destruction hold a Ref, which turns false once its object is gone.
 */
#include "game/foundation/panel_animations.hpp"
#include "support/empty_menu_test.hpp"

namespace game {
namespace {

class Panels : public test::EmptyMenuTest {
protected:
    Panels() { StartEmpty(); }

    /// A screen that holds a shade and a body, with these further lines.
    SceneObject& Screen(const std::string& lines, const std::string& bodyKeys = "") {
        // The first argument adds keys to the screen itself, the second to Body. Doubled braces
        // come out of the formatter as single ones, and empty bodyKeys just leave a trailing
        // comma.
        return Spawn(
            fmt::format("from: Prefabs/UI/Kit/Screen\n{}\nchildren:\n"
                        "  - {{from: Prefabs/UI/Kit/Shade, CanvasGroup: {{}}}}\n"
                        "  - {{from: Prefabs/UI/Kit/Box, name: Body, size: 600, {}}}",
                        lines, bodyKeys));
    }

    SmallPanelBehavior& OpenSmallPanel() {
        auto& panel = Screen("SmallPanelBehavior: {closeType: Disable, backgroundImage: Shade, panelTransform: Body}")
                          .Get<SmallPanelBehavior>();
        panel.Open();
        return panel;
    }
};

TEST_F(Panels, TheBackKeyClosesOnlyTheNewestPanelThatStillExists) {
    SmallPanelBehavior& lower = OpenSmallPanel();
    SmallPanelBehavior& upper = OpenSmallPanel();
    // This third panel is destroyed without being closed, so the back key has to pass over it and
    // reach upper.
    OpenSmallPanel().Object().Destroy();
    // lower registered itself when it opened, so a second registration is refused with false.
    EXPECT_FALSE(BackManager::instance()->RegisterObject(lower));

    Do("wait 0.5; back; wait 0.5");
    EXPECT_FALSE(upper.Object().IsActive());
    EXPECT_TRUE(lower.Object().IsActive());

    // Reopening 0.1 seconds into the closing must cancel it: the panel stays active and Body
    // returns to full scale.
    Do("back; wait 0.1");
    lower.Open();
    RunFor(0.5);
    EXPECT_TRUE(lower.Object().IsActive()) << "opened again while it was closing";
    EXPECT_EQ(Named("Body").LocalScale(), Vec2(1));
}

TEST_F(Panels, AFadeTurnsBackFromWhereItIs) {
    const Ref<SceneObject> screen =
        Screen("CanvasPanelAnimation: {content: Body, animationTime: 1, delay: 0, destroyOnHide: true}");
    auto& animation = screen->Get<CanvasPanelAnimation>();
    animation.FadeIn();
    RunFor(0.5);
    animation.FadeOut();
    RunFor(0.5);
    // Half a second of fading in reaches 0.5. Fading out takes the whole animationTime from there,
    // so half a second later alpha is 0.25 and not 0.
    EXPECT_NEAR(screen->Get<CanvasGroup>().Alpha(), 0.25, 0.02);
    EXPECT_NEAR(Named("Body").LocalScale().x, 0.775, 0.01);
    EXPECT_FALSE(animation.Interactable());
    RunFor(0.6);
    EXPECT_FALSE(screen);
}

TEST_F(Panels, APopUpEndsAsItWasLaidOutAndIsDestroyedOnLeaving) {
    const Ref<PopUpPanelAnimator> popUp =
        Screen(
            "PopUpPanelAnimator: {panelTransform: Body, panelContentTransform: Body, backgroundTransform: Shade, "
            "panelStartingPos: [0, 2000]}",
            "position: [0, 50]")
            .Get<PopUpPanelAnimator>();
    const auto& body = Named("Body").Get<UiRect>();
    popUp->SetStartingValues();
    // The starting values flatten the body to height 0; the checks after appearing show that the
    // laid-out height of 600 and position of [0, 50] are restored.
    EXPECT_EQ(body.Height(), 0);

    popUp->AppearPopUp();
    RunFor(1);
    EXPECT_EQ(body.Height(), 600);
    EXPECT_EQ(body.AnchoredPosition(), Vec2(0, 50));

    popUp->DisappearPopUp();
    RunFor(0.8);
    EXPECT_FALSE(popUp);
}

TEST_F(Panels, ElementsScaleWithTheScreensShape) {
    // 540x1200 has a width to height ratio of 0.45, which is 0.8 of the 0.5625 of a 9:16 screen,
    // and ResizeBigger expects the inverse, 1.25. A minScale of 0.9 lifts the 0.8. The last screen
    // is one pixel taller than 9:16 and must still give exactly 1.
    const std::vector<std::tuple<std::string, std::string, float>> cases{
        {"540x1200", "CustomElementScaler: {}", 0.8F},
        {"540x1200", "CustomElementScaler: {minScale: 0.9}", 0.9F},
        {"540x1200", "CustomElementScalerThickAndThin: {resizeMode: ResizeBigger, ignoreThickMaxScale: true}", 1.25F},
        {"675x960", "CustomElementScalerThickAndThin: {multiplierThinScale: 0.5}", 0.4F},
        {"540x961", "CustomElementScalerThickAndThin: {}", 1},
    };
    for (const auto& [screen, scaler, scale] : cases) {
        Set("device.screen=" + screen);
        StartEmpty();
        Screen("", scaler);
        RunFrames(2);
        EXPECT_FLOAT_EQ(Named("Body").LocalScale().x, scale) << screen << " " << scaler;
    }
}

TEST_F(Panels, ANotchPushesABannerDown) {
    for (const bool notch : {false, true}) {
        options.device.notch = notch;
        StartEmpty();
        Screen("", "position: [0, -10], WorldBeginNotchAdjustment: {}");
        EXPECT_EQ(Named("Body").Get<UiRect>().AnchoredPosition().y, notch ? -100 : -10);
    }
}

TEST_F(Panels, ARectangleFollowsItsChildUpToWhatIsLeftOfTheScreen) {
    Screen("",
           "children: [{name: Header, UiRect: {size: 420}}, {name: Fitted, UiRect: {size: 10}, FitRectToChild: "
           "{onChildReachedMaxSize: [Header.SetActive: false]}, children: [{name: List, UiRect: {size: 300}}]}]");
    const auto& fitted = Named("Fitted").Get<UiRect>();
    const SceneObject& header = Named("Header");
    RunFrames();
    EXPECT_EQ(fitted.Height(), 300);
    EXPECT_TRUE(header.IsActive());

    Named("List").Get<UiRect>().SetHeight(5000);
    RunFrames();
    // The list asks for 5000 but the rectangle stops at 1500, and reaching that limit fires the
    // event that hides the header.
    EXPECT_EQ(fitted.Height(), 1500);
    EXPECT_FALSE(header.IsActive());
}

}  // namespace
}  // namespace game
