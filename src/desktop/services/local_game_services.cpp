/*
 * Plays the part of an online game service using two containers in memory and one JSON file.
 * Activate loads the file, and SignIn succeeds only after that; the other requests then work on
 * memory and answer through Reply. Saved games are written as soon as they are committed, whereas
 * achievement progress is gathered and written later. Both live in the same file, so each write
 * stores everything.
 */
#include "desktop/services/local_game_services.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/formats/cipher.hpp"
#include "engine/formats/files.hpp"
#include "engine/formats/json.hpp"

namespace desktop {

using namespace platform;
using engine::Json;

// Every ricochet is reported, and waiting for the disk each time would make the game stutter.
constexpr std::chrono::seconds REPORT_WRITE_DELAY{10};

// Writes the reports still waiting out the delay; without this the last seconds of progress would
// be lost on exit.
LocalGameServices::~LocalGameServices() {
    if (unstoredSince) Store();
}

void LocalGameServices::Activate() {
    // The exchange makes repeated calls harmless: a second load would append every achievement
    // again.
    if (!std::exchange(active, true) && engine::PathExists(file)) Load();
}

// A file that does not parse is set aside, so the next Store does not overwrite it, and the
// account starts empty. Fields that are absent fall back to defaults instead of failing the load.
void LocalGameServices::Load() {
    const std::optional<Json> account = Json::Parse(engine::ReadWholeFile(file).value_or(""));
    if (!account) {
        engine::SetFileAside(file);
        return;
    }
    for (const auto& [id, entry] : (*account)["achievements"].Members()) {
        const CalendarTime reported(std::chrono::seconds(entry["reported"].Or(std::uint32_t{})));
        achievements.push_back({id, entry["percent"].Or(0.0), reported});
    }
    for (const auto& [name, game] : (*account)["savedGames"].Members()) {
        savedGames[name] = {game["description"].Or(""), std::chrono::seconds(game["played"].Or(0)),
                            engine::DecodeBase64(game["data"].Or("")).value_or("")};
    }
}

// Rewrites the whole file, so a committed saved game also carries pending reports to disk. That is
// why the waiting time is cleared here and not in ReportProgress. Returns whether the file was
// replaced.
bool LocalGameServices::Store() {
    unstoredSince.reset();
    Json::Object progress;
    for (const auto& [id, percent, reported] : achievements) {
        // Whole seconds since the epoch, the unit that Load expects; fractions of a second are
        // dropped.
        const std::time_t seconds = std::chrono::system_clock::to_time_t(reported);
        progress.push_back({id, Json::Object{{"percent", percent}, {"reported", seconds}}});
    }
    Json::Object games;
    for (const auto& [name, game] : savedGames) {
        // Saved data may be any bytes, which JSON strings cannot hold directly, hence the Base64.
        games.push_back({name, Json::Object{{"description", game.description},
                                            {"played", game.playedTime.count()},
                                            {"data", engine::EncodeBase64(game.data)}}});
    }
    return engine::ReplaceFile(file, Json(Json::Object{{"achievements", progress}, {"savedGames", games}}).Text());
}

// Evaluates the state afresh at each call, so a failed attempt also ends an earlier sign-in.
// Refuse gives Canceled; any other failure, including a call before Activate, gives InternalError.
void LocalGameServices::SignIn(Answer<SignInStatus> answer) {
    signedIn = active && conduct == Conduct::Work;
    const SignInStatus failure = conduct == Conduct::Refuse ? SignInStatus::Canceled : SignInStatus::InternalError;
    Reply(std::move(answer), signedIn ? SignInStatus::Success : failure);
}

// Explains why a request is not served: Fail gives InternalError, while a missing sign-in under
// Work gives AuthenticationError. ScreenOutcome follows the same pattern for screens.
SavedGameStatus LocalGameServices::SavedGameOutcome() const {
    if (IsServing()) return SavedGameStatus::Success;
    return conduct == Conduct::Fail ? SavedGameStatus::InternalError : SavedGameStatus::AuthenticationError;
}

ScreenStatus LocalGameServices::ScreenOutcome() const {
    if (IsServing()) return ScreenStatus::Valid;
    return conduct == Conduct::Fail ? ScreenStatus::InternalError : ScreenStatus::NotAuthorized;
}

// With one device there is one copy, so neither the source nor the rule matters.
void LocalGameServices::OpenSavedGame(std::string_view name, DataSource /*source*/, ConflictRule /*rule*/,
                                      Answer<SavedGameStatus, const SavedGame&> answer) {
    // Opening does not look the name up, so a game that was never saved opens with success as
    // well. ReadSavedGame and CommitSavedGame later use the name as the key.
    Reply(std::move(answer), SavedGameOutcome(), SavedGame{std::string(name)});
}

void LocalGameServices::ReadSavedGame(const SavedGame& game, Answer<SavedGameStatus, const std::string&> answer) {
    const auto found = savedGames.find(game.name);
    // A name without an entry is not an error: the status remains Success.
    Reply(std::move(answer), SavedGameOutcome(), IsServing() && found != savedGames.end() ? found->second.data : "");
}

void LocalGameServices::CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update,
                                        Answer<SavedGameStatus> answer) {
    SavedGameStatus status = SavedGameOutcome();
    if (IsServing()) {
        savedGames[game.name] = update;
        // The update is already in memory at this point, so a failed write changes the answer but
        // does not take the update back.
        if (!Store()) status = SavedGameStatus::InternalError;
    }
    Reply(std::move(answer), status);
}

