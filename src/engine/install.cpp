#include "engine/install.hpp"

#include "engine/audio/install.hpp"

namespace engine {

void InstallEngine(Runtime& runtime) {
    InstallAudio(runtime);
}

}  // namespace engine
