#pragma once

namespace engine {

class Runtime;

void InstallPhysics(Runtime& runtime);

}  // namespace engine
