/*
 * Turns a password and a salt into two keys, one to encrypt and authenticate values and the other
 * to hash key names. The constructor runs the slow derivation once; the other methods only read
 * the keys, until the destructor wipes them. Seal packs nonce, cipher text and tag into one string
 * and Open cuts it apart at the same offsets, so the two must change together. Failed OpenSSL
 * steps throw, while input that does not authenticate comes back from Open as nullopt.
 */
#include "platform/desktop/sealer.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

// About 50 ms on a desktop, most of the time it takes to open the store. Changing it makes existing files unreadable,
// and they are then moved aside.
constexpr int PBKDF2_ITERATIONS = 150'000;
// Twelve bytes is GCM's default nonce length in OpenSSL, so StartCipher sets none; another value
// here would need that extra step.
constexpr int NONCE_BYTES = 12;
constexpr int TAG_BYTES = 16;
// Distinct labels give independent keys for the two jobs from one derived secret.
constexpr std::string_view SEAL_LABEL = "thistledown seal";
constexpr std::string_view NAME_LABEL = "thistledown name";

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// OpenSSL takes these lengths as int, so a larger size must throw here before the cast could
// change its value.
int Length(std::string_view text) {
    if (text.size() > INT_MAX) throw std::length_error("a sealed value is larger than 2 GiB");
    return static_cast<int>(text.size());
}

// Compares with 1 because OpenSSL calls may report failure as 0 or as a negative number.
void Check(int result, const char* step) {
    if (result != 1) throw std::runtime_error(std::string("encryption failed at ") + step);
}

// A template because Sealer's Key type is private: it can be deduced here but not named.
template <class Key>
std::string Hmac(const Key& key, std::string_view data) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(data), data.size(), Bytes(digest), &length))
        throw std::runtime_error("HMAC-SHA256 failed");
    // SHA-256 fills 32 of the buffer's 64 bytes. The constructor relies on that, copying KEY_BYTES
    // from each digest.
    digest.resize(length);
    return digest;
}

CipherContext StartCipher(bool encrypt, const unsigned char* key, const unsigned char* nonce) {
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) throw std::bad_alloc();
    Check(EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, nonce, encrypt ? 1 : 0), "init");
    return context;
}

}  // namespace

Sealer::Sealer(std::string_view password, std::string_view salt) {
    Key master{};
    Check(PKCS5_PBKDF2_HMAC(password.data(), Length(password), Bytes(salt), Length(salt), PBKDF2_ITERATIONS,
                            EVP_sha256(), static_cast<int>(master.size()), master.data()),
          "key derivation");
    const auto sealKey = Hmac(master, SEAL_LABEL);
    const auto nameKey = Hmac(master, NAME_LABEL);
    std::copy(sealKey.begin(), sealKey.begin() + KEY_BYTES, sealKey_.begin());
    std::copy(nameKey.begin(), nameKey.begin() + KEY_BYTES, nameKey_.begin());
    OPENSSL_cleanse(master.data(), master.size());
}

Sealer::~Sealer() {
    OPENSSL_cleanse(sealKey_.data(), sealKey_.size());
    OPENSSL_cleanse(nameKey_.data(), nameKey_.size());
}

std::string Sealer::NameOf(std::string_view key) const {
    return Hmac(nameKey_, key);
}

std::string Sealer::Seal(std::string_view plain, std::string_view context) const {
    // For 5 bytes of plain text this is 12 + 5 + 16 = 33 bytes: nonce at 0, body at 12, tag at 17.
    std::string sealed(NONCE_BYTES + plain.size() + TAG_BYTES, '\0');
    unsigned char* nonce = Bytes(sealed);
    unsigned char* body = nonce + NONCE_BYTES;
    unsigned char* tag = body + plain.size();
    Check(RAND_bytes(nonce, NONCE_BYTES), "nonce");
    auto cipher = StartCipher(true, sealKey_.data(), nonce);
    int written = 0;
    // A null output marks the input as authenticated only, not encrypted; GCM needs it before the
    // body.
    Check(EVP_EncryptUpdate(cipher.get(), nullptr, &written, Bytes(context), Length(context)), "context");
    Check(EVP_EncryptUpdate(cipher.get(), body, &written, Bytes(plain), Length(plain)), "update");
    Check(EVP_EncryptFinal_ex(cipher.get(), body + written, &written), "final");
    // The tag exists only once the final step has run.
    Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, TAG_BYTES, tag), "tag");
    return sealed;
}

std::optional<std::string> Sealer::Open(std::string_view sealed, std::string_view context) const {
    // Keeps the subtraction for the body from wrapping below zero; exactly 28 bytes is a sealed
    // empty value.
    if (sealed.size() < NONCE_BYTES + TAG_BYTES) return std::nullopt;
    const auto nonce = sealed.substr(0, NONCE_BYTES);
    const auto body = sealed.substr(NONCE_BYTES, sealed.size() - NONCE_BYTES - TAG_BYTES);
    // Copied because the control call takes a non-const pointer.
    std::string tag(sealed.substr(sealed.size() - TAG_BYTES));
    std::string plain(body.size(), '\0');
    auto cipher = StartCipher(false, sealKey_.data(), Bytes(nonce));
    int written = 0;
    Check(EVP_DecryptUpdate(cipher.get(), nullptr, &written, Bytes(context), Length(context)), "context");
    Check(EVP_DecryptUpdate(cipher.get(), Bytes(plain), &written, Bytes(body), Length(body)), "update");
    Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data()), "tag");
    // Only the final step sees the tag; a mismatch means a wrong key, another context or altered bytes.
    if (EVP_DecryptFinal_ex(cipher.get(), Bytes(plain) + written, &written) != 1) return std::nullopt;
    return plain;
}

}  // namespace platform
