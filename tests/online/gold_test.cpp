// The gold request's reply: the balance, the result event by "result", the magic cards of a booster, and the order
// in which listeners hear of it.
#include <gmock/gmock.h>

#include "client_fixture.h"
#include "core/events/server_result_event.h"

namespace online::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr std::string_view GROUP = core::SocialManager::groupVarsZPPKey;
// Key of one text in the secure store that holds the cards and boosters together; Saved picks a
// single value out of it, while GetString returns the whole.
constexpr std::string_view MAGIC = core::SocialManager::magicCardAndBoostersZPPKey;

class Gold : public ClientTest {
  protected:
    // Clears first, so `heard` and `errors` hold what this one request caused. The target can stay
    // at its default in most tests, because the event follows the reply's "result" and not what
    // was asked for.
    void Spend(const Reply& reply, std::string target = "buy_undo_move") {
        Clear();
        Answered("gold", Answer::Body(Body(reply)), client().GoldData(std::move(target), "", "", ""));
    }
};

// "ok" and "booster" share an event: in this table just "undo" and "wheel" have a success event of
// their own.
TEST_F(Gold, TheBalanceIsSavedBeforeListenersHearTheResultThenDoneThenTheGoldFlow) {
    const struct {
        const char* result;
        const char* event;
    } cases[] = {{"undo", "GoldData_undo_success"},
                 {"wheel", "GoldData_wheel_success"},
                 {"ok", "GoldData_wheel_error"},
                 {"booster", "GoldData_wheel_error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Without the reset, the second row could pass on the 120 and 1 left by the first.
        store().gold = store().give_gold = -1;
        Reply reply = With(GoldReply(), {{"result", c.result}, {"give_gold", "1"}});
        // A booster result also reads the magic cards, so their names must be present. The row's
        // reply is laid on top, which keeps its "result" and gold.
        if (std::string_view(c.result) == "booster") reply = With(MagicReply(), reply);
        Spend(reply);
        EXPECT_THAT(heard, ElementsAre(c.event, "GoldData_done", "GoldFlow"));
        EXPECT_EQ(store().gold, 120);
        EXPECT_EQ(store().give_gold, 1);
        EXPECT_EQ(Saved(GROUP, "gold"), "120");
        EXPECT_THAT(errors, IsEmpty());
    }
}

TEST_F(Gold, ABoosterResultBringsTheMagicCardsAndTheBoostersOnlyAsAPair) {
    const struct {
        Reply boosters;
        // Order is extra5, then joker: "extra5" 3 with "joker" 2 gives {3, 2}, while either name
        // alone leaves {0, 0}.
        std::array<int, 2> counts;
    } cases[] = {{{}, {0, 0}},
                 {{{"extra5", "3"}}, {0, 0}},
                 {{{"joker", "2"}}, {0, 0}},
                 {{{"extra5", "3"}, {"joker", "2"}}, {3, 2}}};
    for (const auto& c : cases) {
        store().extra5_joker = {0, 0};
        // The later reply wins at each step, so "result" ends as "booster" whatever the two base
        // replies say.
        Spend(With(With(MagicReply(), GoldReply()), With(c.boosters, {{"result", "booster"}})), "buy_booster_back");
        EXPECT_EQ(store().magic_cards, (std::array<int, 4>{2, 3, 4, 5}));
        EXPECT_EQ(Saved(MAGIC, "MagicCards0"), "2");
        EXPECT_EQ(store().extra5_joker, c.counts);
        // A lone "joker" of 2 must reach neither the store nor the record, where 0 is expected.
        EXPECT_EQ(Saved(MAGIC, "joker"), std::to_string(c.counts[1]));
    }
    // Another result leaves the cards alone, whatever the reply names.
    store().magic_cards = {1, 1, 1, 1};
    Spend(With(MagicReply(), GoldReply()));
    EXPECT_EQ(store().magic_cards, (std::array<int, 4>{1, 1, 1, 1}));
}

TEST_F(Gold, ThePayerMarkIsTakenOnlyWhenTheReplyHasIt) {
    Spend(GoldReply());
    // The plain reply has no "is_payment", so the mark keeps its 0 in the store and in the record.
    EXPECT_EQ(store().isPayment, 0);
    EXPECT_EQ(Saved(GROUP, "isPayment"), "0");
    Spend(With(GoldReply(), {{"is_payment", "1"}}));
    EXPECT_EQ(store().isPayment, 1);
    EXPECT_EQ(Saved(GROUP, "isPayment"), "1");
}

TEST_F(Gold, AReplyThatStopsInsideTheMagicCardsLeavesTheSavedRecordAsItWas) {
    // Two ways to stop: "many" is no number, and "a;b" is a name with a semicolon in it.
    const Reply cases[] = {With(MagicReply(), {{"magic_c2", "many"}}), With(MagicReply(), {{"magic_l1", "a;b"}})};
    for (const Reply& magic : cases) {
        // The whole record is compared as text, so even one card written before the stop would
        // show.
        const std::string before = secure.GetString(MAGIC);
        Spend(With(With(magic, GoldReply()), {{"result", "booster"}}));
        EXPECT_EQ(secure.GetString(MAGIC), before);
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_EQ(store().gold, 120) << "the balance came first";
        EXPECT_THAT(errors, ElementsAre(HasSubstr("magic_")));
    }
}

TEST_F(Gold, TheLogNamesTheRequestButNotTheItem) {
    Clear();
    Answered("gold", Answer::Body(Body(GoldReply())), client().GoldData("buy_gold", "GooglePlay_gold_2", "t-7", "s"));
    EXPECT_THAT(lines, Contains("<color=green> NA GoldData </color>"));
    EXPECT_THAT(lines, Contains("<color=green> NA TriggerEvent.GoldData_done </color>"));
    for (const std::string& line : lines)
        EXPECT_THAT(line, ::testing::Not(HasSubstr("GooglePlay_gold_2")));
}

TEST_F(Gold, AStoreThatIsConnectedSendsItsRequestThroughTheClient) {
    // With the store connected the request goes out at once; the gold drops from 60 to -1 before a
    // frame has run and becomes 48 when the reply is handled.
    store().isConnected = true;
    store().gold = 60;
    Clear();
    // The answer is laid ready beforehand, because the store starts the request itself and
    // Answered is not used here.
    http.Give("gold", Answer::Body(Body(With(GoldReply(), {{"gold", "48"}}))));
    store().GoldData("buy_booster_joker");
    EXPECT_EQ(store().gold, -1);
    Frames(2);
    EXPECT_THAT(http.urls,
                ElementsAre(HasSubstr("?method=gold&social_net=Guest&user_id=1234&target=buy_booster_joker&")));
    EXPECT_EQ(store().gold, 48);
    EXPECT_THAT(heard, ElementsAreArray({"GoldData_undo_success", "GoldData_done", "GoldFlow"}));
}

}  // namespace
}  // namespace online::testing
