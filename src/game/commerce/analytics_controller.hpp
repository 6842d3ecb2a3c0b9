/*
 * Gives game code static functions for reporting moments of play, and forwards each call at once
 * to one shared listener. The listener comes from AnalyticsListenerFactory, so where the reports
 * go is decided there and callers stay as they are. A new moment needs a function here and one in
 * IAnalyticsListener.
 */
#pragma once

#include "game/commerce/analytics_listeners.hpp"

namespace game::CustomAnalytics {

/// Where game code reports the moments of play.
class AnalyticsController {
public:
    static void OnDrawSkinWithCoins(std::string_view skinId) { listener->OnDrawSkinWithCoins(skinId); }
    static void OnDrawSkinWithAd(std::string_view skinId) { listener->OnDrawSkinWithAd(skinId); }
    static void OnAmmunitionDepleted(int levelId) { listener->OnAmmunitionDepleted(levelId); }
    static void OnLevelStarted(GameMode gameMode, int levelId) { listener->OnLevelStarted(gameMode, levelId); }
    // Carries no level, so a listener that needs one has to remember it from OnLevelStarted.
    static void OnLevelFinished(bool isWon) { listener->OnLevelFinished(isWon); }
    static void OnSkipLevelDenied(int worldId, int levelId) { listener->OnSkipLevelDenied(worldId, levelId); }
    static void OnSkipLevelGranted(int worldId, int levelId) { listener->OnSkipLevelGranted(worldId, levelId); }
    static void OnRevivePressed(int worldId, int levelId) { listener->OnRevivePressed(worldId, levelId); }
    static void OnReviveGranted(int worldId, int levelId) { listener->OnReviveGranted(worldId, levelId); }
    static void OnReviveDenied(int worldId, int levelId) { listener->OnReviveDenied(worldId, levelId); }
    static void OnSkinsButtonPressedInMainMenu() { listener->OnSkinsButtonPressedInMainMenu(); }
    static void OnSkinsButtonPressedInGameRoom() { listener->OnSkinsButtonPressedInGameRoom(); }
    static void OnCoinsForAdPressed() { listener->OnCoinsForAdPressed(); }

private:
    // Inline, so all files that include this header share one listener. The pointer is const and
    // cannot be exchanged later.
    static inline const std::shared_ptr<IAnalyticsListener> listener = AnalyticsListenerFactory::Create();
};

}  // namespace game::CustomAnalytics

namespace game {
using CustomAnalytics::AnalyticsController;
}
