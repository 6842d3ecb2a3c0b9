/*
 * Reads and changes the coins and gems kept in `UserPreferences::Data()`. Adding and spending work
 * on 64-bit sums that `Saturated` cuts back to an `int`; the silent setters store the result, and
 * only then are the events raised, so a listener that reads the balance finds the new one.
 */
#include "game/foundation/player_currency.hpp"

#include "game/foundation/game_actions.hpp"
#include "game/foundation/saturated.hpp"
#include "game/foundation/user_preferences.hpp"

namespace game {

int PlayerCurrency::Money() {
    return UserPreferences::Data().money;
}

int PlayerCurrency::Gems() {
    return UserPreferences::Data().gems;
}

void PlayerCurrency::SetMoney(int value) {
    UserPreferences::Data().money = value;
}

void PlayerCurrency::SetGems(int value) {
    UserPreferences::Data().gems = value;
}

void PlayerCurrency::AddMoney(int value) {
    // One operand is widened before the addition, so 2,147,483,647 coins plus 1 stay at that limit
    // instead of overflowing.
    SetMoney(Saturated(std::int64_t{Money()} + value));
    OnMoneyValueChanged.Rise();
    GameActions::OnMoneyEarned.Raise(value);
}

void PlayerCurrency::AddGems(int value) {
    SetGems(Saturated(std::int64_t{Gems()} + value));
    OnGemsValueChanged.Rise();
}

bool PlayerCurrency::ConsumeMoney(int value) {
    // An exact balance is enough: 100 coins pay a price of 100 and leave 0.
    if (!HaveMoney(value)) return false;
    SetMoney(Saturated(std::int64_t{Money()} - value));
    OnMoneyValueChanged.Rise();
    GameActions::OnMoneySpent.Raise(value);
    return true;
}

bool PlayerCurrency::ConsumeGems(int value) {
    if (!HaveGems(value)) return false;
    SetGems(Saturated(std::int64_t{Gems()} - value));
    OnGemsValueChanged.Rise();
    return true;
}

}  // namespace game
