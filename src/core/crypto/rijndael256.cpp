/*
 * Enciphers and deciphers one 32-byte block in place, treating it as 4 rows by 8 columns of bytes.
 * The constructor expands the key into 15 round keys, and both directions then only read them.
 * Bytes are elements of a finite field in which addition is XOR; the S-boxes and the column mixing
 * are built on the multiplication defined here. Decryption applies the inverse of each step in the
 * opposite order, so a change to one direction needs its mirror in the other.
 */
#include "core/crypto/rijndael256.h"

namespace core {
namespace {

constexpr int COLUMNS = 8;  // 32-bit words in a block
constexpr int ROWS = 4;
constexpr int KEY_WORDS = 8;
// With eight columns the rows shift by 0, 1, 3 and 4 places; AES's 128-bit block uses 0, 1, 2, 3.
constexpr std::array<int, ROWS> ROW_SHIFT{0, 1, 3, 4};
constexpr std::uint8_t REDUCTION = 0x1B;  // x^8 = x^4 + x^3 + x + 1 in the field
constexpr std::uint8_t AFFINE_CONSTANT = 0x63;

// Multiplies by x in the field. When the top bit would leave the byte it is folded back with
// REDUCTION: 0x80 becomes 0x1B.
constexpr std::uint8_t XTime(std::uint8_t value) {
    return static_cast<std::uint8_t>((value << 1) ^ ((value & 0x80) ? REDUCTION : 0));
}

// Shift-and-add multiplication with XOR as the sum: a doubles for each bit of b and is added where
// the bit is set. 3 times 3 is 3 ^ 6 = 5, not 9.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b; b >>= 1, a = XTime(a))
        if (b & 1) product ^= a;
    return product;
}

constexpr std::uint8_t RotateLeft(std::uint8_t value, int bits) {
    return static_cast<std::uint8_t>((value << bits) | (value >> (8 - bits)));
}

// The S-box is the field inverse followed by the affine map, computed rather than copied in.
struct SBoxes {
    std::array<std::uint8_t, 256> forward{}, inverse{};
};

// Finds each inverse by trying every y, work done at compile time for S_BOXES. Zero has no inverse
// and keeps 0, so forward[0] is 0x63 and inverse[0x63] is 0.
constexpr SBoxes MakeSBoxes() {
    SBoxes boxes;
    for (int x = 0; x < 256; ++x) {
        std::uint8_t inverse = 0;
        for (int y = 1; y < 256 && x != 0; ++y)
            if (Multiply(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) == 1) {
                inverse = static_cast<std::uint8_t>(y);
                break;
            }
        const std::uint8_t s = inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^ RotateLeft(inverse, 3) ^
                               RotateLeft(inverse, 4) ^ AFFINE_CONSTANT;
        boxes.forward[static_cast<std::size_t>(x)] = s;
        boxes.inverse[s] = static_cast<std::uint8_t>(x);
    }
    return boxes;
}

constexpr SBoxes S_BOXES = MakeSBoxes();

using Block = Rijndael256::Block;

// Bytes are stored column by column: row 2 of column 3 is byte 14. Round keys use the same layout,
// which lets AddRoundKey go byte by byte.
constexpr std::size_t At(int row, int column) {
    return static_cast<std::size_t>(row + ROWS * column);
}

void AddRoundKey(Block& state, const Block& key) {
    for (std::size_t i = 0; i < state.size(); ++i)
        state[i] ^= key[i];
}

void Substitute(Block& state, const std::array<std::uint8_t, 256>& box) {
    for (auto& byte : state)
        byte = box[byte];
}

void ShiftRows(Block& state, bool inverse) {
    const Block before = state;
    for (int row = 1; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            // Adding COLUMNS keeps the index from going negative. In row 2, shifted by 3, column 0
            // takes from column 3; the inverse makes column 3 take from (3 + 5) % 8 = 0 and so
            // puts the byte back.
            const int from = (column + (inverse ? COLUMNS - ROW_SHIFT[row] : ROW_SHIFT[row])) % COLUMNS;
            state[At(row, column)] = before[At(row, from)];
        }
}

void MixColumns(Block& state, const std::array<std::uint8_t, ROWS>& matrix) {
    for (int column = 0; column < COLUMNS; ++column) {
        // Every output byte depends on all four input bytes of the column, so results are gathered
        // here before the state is overwritten.
        std::array<std::uint8_t, ROWS> mixed{};
        for (int row = 0; row < ROWS; ++row)
            for (int k = 0; k < ROWS; ++k)
                mixed[row] ^= Multiply(matrix[(k - row + ROWS) % ROWS], state[At(k, column)]);
        for (int row = 0; row < ROWS; ++row)
            state[At(row, column)] = mixed[row];
    }
}

// First rows of the circulant matrices of MixColumns and its inverse.
constexpr std::array<std::uint8_t, ROWS> MIX{2, 3, 1, 1};
constexpr std::array<std::uint8_t, ROWS> UNMIX{14, 11, 13, 9};

}  // namespace

