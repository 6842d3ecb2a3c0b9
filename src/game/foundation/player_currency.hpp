#pragma once

#include "game/foundation/subject.hpp"

namespace game {

/// The wallet: the one way to change coins and gems. Sums stop at the limits of an `int`. It never saves; callers do.
struct PlayerCurrency {
    static int Money();
    static int Gems();
    /// These two tell nobody.
    static void SetMoney(int value);
    static void SetGems(int value);

    static bool HaveMoney(int value) { return Money() >= value; }
    static bool HaveGems(int value) { return Gems() >= value; }

    static void AddMoney(int value);
    static void AddGems(int value);
    /// False, with nothing changed, when the player has too little.
    static bool ConsumeMoney(int value);
    static bool ConsumeGems(int value);

    static inline Observable::Subject<> OnMoneyValueChanged;
    static inline Observable::Subject<> OnGemsValueChanged;
};

}  // namespace game
