#include "engine/install.hpp"

namespace engine {

void InstallEngine([[maybe_unused]] Runtime& runtime) {}

}  // namespace engine
