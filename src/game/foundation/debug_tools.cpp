/*
 * Gathers small debugging components that work independently of one another. Two are driven by
 * operations that buttons can be wired to: one counts presses until it sets a global unlock flag,
 * the other forwards requests to the save, achievement and game services. The rest run by
 * themselves each frame, either measuring the frame rate or polling for a key.
 */
#include "game/foundation/debug_tools.hpp"

#include "engine/scene/input.hpp"
#include "engine/scene/runtime.hpp"
#include "game/foundation/globals.hpp"
#include "game/foundation/user_preferences.hpp"
#include "game/meta/achievements_manager.hpp"
#include "platform/device.hpp"
#include "platform/display.hpp"
#include "platform/game_services.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

constexpr int FPS_LABEL_HEIGHT_PERCENT = 2;
constexpr int FPS_FONT_SIZE_PERCENT = 6;
// The share of each new frame time that enters the average; a larger one follows changes faster
// but flickers more.
constexpr float FPS_SMOOTHING = 0.1F;
constexpr float GREEN_FPS = 60;
constexpr float YELLOW_FPS = 50;
constexpr float ORANGE_FPS = 30;

}  // namespace

void DebugModeButton::Describe(Schema<DebugModeButton>& schema) {
    schema.Field("DebugModeText", &DebugModeButton::DebugModeText)
        .Field("requiredForDebug", &DebugModeButton::requiredForDebug)
        .Operation("OnButtonPressed", &DebugModeButton::OnButtonPressed);
}

void DebugModeButton::OnButtonPressed() {
    // The press that unlocks comes after the counted ones: with 100 required, presses 1 to 100
    // only count and the 101st unlocks. Later presses set the flag again and repeat the notice.
    if (clickCount >= requiredForDebug) {
        Globals::instance()->unlockAll = true;
        Start(ShowNotice());
    } else {
        ++clickCount;
    }
}

Routine DebugModeButton::ShowNotice() {
    DebugModeText->Object().SetActive(true);
    co_await Seconds(1);
    DebugModeText->Object().SetActive(false);
}

void GPGSTester::Describe(Schema<GPGSTester>& schema) {
    schema.Field("loginText", &GPGSTester::loginText)
        .Operation("LoginOrLogout", &GPGSTester::LoginOrLogout)
        .Operation("SaveGame", &GPGSTester::SaveGame)
        .Operation("LoadGame", &GPGSTester::LoadGame)
        .Operation("ShowSavedGames", &GPGSTester::ShowSavedGames)
        .Operation("ShowAchivements", &GPGSTester::ShowAchivements)
        .Operation("SyncWithGoogle", &GPGSTester::SyncWithGoogle)
        .Operation("LogMessage", &GPGSTester::LogMessage);
}

void GPGSTester::OnFirstFrame() {
    // The label is set only here, so a sign-in that completes later does not change it.
    loginText->SetText(CurrentPlatform().gameServices->IsSignedIn() ? "Logout" : "Login");
}

void GPGSTester::SaveGame() {
    LogMessage("Trying to save...");
    UserPreferences::instance()->TestSave();
}

void GPGSTester::LoadGame() {
    LogMessage("Trying to load remote...");
    UserPreferences::instance()->LoadRemote();
}

void GPGSTester::ShowSavedGames() {
    CurrentPlatform().gameServices->ShowSavedGames({.title = "Rizuz", .mostShown = 3}, {});
}

void GPGSTester::ShowAchivements() {
    LogMessage("Trying to show achivements UI...");
    // The callback captures nothing, so it can still run after this panel is gone.
    CurrentPlatform().gameServices->ShowAchievements(
        [](platform::ScreenStatus status) { LogInfo("[ACHIVEMENTS] UI callback with status: {}", EnumName(status)); });
}

void GPGSTester::SyncWithGoogle() {
    LogMessage("Trying to sync achievements...");
    AchievementsManager::instance()->SyncAchievementsWithGoogle();
}

void GPGSTester::LogMessage(const std::string& message) {
    LogInfo("[GPGS Tester] {}", message);
}

void FPSDisplay::Describe(Schema<FPSDisplay>& schema) {
    schema.Field("label", &FPSDisplay::label)
        .Field("targetFramerate", &FPSDisplay::targetFramerate)
        .Field("greenColor", &FPSDisplay::greenColor)
        .Field("yellowColor", &FPSDisplay::yellowColor)
        .Field("orangeColor", &FPSDisplay::orangeColor)
        .Field("redColor", &FPSDisplay::redColor);
}

void FPSDisplay::OnFirstFrame() {
    platform::Device& device = *CurrentPlatform().device;
    // Starting from the current setup leaves the display settings that are not changed below as
    // they were.
    platform::DisplaySetup setup = device.CurrentDisplaySetup();
    setup.targetFrameRate = targetFramerate;
    // Vertical sync would tie the pace to the screen's refresh instead of the target.
    setup.verticalSync = false;
    device.SetUpDisplay(setup);

    const glm::ivec2 screen = CurrentPlatform().display->Size();
    // Multiplying before dividing keeps the integer percentage from becoming zero: a height of
    // 1920 gives 1920 * 6 / 100 = 115.
    const int fontSize = screen.y * FPS_FONT_SIZE_PERCENT / 100;
    label->GetRect().SetSize(glm::ivec2(screen.x, screen.y * FPS_LABEL_HEIGHT_PERCENT / 100));
    label->style.size = static_cast<float>(fontSize);
}

void FPSDisplay::OnFrame() {
    // The average starts at 0 and settles over the first frames: at a steady 20 ms it reads 2 ms,
    // then 3.8 ms, and passes 90% of the true value after 22 frames.
    deltaTime = Lerp(deltaTime, Time::RealDelta(), FPS_SMOOTHING);
    // The rate is rounded before the colour is chosen, so 59.6 counts as 60 and is shown in green.
    const float framesPerSecond = std::round(1 / deltaTime);
    label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, framesPerSecond));
    label->color = ColorFor(framesPerSecond);
}

Color FPSDisplay::ColorFor(float framesPerSecond) const {
    // The limits are tested from the highest down, so each line needs only its lower bound; 50 to
    // 59 is yellow, 30 to 49 orange.
    if (framesPerSecond >= GREEN_FPS) return greenColor;
    if (framesPerSecond >= YELLOW_FPS) return yellowColor;
    return framesPerSecond >= ORANGE_FPS ? orangeColor : redColor;
}

void RestartScene::OnFrame() {
    if (Input().key == 'r') LoadScene(SceneName());
}

void ParticleTriger::Describe(Schema<ParticleTriger>& schema) {
    schema.Field("explosion", &ParticleTriger::explosion);
}

void ParticleTriger::OnFrame() {
    if (Input().key == 'a') explosion.Instantiate({.position = Vec2(0, 0)});
}

}  // namespace game