void LocalGameServices::ShowSavedGames(const SavedGamePicker& picker, Answer<ScreenStatus> answer) {
    if (IsServing()) {
        engine::LogInfo("[Game services] {}: {} saved", picker.title, savedGames.size());
        int shown = 0;
        for (const auto& [name, game] : savedGames) {
            // Lists games in name order up to the picker's limit: with five saved and a limit of
            // three, the heading says five and three lines follow.
            if (++shown <= picker.mostShown) engine::LogInfo("[Game services] {}: {}", name, game.description);
        }
    }
    Reply(std::move(answer), ScreenOutcome());
}

void LocalGameServices::LoadAchievements(Answer<const std::vector<AchievementProgress>&> answer) {
    Reply(std::move(answer), IsServing() ? achievements : std::vector<AchievementProgress>());
}

// Creates the entry on the first report of an id. Progress never falls and stops at 100: after 40,
// a report of 25 leaves 40 and one of 130 gives 100.
void LocalGameServices::ReportProgress(std::string_view id, double percent, Answer<bool> answer) {
    if (IsServing()) {
        const auto found = std::ranges::find(achievements, id, &AchievementProgress::id);
        AchievementProgress& entry = found != achievements.end()
                                         ? *found
                                         : achievements.emplace_back(AchievementProgress{.id = std::string(id)});
        entry.percent = std::max(entry.percent, std::min(percent, 100.0));
        entry.lastReported = clock.Now();
        // Only the oldest unwritten report starts the delay. If each report restarted it, a steady
        // stream would never reach the disk.
        if (!unstoredSince) unstoredSince = clock.Now();
        // Checked only when a report arrives, as there is no timer. After a first report at 0
        // seconds, one at 9 seconds stays in memory and one at 12 writes them all.
        if (clock.Now() - *unstoredSince >= REPORT_WRITE_DELAY) Store();
    }
    Reply(std::move(answer), IsServing());
}

void LocalGameServices::ShowAchievements(Answer<ScreenStatus> answer) {
    if (IsServing()) {
        for (const auto& entry : achievements) engine::LogInfo("[Game services] {}: {:.0f}%", entry.id, entry.percent);
    }
    Reply(std::move(answer), ScreenOutcome());
}

}  // namespace desktop
