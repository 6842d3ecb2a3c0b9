#include "game/install.hpp"

namespace game {

void InstallGame([[maybe_unused]] engine::Runtime& runtime) {}

}  // namespace game
