// Values from outside cannot add a field to a request, break the payload or lead a picture address out of its
// folder; ordinary values go out exactly as they are.
#include <gmock/gmock.h>

#include "client_fixture.h"
#include "core/crypto/crypt.h"
#include "online/payload.h"
#include "online/request_url.h"

namespace online::testing {
namespace {

using ::testing::HasSubstr;

// A space is sent as "+", so a real plus sign has to become %2b. Letters outside ASCII are escaped
// byte by byte from UTF-8, with hex digits in lower case: Ё is %d0%81. Commas stay because a use
// request sends several lots in one value.
TEST(QueryValues, ReservedBytesAreEscapedAndCommasStay) {
    const struct {
        const char* value;
        const char* sent;
    } cases[] = {
        {"buy_booster_back,buy_booster_free", "buy_booster_back,buy_booster_free"},
        {"GooglePlay_gold_1", "GooglePlay_gold_1"},
        {"GPA.1234-5678~x", "GPA.1234-5678~x"},
        {"1234&gold=9999", "1234%26gold%3d9999"},
        {"a b,c#d", "a+b,c%23d"},
        {"100%+", "100%25%2b"},
        {"Ёж", "%d0%81%d0%b6"},
        {"line\nbreak", "line%0abreak"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QueryValue(c.value), c.sent) << c.value;
}

// Slashes are escaped, so dots next to them can stay. A name that is nothing but "." or ".." has
// no slash to escape and would still be a path step, so there the dots themselves are escaped.
TEST(PictureFileNames, StayInsideTheirFolder) {
    const struct {
        const char* name;
        const char* sent;
    } cases[] = {
        {"avatar5.png", "avatar5.png"}, {"../../index2.php", "..%2f..%2findex2.php"},    {"..", "%2e%2e"}, {".", "%2e"},
        {"a\\..\\b", "a%5c..%5cb"},     {"x.png?method=login", "x.png%3fmethod%3dlogin"}};
    for (const auto& c : cases)
        EXPECT_EQ(PictureFileName(c.name), c.sent) << c.name;
}

TEST(Payloads, AQuoteOrABackslashInAValueCannotEndItsMember) {
    EXPECT_EQ(PayloadText({{"lot", "GooglePlay_gold_5"}, {"transactionID", "t-1"}, {"platform", "GooglePlay"}}),
              R"({"lot":"GooglePlay_gold_5","transactionID":"t-1","platform":"GooglePlay"})");
    EXPECT_EQ(PayloadText({{"lot", R"(x","platform":"AppStore)"}, {"transactionID", "a\\b\n"}}),
              R"({"lot":"x\",\"platform\":\"AppStore","transactionID":"a\\b\u000a"})");
}

class Escaping : public ClientTest {};

// No answer is queued, so the request fails, but its address is recorded all the same.
TEST_F(Escaping, AnIdFromTheServerCannotAddAFieldToLaterRequests) {
    store().UserId = "1234&user_id=1";
    Run(client().GiveData("buy_booster_next&target=buy_gold"));
    ASSERT_EQ(http.urls.size(), 1u);
    EXPECT_THAT(http.urls[0],
                HasSubstr("&user_id=1234%26user_id%3d1&target=buy_booster_next%26target%3dbuy_gold&platform="));
}

TEST_F(Escaping, APurchasesTransactionIdGoesIntoThePayloadAsOneMember) {
    Run(client().GoldData("buy_gold", "GooglePlay_gold_1", R"(t-1","lot":"GooglePlay_gold_1)", ""));
    ASSERT_EQ(http.urls.size(), 1u);
    const std::string& url = http.urls[0];
    // 6 is the length of "&data=".
    const std::size_t from = url.find("&data=") + 6;
    std::string data = url.substr(from, url.find("&sig=") - from);
    // The payload is Base64 text, in which only these three characters are escaped in a query.
    // They are put back before decrypting, and each search can start from the beginning because no
    // replacement contains a "%".
    for (const auto& [escaped, plain] : {std::pair{"%2b", "+"}, {"%2f", "/"}, {"%3d", "="}})
        for (std::size_t at = data.find(escaped); at != std::string::npos; at = data.find(escaped))
            data.replace(at, 3, plain);
    EXPECT_EQ(
        core::Crypt::DecryptPHP(data, KEY, IV),
        R"({"lot":"GooglePlay_gold_1","transactionID":"t-1\",\"lot\":\"GooglePlay_gold_1","platform":"GooglePlay"})");
}

// The picture name of the reply becomes part of the Photo address, and with both slashes escaped
// it remains one name below images/avatar.
TEST_F(Escaping, AvatarNamesOfARepliesStayInTheAvatarFolder) {
    AddFriend("555");
    Answered("select", Answer::Body(Body(With(SelectReply(), {{"f1", "555"}, {"a1", "../api/index2.php"}}))),
             client().SelectData(3));
    EXPECT_EQ(store().SocialData.at("555")->Photo,
              "https://games.example.org/facebook/images/avatar/..%2fapi%2findex2.php");
}

}  // namespace
}  // namespace online::testing
