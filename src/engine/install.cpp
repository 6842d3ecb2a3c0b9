/*
 * Runs the install steps for audio, physics, rendering, UI and animation, in that order, on the
 * runtime it is given.
 */
#include "engine/install.hpp"

#include "engine/animation/install.hpp"
#include "engine/audio/install.hpp"
#include "engine/physics/install.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void InstallEngine(Runtime& runtime) {
    InstallAudio(runtime);
    InstallPhysics(runtime);
    InstallRender(runtime);
    InstallUi(runtime);
    InstallAnimation(runtime);
}

}  // namespace engine
