/*
 * Declares a local account that answers the game's requests through the queue handed to StandIn.
 * Activate has to come before SignIn, and a successful SignIn before anything is served. Memory
 * holds the current state, and the file follows it, at once for saved games and with a delay for
 * achievements.
 */
#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "desktop/services/stand_in.hpp"
#include "platform/game_services.hpp"

namespace desktop {

/// Game services with one local account, whose achievements and saved games are kept in a file.
class LocalGameServices final : public platform::GameServices, public StandIn {
public:
    // Does not touch the file yet; Activate reads it. The clock is kept by reference and must
    // outlive this object.
    LocalGameServices(platform::AnswerQueue& answers, const platform::Clock& clock, std::filesystem::path file)
        : StandIn(answers), clock(clock), file(std::move(file)) {}
    ~LocalGameServices() override;

    void Activate() override;
    void SignIn(platform::Answer<platform::SignInStatus> answer) override;
    // Tells how the last SignIn ended. It does not follow later changes of `conduct`, which
    // IsServing does.
    bool IsSignedIn() const override { return signedIn; }

    void OpenSavedGame(std::string_view name, platform::DataSource source, platform::ConflictRule rule,
                       platform::Answer<platform::SavedGameStatus, const platform::SavedGame&> answer) override;
    void ReadSavedGame(const platform::SavedGame& game,
                       platform::Answer<platform::SavedGameStatus, const std::string&> answer) override;
    void CommitSavedGame(const platform::SavedGame& game, const platform::SavedGameUpdate& update,
                         platform::Answer<platform::SavedGameStatus> answer) override;
    void ShowSavedGames(const platform::SavedGamePicker& picker,
                        platform::Answer<platform::ScreenStatus> answer) override;

    void LoadAchievements(platform::Answer<const std::vector<platform::AchievementProgress>&> answer) override;
    void ReportProgress(std::string_view id, double percent, platform::Answer<bool> answer) override;
    void ShowAchievements(platform::Answer<platform::ScreenStatus> answer) override;

    // Shows memory, not the file, and needs no sign-in.
    const std::map<std::string, platform::SavedGameUpdate>& SavedGames() const { return savedGames; }
    const std::vector<platform::AchievementProgress>& Achievements() const { return achievements; }

private:
    // The condition for every request that reads or changes the account. Both parts are needed,
    // because `conduct` may change after a successful sign-in.
    bool IsServing() const { return signedIn && conduct == Conduct::Work; }
    platform::SavedGameStatus SavedGameOutcome() const;
    platform::ScreenStatus ScreenOutcome() const;
    void Load();
    bool Store();

    const platform::Clock& clock;
    std::filesystem::path file;
    // Set by the first Activate and never cleared, which limits loading to once.
    bool active = false;
    bool signedIn = false;
    /// When the oldest report that is not in the file yet arrived.
    std::optional<platform::CalendarTime> unstoredSince;
    std::map<std::string, platform::SavedGameUpdate> savedGames;
    // In the order of first report, with one entry per id as long as the loaded file has no
    // repeats.
    std::vector<platform::AchievementProgress> achievements;
};

}  // namespace desktop
