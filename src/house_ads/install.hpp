#pragma once

namespace engine {
class Runtime;
}

namespace QuarlowAdsManager {

/// Registers the library's components.
void InstallHouseAds(engine::Runtime& runtime);

}  // namespace QuarlowAdsManager
