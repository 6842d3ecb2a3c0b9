#include "house_ads/caching/local_files.hpp"

#include "engine/formats/files.hpp"
#include "engine/scene/runtime.hpp"
#include "house_ads/caching/house_ad.hpp"
#include "platform/platform.hpp"

namespace QuarlowAdsManager {

std::filesystem::path ApplicationFolder(int appId, std::string_view language) {
    return CurrentPlatform().dataFolder / std::to_string(appId) / language / "";
}

std::filesystem::path LocalPath(std::string_view address) {
    const std::string_view scheme = FILE_SCHEME;
    return address.starts_with(scheme) ? address.substr(scheme.size()) : address;
}

Routine LoadSprite(std::string address, Callback<Sprite> onLoaded) {
    // Read at once: by the next frame the cache may hold another ad.
    std::string file = ReadWholeFile(LocalPath(address)).value_or("");
    struct Decoded final : Referable {
        std::optional<std::shared_ptr<Texture>> texture;
    };
    // The routine's own: should it end first, the answer finds it gone and is dropped.
    const auto decoded = std::make_unique<Decoded>();
    Texture::DecodeLater(
        std::move(file), Texture::LARGEST_SHOWN,
        {decoded.get(), [&decoded = *decoded](const std::shared_ptr<Texture>& texture) { decoded.texture = texture; }});
    co_await Until([&decoded] { return decoded->texture.has_value(); });

    const std::shared_ptr<Texture> texture = *decoded->texture;
    if (texture) {
        texture->name = address;
        texture->pointFiltered = true;
    } else {
        LogWarning("Cannot show {}: it is no picture, or too large", address);
    }
    onLoaded(Sprite(texture));
}

}  // namespace QuarlowAdsManager
