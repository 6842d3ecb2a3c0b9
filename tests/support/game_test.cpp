/*
 * Starts, stops and steers the whole game for a test. Launch builds a platform from the current
 * options and hands it to a new driver; Close destroys that driver but keeps the calendar time in
 * timePassed, which the next Launch puts back. Do and WaitForScene throw on failure, so a test
 * stops at the step that went wrong.
 */
#include "support/game_test.hpp"

#include "app/settings.hpp"
#include "desktop/base_platform.hpp"
#include "desktop/headless/virtual_clock.hpp"
#include "desktop/services/placeholder_ads.hpp"
#include "engine/formats/files.hpp"
#include "engine/formats/text.hpp"

namespace test {

using desktop::VirtualClock;

void GameTest::Set(std::string_view assignment) {
    app::ApplySetting(options, assignment);
}

void GameTest::Launch() {
    Close();
    platform::Platform platform = MakePlatform();
    // A new clock begins at START. If the last run ended 90 seconds after it, this one begins
    // there too.
    dynamic_cast<VirtualClock&>(*platform.clock).Skip(timePassed);
    // Must be set before the platform is moved into the driver, which may ask for consent as it
    // starts.
    if (adConsentGiven)
        dynamic_cast<desktop::PlaceholderAds&>(*platform.ads).consent = platform::ConsentState::Obtained;
    driver.emplace(std::move(platform));
}

void GameTest::Start() {
    Launch();
    WaitForScene("MainMenu");
}

void GameTest::Close() {
    // Assigned, not added: the clock was moved on by the old timePassed at launch, so the
    // difference already holds it.
    if (driver) timePassed = driver->App().Platform().clock->Now() - VirtualClock::START;
    driver.reset();
}

void GameTest::SkipTime(std::chrono::seconds time) {
    if (driver) {
        Service<VirtualClock>(&platform::Platform::clock).Skip(time);
    } else {
        timePassed += time;
    }
}

void GameTest::WaitForScene(std::string_view name) {
    if (!RunUntil([name] { return engine::SceneName() == name; })) {
        throw std::runtime_error(fmt::format("The scene is '{}', not '{}'", engine::SceneName(), name));
    }
}

engine::Json GameTest::Do(std::string_view commands) {
    engine::Json reply;
    for (const std::string_view command : engine::Split(commands, ';')) {
        // Throws too if no app has been launched. Commands after a failed one are not carried out.
        reply = driver.value().Execute(command);
        if (!reply["ok"].Or(false)) throw std::runtime_error(fmt::format("{}: {}", command, reply["error"].Or("")));
    }
    return reply;
}

void GameTest::ProvideOneKickLevel(const std::string& path, float kickerX, float rivalX, std::string_view rival,
                                   std::string_view moreChildren) {
    // The further children go in as they are, so each line must bring its own indentation and
    // dash.
    Provide(path, fmt::format(R"(from: Prefabs/Level
children:
  - {{from: Prefabs/Props/Ground}}
  - {{from: Prefabs/Player, at: [{}, -11]}}
  - {{from: Prefabs/Enemies/{}, at: [{}, -11]}}
{})",
                              kickerX, rival, rivalX, moreChildren));
}

std::vector<std::string> GameTest::StoredSolutions(game::GameMode mode) {
    // Links are resolved first, so that the parent is the one of the real asset folder.
    const auto folder = std::filesystem::canonical(desktop::AssetFolder()).parent_path() / "tests" / "solutions";
    const std::string file = engine::ReadWholeFile(folder / fmt::format("{}.txt", engine::EnumName(mode))).value_or("");
    std::vector<std::string> solutions;
    for (const std::string_view line : engine::Split(engine::Trimmed(file), '\n')) {
        // Drops a label up to the first colon. Without a colon, npos + 1 wraps to 0 and the whole
        // line is kept.
        solutions.emplace_back(line.substr(line.find(':') + 1));
    }
    return solutions;
}

}  // namespace test
