/*
 * Encodes a direction whose underlying values are the signs that `SignOf` returns.
 */
#pragma once

namespace game {

enum class WalkerMoveDirection { Backwards = -1, Stop = 0, Forward = 1 };

/// -1, 0 or 1.
constexpr float SignOf(WalkerMoveDirection direction) {
    return static_cast<float>(static_cast<int>(direction));
}

}  // namespace game
