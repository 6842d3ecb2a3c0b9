#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The cipher of the save files. The key, 8 ASCII characters, is also the initialization vector. Deciphering gives
/// nothing when the input is damaged.
struct DES {
    static std::string Encrypt(std::string_view data, std::string_view key);
    static std::optional<std::string> Decrypt(std::string_view data, std::string_view key);
    static std::string EncryptToBase64(std::string_view text, std::string_view key);
    static std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view key);
};

/// Replaces one of the files that keep the player's save and progress. The data folder holds disk space in reserve
/// for them, so that a disk that others have filled does not stop the next one.
bool ReplaceSaveFile(const std::filesystem::path& file, std::string_view content);

/// Text files in the data folder, enciphered with the progress key.
class EncryptedFile {
public:
    static std::filesystem::path GetPath(std::string_view fileName);
    static bool FileExists(std::string_view fileName);
    /// Empty when the file is missing or cannot be deciphered.
    static std::string ReadFile(std::string_view fileName);
    static void WriteFile(std::string_view fileName, std::string_view content);

private:
    /// The sub-folder of the data folder that holds them.
    static constexpr std::string_view DEEP_PATH{};

    static const std::string& KEY();
};

}  // namespace game
