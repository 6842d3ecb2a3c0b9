/*
 * Downloads the frame pictures in two stages: one JSON answer gives an address for each picture,
 * then each picture has a byte request of its own. The handlers connected in OnCreated carry an
 * answer from one stage to the next. Arrived pictures gather in webSprites and go to disk together
 * once the set is full. Init has to come before the fetch, which uses the values it stores.
 * GetCachedSprite looks only at the disk, so a picture still waiting in memory is not shown.
 */
#include "house_ads/caching/sprites_manager.hpp"

#include "engine/formats/files.hpp"
#include "house_ads/caching/house_ad.hpp"
#include "house_ads/caching/local_files.hpp"

namespace QuarlowAdsManager {
namespace {

using Manager = HouseAdsCachingSpritesManager;
using enum FileNameCachedSprite;

// The length is also the size of a full set in ReceiveBytes. Each type may stand here only once,
// as a repeated one would make a size that the set can't reach.
constexpr std::array DOWNLOAD_ORDER{
    interstitial_landscape_image_ad_button,   interstitial_landscape_image_close_button,
    interstitial_landscape_image_header,      interstitial_portrait_image_ad_button,
    interstitial_portrait_image_close_button, interstitial_portrait_image_header,
};

// Serves as the validator of the JSON request. An answer that lacks even one address is refused
// and tried again, since its set could never be completed.
bool HasAllAddresses(const HouseAdsCachingSpritesManagerResponseDTO& answer) {
    return std::ranges::none_of(DOWNLOAD_ORDER, [&](auto type) { return answer.AddressOf(type).empty(); });
}

}  // namespace

void Manager::OnCreated() {
    Listen(deleteJsonRequestEvent, this, &Manager::DeleteJsonRequest);
    Listen(deleteSpriteRequestEvent, this, &Manager::DeleteBytesRequest);
    Listen(receiveJsonEvent, this, &Manager::ReceiveJson);
    Listen(receiveBytesEvent, this, &Manager::ReceiveBytes);
}

void Manager::Init(int newAppId, std::string newLanguage, PlatformType newPlatform, std::string address) {
    appId = newAppId;
    language = std::move(newLanguage);
    platform = newPlatform;
    baseAddress = std::move(address);
}

void Manager::GetAllSpritesFromServer() {
    if (baseAddress.empty()) return;
    const std::string address = baseAddress + "GetStaticSprites.php";
    // The address, application and language decide what is the same; the platform is not compared.
    // When Restart finds such a request, no second one is added.
    const auto asksTheSame = [&](const JsonRequest& request) {
        return request.GetHttp() == address && request.GetInputDTO().IsFor(appId, language);
    };
    if (jsonRequests.Restart(asksTheSame)) return;

    const std::uint64_t id = requestId++;
    jsonRequests.Add(*this, fmt::format("HouseAdsCachingSpritesManager_GetAllSpritesFromServerRequest_{}", id))
        .SetRequestDataAndSend(address, id, {appId, language, platform}, receiveJsonEvent, deleteJsonRequestEvent,
                               HasAllAddresses);
}

void Manager::ReceiveJson(const BasicRequestDTO& input, const HouseAdsCachingSpritesManagerResponseDTO& answer) {
    // The input travels on with each picture, so its bytes are filed under the application and
    // language they were asked for, even if Init has changed the current ones since.
    for (const FileNameCachedSprite type : DOWNLOAD_ORDER) SendGetImageToCache({input, type}, answer.AddressOf(type));
}

void Manager::SendGetImageToCache(const BytesInput& input, const std::string& address) {
    // The address counts too, so a picture whose address has changed gets a new request although
    // its type is the same.
    const auto asksTheSame = [&](const BytesRequest& request) {
        const BytesInput& asked = request.GetInputDTO();
        return request.GetHttp() == address && asked.IsFor(input.applicationId, input.language) &&
               asked.fileType == input.fileType;
    };
    if (bytesRequests.Restart(asksTheSame)) return;

    const std::uint64_t id = requestId++;
    bytesRequests.Add(*this, fmt::format("HouseAdsCachingSpritesManagerRequest_{}", id))
        .SetRequestDataAndSend(address, id, input, receiveBytesEvent, deleteSpriteRequestEvent, {});
}

void Manager::ReceiveBytes(const BytesInput& input, const OutputBytesDTO& output) {
    std::vector<WebSprite>& set = webSprites[{input.applicationId, input.language}];
    // A picture that comes again replaces its earlier copy, so the size counts distinct types.
    // With five of the six types present, a repeat of one leaves the size at five and nothing is
    // written.
    std::erase_if(set, [&](const WebSprite& sprite) { return sprite.fileType == input.fileType; });
    set.push_back(
        {input.fileType, output.bytes, GetFullPathWithtExtension(input.applicationId, input.language, input.fileType)});
    if (set.size() < DOWNLOAD_ORDER.size()) return;

    // The set is taken out and left empty under its key, so the next round of downloads starts
    // counting from none.
    for (const WebSprite& sprite : std::exchange(set, {})) {
        // The set comes at every start and seldom changes.
        if (ReadWholeFile(sprite.filePath) != sprite.spriteBytes) ReplaceFile(sprite.filePath, sprite.spriteBytes);
    }
}

void Manager::GetCachedSprite(FileNameCachedSprite fileType, const Callback<Sprite>& callback) {
    // Both branches below end here, and an empty sprite stands for "nothing downloaded". The file
    // type and the callback are captured by value, because a loaded picture arrives after this
    // method has returned.
    const Callback<Sprite> orDefault(this, [=](const Sprite& downloaded) {
        callback(downloaded ? downloaded : Sprite::Load(GetFullPathWithoutExtension(fileType)));
    });
    const std::filesystem::path path = GetFullPathWithtExtension(appId, language, fileType);
    if (IsSpriteDownloaded(path)) {
        Start(LoadSprite(FILE_SCHEME + path.string(), orDefault));
    } else {
        orDefault({});
    }
}

std::filesystem::path Manager::GetCurrentPath(int appId, std::string_view language) {
    return ApplicationFolder(appId, language);
}

std::string Manager::GetFileNameWithExtension(FileNameCachedSprite type) {
    return GetFileNameWithoutExtension(type) + ".png";
}

std::filesystem::path Manager::GetFullPathWithtExtension(int appId, std::string_view language,
                                                         FileNameCachedSprite type) {
    return GetCurrentPath(appId, language) / GetFileNameWithExtension(type);
}

std::string Manager::GetFullPathWithoutExtension(FileNameCachedSprite type) {
    return GetPathToLocalResourcesDirectory() + GetFileNameWithoutExtension(type);
}

bool Manager::IsSpriteDownloaded(const std::filesystem::path& path) {
    return PathExists(path);
}

}  // namespace QuarlowAdsManager
