#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes travel in strings.
namespace engine {

/// The standard alphabet, padded, without line breaks.
std::string EncodeBase64(std::string_view bytes);
/// White space is skipped. Nothing for any other stray character or a cut-off end.
std::optional<std::string> DecodeBase64(std::string_view text);

inline constexpr std::size_t DES_KEY_LENGTH = 8;

/// DES in CBC mode with PKCS#7 padding. It keeps a file from casual editing and is no protection for secrets. Both
/// throw `std::invalid_argument` unless `key` and `iv` are `DES_KEY_LENGTH` bytes long.
std::string EncryptDesCbc(std::string_view plain, std::string_view key, std::string_view iv);
/// Nothing when the length or the padding is wrong.
std::optional<std::string> DecryptDesCbc(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace engine
