#include "engine/install.hpp"

#include "engine/animation/install.hpp"
#include "engine/audio/install.hpp"

namespace engine {

void InstallEngine(Runtime& runtime) {
    InstallAudio(runtime);
    InstallAnimation(runtime);
}

}  // namespace engine
