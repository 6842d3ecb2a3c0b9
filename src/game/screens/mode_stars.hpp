#pragma once

#include <span>
#include <string>

#include "game/play/level_data.hpp"

/// What the menus ask about the stars of the playable modes.
namespace game::ModeStars {

/// How many stars, collected over all modes, open that one.
int Needed(GameMode mode);
/// How many of those the player still lacks; 0 when there are enough.
int Missing(GameMode mode);
/// Unlocks and saves the mode. False when it was unlocked already.
bool UnlockOnce(GameMode mode);
/// The stars collected and the stars possible in these modes together: "14/180".
std::string Tally(std::span<const GameMode> modes);

}  // namespace game::ModeStars
