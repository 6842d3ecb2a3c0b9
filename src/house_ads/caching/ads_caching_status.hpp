#pragma once

#include <filesystem>
#include <functional>

#include "engine/formats/ini.hpp"
#include "house_ads/enums.hpp"

namespace QuarlowAdsManager {

/// A placement's "status.ini". Every call goes to the disk. All but the two flags describe the newest creative.
class AdsCachingStatus {
public:
    static constexpr std::string_view FILE_NAME = "status.ini";

    /// Writes a new file when the folder has none.
    explicit AdsCachingStatus(const std::filesystem::path& placementFolder);

    bool Exists() const;

    /// Whether "tmp/" was given a complete creative.
    bool IsTmpReady() const { return ReadKey(TMP_READY) == 1; }
    /// Whether "uncompressed/" holds the creative that is described here.
    bool IsAdCached() const { return ReadKey(IS_AD_CACHED) == 1; }
    AdType CachedAdType() const { return AdType{ReadKey(CACHED_AD_TYPE)}; }
    std::string AdURL() const { return ReadStringKey(AD_URL); }
    std::string ButtonColor() const { return ReadStringKey(BUTTON_COLOR); }
    std::string ButtonText() const { return ReadStringKey(BUTTON_TEXT); }
    std::string AdName() const { return ReadStringKey(AD_NAME); }

    void SetTmpReady(bool ready) { WriteKey(TMP_READY, ready); }
    void SetAdCached(bool cached) { WriteKey(IS_AD_CACHED, cached); }
    void SetCachedAdType(AdType type) { WriteKey(CACHED_AD_TYPE, static_cast<int>(type)); }
    void SetAdURL(std::string_view url) { WriteKey(AD_URL, url); }
    void SetButtonColor(std::string_view color) { WriteKey(BUTTON_COLOR, color); }
    void SetButtonText(std::string_view text) { WriteKey(BUTTON_TEXT, text); }
    void SetAdName(std::string_view name) { WriteKey(AD_NAME, name); }

    int ReadKey(std::string_view key) const;
    std::string ReadStringKey(std::string_view key) const;
    void WriteKey(std::string_view key, int value) { WriteKey(key, std::to_string(value)); }
    void WriteKey(std::string_view key, std::string_view value);
    /// The keys that `write` sets reach the disk all at once or not at all.
    void WriteTogether(const std::function<void()>& write);

private:
    static constexpr std::string_view TMP_READY = "tmp_ready";
    static constexpr std::string_view IS_AD_CACHED = "is_ad_cached";
    static constexpr std::string_view CACHED_AD_TYPE = "cached_ad_type";
    static constexpr std::string_view AD_URL = "ad_url";
    static constexpr std::string_view BUTTON_COLOR = "button_color";
    static constexpr std::string_view BUTTON_TEXT = "button_text";
    static constexpr std::string_view AD_NAME = "ad_name";

    engine::Ini Load() const;

    std::filesystem::path path;
    /// Only during `WriteTogether`.
    std::optional<engine::Ini> draft;
};

}  // namespace QuarlowAdsManager