// Expands the 8 key words to 120, 8 for each of the 15 round keys. Each new word is the one 8
// places back XORed with the previous word, which is first altered at every fourth position.
Rijndael256::Rijndael256(std::span<const std::uint8_t, KEY_BYTES> key) {
    constexpr int TOTAL_WORDS = COLUMNS * (ROUNDS + 1);
    std::array<std::array<std::uint8_t, ROWS>, TOTAL_WORDS> words{};
    for (int i = 0; i < KEY_WORDS; ++i)
        for (int b = 0; b < ROWS; ++b)
            words[i][b] = key[static_cast<std::size_t>(ROWS * i + b)];
    std::uint8_t roundConstant = 1;
    for (int i = KEY_WORDS; i < TOTAL_WORDS; ++i) {
        auto word = words[i - 1];
        if (i % KEY_WORDS == 0) {
            // At each multiple of 8 the previous word is rotated by one byte and substituted.
            word = {S_BOXES.forward[word[1]], S_BOXES.forward[word[2]], S_BOXES.forward[word[3]],
                    S_BOXES.forward[word[0]]};
            word[0] ^= roundConstant;
            // Doubles in the field, not as an integer: after 128 comes 0x1B, used for word 72.
            roundConstant = XTime(roundConstant);
        } else if (i % KEY_WORDS == 4) {
            // Halfway through each group of 8 the word is substituted without rotation or
            // constant, a step that belongs to 256-bit keys.
            for (auto& byte : word)
                byte = S_BOXES.forward[byte];
        }
        for (int b = 0; b < ROWS; ++b)
            words[i][b] = words[i - KEY_WORDS][b] ^ word[b];
    }
    for (int round = 0; round <= ROUNDS; ++round)
        for (int column = 0; column < COLUMNS; ++column)
            for (int row = 0; row < ROWS; ++row)
                roundKeys_[round][At(row, column)] = words[round * COLUMNS + column][row];
}

void Rijndael256::EncryptBlock(Block& block) const {
    AddRoundKey(block, roundKeys_[0]);
    for (int round = 1; round <= ROUNDS; ++round) {
        Substitute(block, S_BOXES.forward);
        ShiftRows(block, false);
        // The last round has no column mixing; DecryptBlock skips its inverse in the round it
        // undoes first.
        if (round != ROUNDS) MixColumns(block, MIX);
        AddRoundKey(block, roundKeys_[round]);
    }
}

void Rijndael256::DecryptBlock(Block& block) const {
    for (int round = ROUNDS; round >= 1; --round) {
        // The key comes off before the columns are unmixed, since encryption added it after mixing
        // them.
        AddRoundKey(block, roundKeys_[round]);
        if (round != ROUNDS) MixColumns(block, UNMIX);
        ShiftRows(block, true);
        Substitute(block, S_BOXES.inverse);
    }
    AddRoundKey(block, roundKeys_[0]);
}

}  // namespace core
