/*
 * Wraps Nettle's Base64 and DES-CBC functions for strings. Encryption pads the text before
 * `RunCbc`, and decryption checks and strips that padding afterwards; both directions share
 * `RunCbc`, which works in place on its own copy of the data.
 */
#include "engine/formats/cipher.hpp"

#include <stdexcept>

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

namespace engine {
namespace {

const std::uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* WritableBytes(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

// The size of `data` must be a multiple of the block size, which both callers ensure. `iv` is
// taken by value because chaining overwrites it.
template <auto chain, auto cipher>
std::string RunCbc(std::string data, std::string_view key, std::string iv) {
    if (key.size() != DES_KEY_SIZE || iv.size() != DES_BLOCK_SIZE) {
        throw std::invalid_argument("A DES key must be 8 bytes long");
    }
    des_ctx context{};
    des_set_key(&context, Bytes(key));
    // Nettle passes the context as an untyped pointer, so this restores its type.
    const auto onBlocks = [](const void* des, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
        cipher(static_cast<const des_ctx*>(des), length, to, from);
    };
    chain(&context, onBlocks, DES_BLOCK_SIZE, WritableBytes(iv), data.size(), WritableBytes(data), Bytes(data));
    return data;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), Bytes(bytes));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    base64_decode_ctx context{};
    base64_decode_init(&context);
    // This is an upper bound; decoding replaces it with the number of bytes written, to which the
    // string is then cut.
    std::size_t length = BASE64_DECODE_LENGTH(text.size());
    std::string bytes(length, '\0');
    if (!base64_decode_update(&context, &length, WritableBytes(bytes), text.size(), text.data()) ||
        !base64_decode_final(&context)) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

std::string EncryptDesCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    // Padding is never empty: 5 bytes gain three bytes of value 3, and 8 bytes gain a whole block
    // of 8s. So the last byte always tells how much to remove.
    const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::string padded = std::string(plain).append(padding, static_cast<char>(padding));
    return RunCbc<cbc_encrypt, des_encrypt>(std::move(padded), key, std::string(iv));
}

std::optional<std::string> DecryptDesCbc(std::string_view cipher, std::string_view key, std::string_view iv) {
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    std::string plain = RunCbc<cbc_decrypt, des_decrypt>(std::string(cipher), key, std::string(iv));
    const auto padding = static_cast<std::uint8_t>(plain.back());
    // The range is checked first, so the padding can't be longer than the text, which holds at
    // least one block.
    if (padding == 0 || padding > DES_BLOCK_SIZE || !plain.ends_with(std::string(padding, plain.back()))) {
        return std::nullopt;
    }
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace engine
