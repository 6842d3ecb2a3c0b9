#pragma once

#include "game/foundation/user_preferences.hpp"

namespace game {

using AchievementRecords = std::vector<std::shared_ptr<AchievementSaveData>>;

/// Where the achievements' records are kept between runs.
class IAchievementsSaveLoadService {
public:
    virtual ~IAchievementsSaveLoadService() = default;

    virtual void Save(const AchievementRecords& data) = 0;
    virtual void Load(AchievementRecords& data) = 0;
};

/// Shares the records with the player's data. It writes no file: the next `UserPreferences::Save` does.
class AchievementsSaveLoadService final : public IAchievementsSaveLoadService {
public:
    void Save(const AchievementRecords& data) override { UserPreferences::Data().achievements = data; }
    void Load(AchievementRecords& data) override { data = UserPreferences::Data().achievements; }
};

}  // namespace game
