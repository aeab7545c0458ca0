/*
 * Signs receipts with freshly made key pairs and checks that each verifies only with the matching
 * public key and only as unaltered text. A receipt that does not verify gives an empty result,
 * while a malformed key throws ReceiptKeyError, so callers can tell a bad receipt from a wrong
 * setup.
 */
#include "platform/sandbox/receipt.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Receipt, OnlyTheHolderOfThePrivateKeySignsOneThatVerifies) {
    const ReceiptKeys keys = GenerateReceiptKeys();
    const Receipt receipt{"gold120_gold50", "t-42", 1'798'761'600};
    const std::string text = SignReceipt(receipt, keys.privateKey);
    EXPECT_EQ(VerifyReceipt(text, keys.publicKey), receipt);
    EXPECT_EQ(ReceiptPublicKeyOf(keys.privateKey), keys.publicKey);
    EXPECT_FALSE(VerifyReceipt(text, GenerateReceiptKeys().publicKey));
    EXPECT_FALSE(VerifyReceipt(SignReceipt(receipt, GenerateReceiptKeys().privateKey), keys.publicKey));
}

TEST(Receipt, AnyChangeToTheTextBreaksIt) {
    const ReceiptKeys keys = GenerateReceiptKeys();
    const std::string text = SignReceipt({"gold50", "t-1", 0}, keys.privateKey);
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::string changed = text;
        // An 'A' becomes 'B' and anything else becomes 'A', so the character differs at each
        // position.
        changed[at] = changed[at] == 'A' ? 'B' : 'A';
        EXPECT_FALSE(VerifyReceipt(changed, keys.publicKey)) << at;
    }
    // Covers empty text, a lone separator, a cut and a lengthened receipt, the part after the dot
    // alone, and a long text without a dot.
    for (const std::string& broken : {std::string(), std::string("."), text.substr(0, text.size() - 4), text + "AAAA",
                                      text.substr(text.find('.') + 1), std::string(5000, 'A')}) {
        EXPECT_FALSE(VerifyReceipt(broken, keys.publicKey)) << broken;
    }
}

TEST(Receipt, AKeyThatIsNotOneIsAnError) {
    EXPECT_THROW(SignReceipt({"gold50", "t-1", 0}, "c2hvcnQ="), ReceiptKeyError);
    EXPECT_THROW(VerifyReceipt("a.b", "not base64!"), ReceiptKeyError);
}

}  // namespace
}  // namespace platform
