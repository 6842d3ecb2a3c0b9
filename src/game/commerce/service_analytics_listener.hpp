#pragma once

#include "engine/scene/runtime.hpp"
#include "game/commerce/analytics_listeners.hpp"
#include "platform/analytics.hpp"
#include "platform/platform.hpp"

namespace game::CustomAnalytics {

/// Turns the moments into custom events of the platform's analytics service.
class ServiceAnalyticsListener final : public IAnalyticsListener {
public:
    void OnDrawSkinWithCoins(std::string_view) override { Count("SkinBought With Coins"); }
    void OnDrawSkinWithAd(std::string_view) override { Count("SkinBought With Ads"); }
    void OnAmmunitionDepleted(int levelId) override {
        Send("Ammunition Depleted", {{"LevelId", "LevelId_" + std::to_string(levelId)}});
    }
    void OnLevelStarted(GameMode, int) override {}
    void OnLevelFinished(bool) override {}
    void OnSkipLevelDenied(int, int) override { Count("Skip Level Denied"); }
    void OnSkipLevelGranted(int, int) override { Count("Skip Level Granted"); }
    void OnRevivePressed(int, int) override { Send("Revive Pressed", {{"RevivePressed", 1}}); }
    void OnReviveGranted(int, int) override { Send("Revive Granted", {{"ReviveGranted", 1}}); }
    void OnReviveDenied(int, int) override { Send("Revive Denied", {{"ReviveDenied", 1}}); }
    void OnSkinsButtonPressedInMainMenu() override { Count("Skins Button Pressed in MainMenu"); }
    void OnSkinsButtonPressedInGameRoom() override { Count("Skins Button Pressed in GameRoom"); }
    void OnCoinsForAdPressed() override { Count("CoinsForAd Button Pressed"); }

private:
    static void Send(std::string_view name, const platform::AnalyticsData& data) {
        engine::CurrentPlatform().analytics->CustomEvent(name, data);
    }
    static void Count(const std::string& name) { Send(name, {{name, 1}}); }
};

}  // namespace game::CustomAnalytics
