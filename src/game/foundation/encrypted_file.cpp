/*
 * Stores text files in the data folder as Base64 over DES. Writing enciphers first and encodes
 * second, and reading undoes the two in reverse. Each write goes through the replacement function
 * that draws on the shared disk reserve.
 */
#include "game/foundation/encrypted_file.hpp"

#include "engine/formats/cipher.hpp"
#include "engine/formats/files.hpp"
#include "engine/scene/runtime.hpp"
#include "game/prelude.hpp"
#include "platform/platform.hpp"

namespace game {

bool ReplaceSaveFile(const std::filesystem::path& file, std::string_view content) {
    // Room for a save several times as long as the 22 KB of a player who has met every trophy.
    constexpr std::uintmax_t RESERVE = std::uintmax_t{64} << 10;
    // The reserve is one file in the data folder, the same for every save file, so its name must
    // stay the same between calls.
    return SpaceReserve(CurrentPlatform().dataFolder / "reserved-space", RESERVE).ReplaceFile(file, content);
}

std::string DES::Encrypt(std::string_view data, std::string_view key) {
    return EncryptDesCbc(data, key, key);
}

std::optional<std::string> DES::Decrypt(std::string_view data, std::string_view key) {
    return DecryptDesCbc(data, key, key);
}

std::string DES::EncryptToBase64(std::string_view text, std::string_view key) {
    return EncodeBase64(Encrypt(text, key));
}

std::optional<std::string> DES::DecryptFromBase64(std::string_view base64, std::string_view key) {
    const std::optional<std::string> data = DecodeBase64(base64);
    // Text that is not valid Base64 ends here with nothing, the same result as a failed
    // decipherment, so callers have one failure to handle.
    return data ? Decrypt(*data, key) : std::nullopt;
}

std::filesystem::path EncryptedFile::GetPath(std::string_view fileName) {
    return CurrentPlatform().dataFolder / DEEP_PATH / fileName;
}

bool EncryptedFile::FileExists(std::string_view fileName) {
    return PathExists(GetPath(fileName));
}

std::string EncryptedFile::ReadFile(std::string_view fileName) {
    // A missing file is read as empty text and goes through the same steps. Callers that must tell
    // a missing file from an empty result can ask FileExists.
    return DES::DecryptFromBase64(ReadWholeFile(GetPath(fileName)).value_or(""), KEY()).value_or("");
}

void EncryptedFile::WriteFile(std::string_view fileName, std::string_view content) {
    ReplaceSaveFile(GetPath(fileName), DES::EncryptToBase64(content, KEY()));
}

const std::string& EncryptedFile::KEY() {
    return CurrentPlatform().settings.save.progressKey;
}

}  // namespace game
