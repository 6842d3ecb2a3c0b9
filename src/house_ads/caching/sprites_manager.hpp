#pragma once

#include <filesystem>
#include <map>

#include "engine/render/sprite.hpp"
#include "house_ads/http/generic_downloader.hpp"

namespace QuarlowAdsManager {

/// A frame picture that has arrived and waits for the rest of its set.
struct WebSprite {
    FileNameCachedSprite fileType;
    std::string spriteBytes;
    std::filesystem::path filePath;
};

/// Fetches the pictures that frame an image interstitial, and writes them only as a complete set.
class HouseAdsCachingSpritesManager final : public Service<HouseAdsCachingSpritesManager> {
public:
    void Init(int newAppId, std::string newLanguage, PlatformType newPlatform, std::string address);
    /// Does nothing without a server.
    void GetAllSpritesFromServer();
    /// Gives the downloaded picture on a later frame or, while there is none, the default at once. A downloaded one
    /// that is broken also gives the default.
    void GetCachedSprite(FileNameCachedSprite fileType, const Callback<Sprite>& callback);

    static std::filesystem::path GetCurrentPath(int appId, std::string_view language);
    static std::string GetFileNameWithoutExtension(FileNameCachedSprite type) { return std::string(EnumName(type)); }
    static std::string GetFileNameWithExtension(FileNameCachedSprite type);
    static std::filesystem::path GetFullPathWithtExtension(int appId, std::string_view language,
                                                           FileNameCachedSprite type);
    /// The resource path of a default picture.
    static std::string GetFullPathWithoutExtension(FileNameCachedSprite type);
    static std::string GetPathToLocalResourcesDirectory() { return "HouseAds/DefaultSprites/"; }
    static bool IsSpriteDownloaded(const std::filesystem::path& path);
    bool CheckIfSpriteExistsInRAM(int app, const std::string& code) const { return webSprites.contains({app, code}); }

private:
    using JsonRequest = GenericDownloaderJsonWithTypeHouseAdsCachingSpritesManager;
    using BytesRequest = GenericDownloaderBytesWithTypeHouseAdsCachingSpritesManager;
    using BytesInput = HouseAdsCachingSpritesManagerBytesRequestDTO;

    void OnCreated() override;

    void ReceiveJson(const BasicRequestDTO& input, const HouseAdsCachingSpritesManagerResponseDTO& answer);
    void SendGetImageToCache(const BytesInput& input, const std::string& address);
    void ReceiveBytes(const BytesInput& input, const OutputBytesDTO& output);
    void DeleteJsonRequest(std::uint64_t id) { jsonRequests.Remove(id); }
    void DeleteBytesRequest(std::uint64_t id) { bytesRequests.Remove(id); }

    int appId = 0;
    std::string language;
    PlatformType platform{};
    std::string baseAddress;

    std::uint64_t requestId = 0;
    RequestList<JsonRequest> jsonRequests;
    RequestList<BytesRequest> bytesRequests;
    Shared<DeleteRequestEvent> deleteJsonRequestEvent;
    Shared<DeleteRequestEvent> deleteSpriteRequestEvent;
    Shared<JsonRequest::ReceiveGenericDownloaderEvent> receiveJsonEvent;
    Shared<BytesRequest::ReceiveGenericDownloaderEvent> receiveBytesEvent;

    /// By application and language.
    std::map<std::pair<int, std::string>, std::vector<WebSprite>> webSprites;
};

}  // namespace QuarlowAdsManager
