#pragma once

#include "game/prelude.hpp"

namespace game {

/// Decides what may follow the end of a level: the rate panel, a house ad, an interstitial or the discount offer.
struct GameEndPermissions {
    /// What each end panel does once: counts the game, then asks for a rating or else shows a house ad.
    static void CloseGame();

    static void IncreaseCompletedGames();
    static bool CanRateAppBeShow();
    /// Shows the panel if it is due, and says whether it was.
    static bool RequestRateAppPanel();
    static void ShowRateAppPanel();
    /// Shows the house ad for between levels, and says whether one was cached.
    static bool RequestQuarlowHomeAd();

    /// Runs `onComplete` once an interstitial has closed, or at once when none is due.
    static void OrbelAd(Callback<> onComplete);
    /// Whether an interstitial would be shown now.
    static bool IsInterstitialDue();

    /// Shows the no-ads offer if it is due, and says whether it was.
    static bool ShowDiscountPanel();
};

}  // namespace game
