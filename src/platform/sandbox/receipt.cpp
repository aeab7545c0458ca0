/*
 * Turns a receipt into signed text and back. Signing dumps the fields as JSON, signs those exact
 * bytes with Ed25519 and joins both parts in base64. Checking goes the other way: it splits and
 * decodes the text, verifies the signature over the decoded bytes, and only then parses them as
 * JSON. Unusable keys throw ReceiptKeyError, while a bad receipt text gives nullopt.
 */
#include "platform/sandbox/receipt.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t KEY_BYTES = 32;
constexpr std::size_t SIGNATURE_BYTES = 64;
constexpr std::size_t BASE64_GROUP = 4;
constexpr std::size_t BYTES_PER_GROUP = 3;
constexpr char SEPARATOR = '.';
constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Receipts carry two short ids and a time; anything much longer is not one of ours.
constexpr std::size_t LONGEST_RECEIPT = 4096;

using Bytes = std::vector<unsigned char>;

// Lets a unique_ptr release the library's object on every way out, including the throws below.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, ContextFree>;

// Each started group of 3 bytes becomes 4 characters: a 32-byte key gives 11 groups, so 44
// characters in a buffer of 45, and a 64-byte signature gives 88.
std::string Encode(const Bytes& bytes) {
    // One more byte for the terminating zero that the library writes.
    Bytes text(BASE64_GROUP * ((bytes.size() + BYTES_PER_GROUP - 1) / BYTES_PER_GROUP) + 1);
    const int written = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return std::string(text.begin(), text.begin() + written);
}

/// Strict base64: whole groups, the standard alphabet, padding only at the end, one text for each byte string.
std::optional<Bytes> Decode(std::string_view text) {
    if (text.size() % BASE64_GROUP != 0) return std::nullopt;
    std::size_t padding = 0;
    // A base64 text ends in two padding signs at most; a third "=" stays in the part checked below
    // and is refused there, as it is not in the alphabet.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    // The library's decoder tolerates white space around the text, so the characters are checked
    // here before it sees them.
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (BASE64_ALPHABET.find(text[i]) == std::string_view::npos) return std::nullopt;
    const Bytes input(text.begin(), text.end());
    Bytes bytes(text.size() / BASE64_GROUP * BYTES_PER_GROUP);
    const int written = EVP_DecodeBlock(bytes.data(), input.data(), static_cast<int>(input.size()));
    if (written < 0) return std::nullopt;
    // The decoder counts padding as zero bytes: a 44-character key with one "=" reports 33 bytes,
    // and taking 1 off leaves the real 32.
    bytes.resize(static_cast<std::size_t>(written) - padding);
    // Unused low bits in the last character would let two texts stand for the same bytes.
    if (Encode(bytes) != text) return std::nullopt;
    return bytes;
}

// Throws where Decode would return nullopt, because a bad key is a setup error and not a bad
// receipt.
Bytes KeyBytes(std::string_view base64) {
    auto bytes = Decode(base64);
    if (!bytes || bytes->size() != KEY_BYTES) throw ReceiptKeyError("a receipt key must be base64 of 32 bytes");
    return *bytes;
}

Key PrivateKey(std::string_view base64) {
    const Bytes raw = KeyBytes(base64);
    Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size()));
    if (!key) throw ReceiptKeyError("the receipt signing key cannot be used");
    return key;
}

Key PublicKey(std::string_view base64) {
    const Bytes raw = KeyBytes(base64);
    Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size()));
    if (!key) throw ReceiptKeyError("the receipt checking key cannot be used");
    return key;
}

std::string PublicHalf(EVP_PKEY* key) {
    Bytes raw(KEY_BYTES);
    // Goes in as the room in the buffer and comes back as the bytes written, so it is compared
    // again after the call.
    std::size_t length = raw.size();
    if (EVP_PKEY_get_raw_public_key(key, raw.data(), &length) != 1 || length != KEY_BYTES)
        throw ReceiptKeyError("the receipt key has no public half");
    return Encode(raw);
}

Bytes AsBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::optional<Receipt> ReadFields(const Bytes& payload) {
    // The last argument turns parse exceptions off; a failed parse gives a discarded value, which
    // is not an object and so ends at the next test.
    const auto json = nlohmann::json::parse(payload.begin(), payload.end(), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto product = json.find("product");
    const auto transaction = json.find("transaction");
    const auto time = json.find("time");
    // Each type is tested before its get, which would throw on a mismatch; a time of 1.5 or "5" is
    // refused, and extra fields are ignored.
    if (product == json.end() || !product->is_string() || transaction == json.end() || !transaction->is_string() ||
        time == json.end() || !time->is_number_integer()) {
        return std::nullopt;
    }
    return Receipt{product->get<std::string>(), transaction->get<std::string>(), time->get<std::int64_t>()};
}

}  // namespace

std::string SignReceipt(const Receipt& receipt, std::string_view privateKey) {
    const Key key = PrivateKey(privateKey);
    const nlohmann::json fields = {
        {"product", receipt.productId}, {"transaction", receipt.transactionId}, {"time", receipt.purchasedAt}};
    // The signature covers these bytes, not the fields, so the same dump must be both signed and
    // sent; the checker never has to rebuild it.
    const Bytes payload = AsBytes(fields.dump());
    const DigestContext context(EVP_MD_CTX_new());
    Bytes signature(SIGNATURE_BYTES);
    std::size_t length = signature.size();
    // Ed25519 hashes the message itself, so no digest is named.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &length, payload.data(), payload.size()) != 1) {
        throw ReceiptKeyError("the receipt could not be signed");
    }
    signature.resize(length);
    // The separator is not in the base64 alphabet, so the first one found when checking is the one
    // put here.
    return Encode(payload) + SEPARATOR + Encode(signature);
}

std::optional<Receipt> VerifyReceipt(std::string_view text, std::string_view publicKey) {
    // Read before the text is looked at, so an unusable key throws even when the text would be
    // refused anyway.
    const Key key = PublicKey(publicKey);
    // Bounds the decoding work that an overlong text could cause.
    if (text.size() > LONGEST_RECEIPT) return std::nullopt;
    const std::size_t separator = text.find(SEPARATOR);
    if (separator == std::string_view::npos) return std::nullopt;
    const auto payload = Decode(text.substr(0, separator));
    // A second separator would fall into this part, where Decode refuses it.
    const auto signature = Decode(text.substr(separator + 1));
    if (!payload || !signature || signature->size() != SIGNATURE_BYTES) return std::nullopt;
    const DigestContext context(EVP_MD_CTX_new());
    // The library returns 1 only for a match; 0 and negative results both end as nullopt.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestVerify(context.get(), signature->data(), signature->size(), payload->data(), payload->size()) != 1) {
        return std::nullopt;
    }
    return ReadFields(*payload);
}

ReceiptKeys GenerateReceiptKeys() {
    // An Ed25519 private key in raw form is 32 random bytes, so the seed is itself the key and the
    // public half is worked out from it.
    Bytes seed(KEY_BYTES);
    if (RAND_bytes(seed.data(), static_cast<int>(seed.size())) != 1)
        throw ReceiptKeyError("no random bytes for a receipt key");
    const std::string privateKey = Encode(seed);
    return {privateKey, ReceiptPublicKeyOf(privateKey)};
}

std::string ReceiptPublicKeyOf(std::string_view privateKey) {
    // The temporary key lives until the whole expression ends, so the bare pointer stays valid
    // throughout PublicHalf.
    return PublicHalf(PrivateKey(privateKey).get());
}

}  // namespace platform
