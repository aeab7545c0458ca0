#pragma once
/// The signed receipt of a completed store purchase. The store stand-in signs it with its private key and hands it
/// over as the purchase's signature text; the game server checks it with the public key before it credits anything.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

struct Receipt {
    std::string productId;
    std::string transactionId;
    std::int64_t purchasedAt = 0;  // Unix seconds
    friend bool operator==(const Receipt&, const Receipt&) = default;
};

/// An Ed25519 key pair, each half as base64 of its 32 raw bytes.
struct ReceiptKeys {
    std::string privateKey;
    std::string publicKey;
};

/// A key that is not base64 of 32 bytes, or a signature the library could not make.
class ReceiptKeyError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The receipt as one line of text: its fields and their signature, both in base64, joined by ".".
std::string SignReceipt(const Receipt& receipt, std::string_view privateKey);

/// The receipt when the text carries a valid signature of the key's owner, and nothing for any other text. Throws
/// ReceiptKeyError only when the public key itself is unusable.
std::optional<Receipt> VerifyReceipt(std::string_view text, std::string_view publicKey);

ReceiptKeys GenerateReceiptKeys();
std::string ReceiptPublicKeyOf(std::string_view privateKey);

}  // namespace platform
