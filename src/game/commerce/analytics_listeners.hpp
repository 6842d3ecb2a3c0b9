/*
 * Defines the interface for moments of play and a composite that repeats each moment to the
 * listeners it holds. A call enters through an override, which names the matching interface member
 * and hands it to Tell, and Tell calls that member on each listener in turn. A new moment
 * therefore needs a pure virtual function in the interface and an override in the composite.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/play/level_data.hpp"

namespace game::CustomAnalytics {

/// Hears the moments of play that are worth counting.
class IAnalyticsListener {
public:
    virtual ~IAnalyticsListener() = default;

    // The view does not own its characters, so a listener that keeps the identifier beyond the
    // call must copy it.
    virtual void OnDrawSkinWithCoins(std::string_view skinId) = 0;
    virtual void OnDrawSkinWithAd(std::string_view skinId) = 0;
    virtual void OnAmmunitionDepleted(int levelId) = 0;
    virtual void OnLevelStarted(GameMode gameMode, int levelId) = 0;
    virtual void OnLevelFinished(bool isWon) = 0;
    virtual void OnSkipLevelDenied(int worldId, int levelId) = 0;
    virtual void OnSkipLevelGranted(int worldId, int levelId) = 0;
    virtual void OnRevivePressed(int worldId, int levelId) = 0;
    virtual void OnReviveGranted(int worldId, int levelId) = 0;
    virtual void OnReviveDenied(int worldId, int levelId) = 0;
    virtual void OnSkinsButtonPressedInMainMenu() = 0;
    virtual void OnSkinsButtonPressedInGameRoom() = 0;
    virtual void OnCoinsForAdPressed() = 0;
};

/// Passes every moment on to a list of listeners, in order.
class AnalyticsListenersCompact final : public IAnalyticsListener {
public:
    // Null is ignored, so Tell can call through each entry without a check. Duplicates are not
    // filtered: a listener added twice hears each moment twice.
    void AddListener(std::shared_ptr<IAnalyticsListener> listener) {
        if (listener) analyticsListeners.push_back(std::move(listener));
    }

    void OnDrawSkinWithCoins(std::string_view skinId) override { Tell(&Listener::OnDrawSkinWithCoins, skinId); }
    void OnDrawSkinWithAd(std::string_view skinId) override { Tell(&Listener::OnDrawSkinWithAd, skinId); }
    void OnAmmunitionDepleted(int levelId) override { Tell(&Listener::OnAmmunitionDepleted, levelId); }
    void OnLevelStarted(GameMode gameMode, int levelId) override { Tell(&Listener::OnLevelStarted, gameMode, levelId); }
    void OnLevelFinished(bool isWon) override { Tell(&Listener::OnLevelFinished, isWon); }
    void OnSkipLevelDenied(int worldId, int levelId) override { Tell(&Listener::OnSkipLevelDenied, worldId, levelId); }
    void OnSkipLevelGranted(int worldId, int levelId) override {
        Tell(&Listener::OnSkipLevelGranted, worldId, levelId);
    }
    void OnRevivePressed(int worldId, int levelId) override { Tell(&Listener::OnRevivePressed, worldId, levelId); }
    void OnReviveGranted(int worldId, int levelId) override { Tell(&Listener::OnReviveGranted, worldId, levelId); }
    void OnReviveDenied(int worldId, int levelId) override { Tell(&Listener::OnReviveDenied, worldId, levelId); }
    void OnSkinsButtonPressedInMainMenu() override { Tell(&Listener::OnSkinsButtonPressedInMainMenu); }
    void OnSkinsButtonPressedInGameRoom() override { Tell(&Listener::OnSkinsButtonPressedInGameRoom); }
    void OnCoinsForAdPressed() override { Tell(&Listener::OnCoinsForAdPressed); }

private:
    using Listener = IAnalyticsListener;

    // Args is deduced from the member pointer and from the values, and the two must agree exactly.
    // For OnLevelStarted it is GameMode and int.
    template <class... Args>
    void Tell(void (Listener::*moment)(Args...), Args... args) {
        // The values are passed on without being moved, so the last listener gets the same ones as
        // the first. A listener must not add another to this list from within its call, because
        // push_back may invalidate the loop's iterators.
        for (const auto& listener : analyticsListeners) (*listener.*moment)(args...);
    }

    // Shared ownership keeps a listener alive as long as it is in the list.
    std::vector<std::shared_ptr<IAnalyticsListener>> analyticsListeners;
};

/// Makes the listener behind the `AnalyticsController`. Its list is empty, so the game reports to nobody.
struct AnalyticsListenerFactory {
    // A listener for real reports would be added to the composite here, before it is returned as
    // the plain interface.
    static std::shared_ptr<IAnalyticsListener> Create() { return std::make_shared<AnalyticsListenersCompact>(); }
};

}  // namespace game::CustomAnalytics
