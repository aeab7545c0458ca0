/*
 * Text becomes ASCII bytes, is padded to whole 32-byte blocks, enciphered in CBC mode and returned
 * as base64; decryption runs the same path backwards. Both directions keep a running block, chain,
 * that starts as the initialisation vector and then holds the previous cipher block, so blocks
 * must be handled in order. Unusable input surfaces as CryptError, never as an empty result.
 */
#include "core/crypto/crypt.h"

#include <openssl/rand.h>

#include <algorithm>
#include <vector>

#include "core/crypto/base64.h"
#include "core/crypto/rijndael256.h"
#include "engine/utf8.h"

namespace core {
namespace {

constexpr std::size_t BLOCK = Rijndael256::BLOCK_BYTES;
constexpr char REPLACEMENT = '?';
constexpr unsigned char ASCII_END = 0x80;

using Bytes = std::vector<std::uint8_t>;
using Block = Rijndael256::Block;

// The size check must precede the copy, because Block has a fixed 32 bytes. `what` names the
// faulty argument in the error message.
Block DecodeBlock(std::string_view text, const char* what) {
    const auto bytes = Base64Decode(text);
    if (!bytes) throw CryptError(std::string(what) + " is not base64");
    if (bytes->size() != BLOCK) throw CryptError(std::string(what) + " must be 32 bytes");
    Block block;
    std::copy(bytes->begin(), bytes->end(), block.begin());
    return block;
}

/// One byte per character: a whole UTF-8 sequence outside ASCII, or a stray byte, becomes one "?".
Bytes ToAscii(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size());
    // Steps by whole sequences, so a two-byte "é" adds one "?" and the result may be shorter than
    // the text.
    for (std::size_t at = 0; at < text.size(); at += engine::Utf8SequenceLength(text, at)) {
        const auto c = static_cast<unsigned char>(text[at]);
        bytes.push_back(c < ASCII_END ? c : REPLACEMENT);
    }
    return bytes;
}

std::string FromAscii(const Bytes& bytes, std::size_t length) {
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        text += bytes[i] < ASCII_END ? static_cast<char>(bytes[i]) : REPLACEMENT;
    return text;
}

}  // namespace

std::string Crypt::EncryptPHP(std::string_view decryptedString, std::string_view key, std::string_view iv) {
    const Rijndael256 cipher(DecodeBlock(key, "key"));
    Block chain = DecodeBlock(iv, "iv");
    Bytes bytes = ToAscii(decryptedString);
    // PKCS #7 always pads, with a whole block when the text already fills its last one.
    const std::size_t padding = BLOCK - bytes.size() % BLOCK;
    // Each added byte holds the number added: 5 bytes of text get 27 bytes of value 27, while 32
    // bytes of text get 32 more of value 32. Decryption reads that count from the last byte.
    bytes.insert(bytes.end(), padding, static_cast<std::uint8_t>(padding));
    for (std::size_t at = 0; at < bytes.size(); at += BLOCK) {
        for (std::size_t i = 0; i < BLOCK; ++i)
            chain[i] ^= bytes[at + i];
        // Enciphers the mix of plain text and previous cipher block in place, which leaves chain
        // ready for the next block.
        cipher.EncryptBlock(chain);
        std::copy(chain.begin(), chain.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return Base64Encode(bytes);
}

std::string Crypt::DecryptPHP(std::string_view encryptedString, std::string_view key, std::string_view iv) {
    const Rijndael256 cipher(DecodeBlock(key, "key"));
    Block chain = DecodeBlock(iv, "iv");
    auto decoded = Base64Decode(encryptedString);
    if (!decoded) throw CryptError("cipher text is not base64");
    Bytes& bytes = *decoded;
    // Encryption always yields at least one block, so empty input is refused too; bytes.back()
    // below relies on that.
    if (bytes.empty() || bytes.size() % BLOCK != 0) throw CryptError("cipher text is not a whole number of blocks");
    for (std::size_t at = 0; at < bytes.size(); at += BLOCK) {
        Block block;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), BLOCK, block.begin());
        // Kept aside because DecryptBlock overwrites block and the plain text overwrites bytes,
        // yet the next block must be combined with this cipher text.
        const Block cipherBlock = block;
        cipher.DecryptBlock(block);
        for (std::size_t i = 0; i < BLOCK; ++i)
            bytes[at + i] = block[i] ^ chain[i];
        chain = cipherBlock;
    }
    const std::size_t padding = bytes.back();
    // The range is tested first: with at least 32 bytes present, a count of 1 to 32 keeps the
    // iterator inside the buffer.
    const bool padded = padding >= 1 && padding <= BLOCK &&
                        std::all_of(bytes.end() - static_cast<std::ptrdiff_t>(padding), bytes.end(),
                                    [padding](std::uint8_t byte) { return byte == padding; });
    if (!padded) throw CryptError("cipher text has invalid padding");
    return FromAscii(bytes, bytes.size() - padding);
}

// The two values are drawn separately into the same buffer. If the second draw fails, key has
// already been replaced while IV keeps its old value.
void Crypt::GenerateKeyIV(std::string& key, std::string& IV) {
    Block fresh;
    for (std::string* out : {&key, &IV}) {
        if (RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) != 1)
            throw CryptError("no random bytes for a key");
        *out = Base64Encode(fresh);
    }
}

}  // namespace core
