#pragma once

namespace engine {

class Runtime;

void InstallAudio(Runtime& runtime);

}  // namespace engine
