#pragma once

#include "engine/scene/component.hpp"

// The library is written in the engine's vocabulary, so it may use it without the prefix.
namespace QuarlowAdsManager {
using namespace engine;
}
