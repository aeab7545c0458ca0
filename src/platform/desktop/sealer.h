#pragma once
/// The encrypted store's cryptography: AES-256-GCM sealing of values and keyed hashes of key names, under keys derived
/// from a password and a salt.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Sealer {
  public:
    /// Derives the keys with PBKDF2-HMAC-SHA256; this is what makes opening the store take tens of milliseconds.
    Sealer(std::string_view password, std::string_view salt);
    ~Sealer();
    Sealer(const Sealer&) = delete;
    Sealer& operator=(const Sealer&) = delete;

    /// A fixed-length stand-in for a key name, so that the name never reaches the file.
    std::string NameOf(std::string_view key) const;

    /// Nonce, cipher text and tag. The context is authenticated with the value, so that a sealed value only opens
    /// under the context it was sealed with. Each call draws a fresh random nonce.
    std::string Seal(std::string_view plain, std::string_view context) const;

    /// nullopt when the bytes were not sealed under these keys and this context, or were altered since.
    std::optional<std::string> Open(std::string_view sealed, std::string_view context) const;

  private:
    static constexpr std::size_t KEY_BYTES = 32;
    using Key = std::array<unsigned char, KEY_BYTES>;
    Key sealKey_{};
    Key nameKey_{};
};

}  // namespace platform
