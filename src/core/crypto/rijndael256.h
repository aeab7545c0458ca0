#pragma once
/// Rijndael with a 256-bit block and a 256-bit key: the block cipher under the payload cipher. AES fixes the block
/// at 128 bits, so no library here offers this variant.
#include <array>
#include <cstdint>
#include <span>

namespace core {

class Rijndael256 {
  public:
    static constexpr std::size_t BLOCK_BYTES = 32;
    static constexpr std::size_t KEY_BYTES = 32;
    using Block = std::array<std::uint8_t, BLOCK_BYTES>;

    explicit Rijndael256(std::span<const std::uint8_t, KEY_BYTES> key);

    void EncryptBlock(Block& block) const;
    void DecryptBlock(Block& block) const;

  private:
    static constexpr int ROUNDS = 14;  // for a 256-bit block or key
    std::array<Block, ROUNDS + 1> roundKeys_{};
};

}  // namespace core
