#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/answers.hpp"
#include "platform/clock.hpp"

namespace platform {

enum class SignInStatus { Success, InternalError, Canceled };
enum class SavedGameStatus { Success, InternalError, AuthenticationError };
enum class ScreenStatus { Valid, InternalError, NotAuthorized };

enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
/// Which copy to keep when two devices have written the same saved game.
enum class ConflictRule { UseMostRecentlySaved, UseLongestPlaytime };

/// An open saved game.
struct SavedGame {
    std::string name;
};

struct SavedGameUpdate {
    std::string description;
    std::chrono::seconds playedTime{};
    std::string data;
};

struct SavedGamePicker {
    std::string title;
    int mostShown = 0;
    bool canCreate = false;
    bool canDelete = false;
};

struct AchievementProgress {
    std::string id;
    /// From 0 to 100.
    double percent = 0;
    CalendarTime lastReported;
};

/// The player's account with the platform: sign-in, saved games and achievements.
class GameServices {
public:
    virtual ~GameServices() = default;

    /// Comes before any other call.
    virtual void Activate() = 0;
    virtual void SignIn(Answer<SignInStatus> answer) = 0;
    virtual bool IsSignedIn() const = 0;

    /// A saved game that does not exist yet opens empty.
    virtual void OpenSavedGame(std::string_view name, DataSource source, ConflictRule rule,
                               Answer<SavedGameStatus, const SavedGame&> answer) = 0;
    virtual void ReadSavedGame(const SavedGame& game, Answer<SavedGameStatus, const std::string&> answer) = 0;
    virtual void CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update,
                                 Answer<SavedGameStatus> answer) = 0;
    virtual void ShowSavedGames(const SavedGamePicker& picker, Answer<ScreenStatus> answer) = 0;

    /// Answers with those that have been reported; with none after a failure.
    virtual void LoadAchievements(Answer<const std::vector<AchievementProgress>&> answer) = 0;
    /// Progress never goes down. The answer tells whether the report arrived.
    virtual void ReportProgress(std::string_view id, double percent, Answer<bool> answer) = 0;
    virtual void ShowAchievements(Answer<ScreenStatus> answer) = 0;
};

}  // namespace platform
