#pragma once
/// The payload cipher of the gold and wheel requests: Rijndael with 256-bit blocks and keys, CBC, PKCS #7 padding,
/// with the key, the initialisation vector and the cipher text passed as base64. The key and vector are the server
/// client's settings; this class holds nothing.
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

/// A key, vector or cipher text that cannot be used as given.
class CryptError : public std::runtime_error {
  public:
    explicit CryptError(const std::string& what) : std::runtime_error(what) {}
};

class Crypt {
  public:
    Crypt() = delete;

    /// Each character outside ASCII is enciphered as "?". Throws CryptError for a bad key or vector.
    static std::string EncryptPHP(std::string_view decryptedString, std::string_view key, std::string_view iv);
    /// Throws CryptError for a bad key or vector, or cipher text that is not base64, not whole blocks, or whose
    /// padding is wrong. Bytes outside ASCII come back as "?".
    static std::string DecryptPHP(std::string_view encryptedString, std::string_view key, std::string_view iv);
    /// A fresh random key and vector, each 32 bytes as base64.
    static void GenerateKeyIV(std::string& key, std::string& IV);
};

}  // namespace core
