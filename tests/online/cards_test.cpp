// Give, use and wheel replies: the magic cards they bring, the gold of the wheel, and the events that follow.
#include <gmock/gmock.h>

#include "client_fixture.h"

namespace online::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gold is saved in the first record, the cards and booster counts in the second. The tests read
// both to tell what was saved from what is only in memory.
constexpr std::string_view GROUP = core::SocialManager::groupVarsZPPKey;
constexpr std::string_view MAGIC = core::SocialManager::magicCardAndBoostersZPPKey;

class Cards : public ClientTest {
  protected:
    // Any method other than "give" and "use" gets the wheel request, so a misspelt name in a table
    // would run that one.
    std::function<engine::Routine()> Request(std::string_view method) {
        if (method == "give") return [this] { return client().GiveData("buy_booster_next"); };
        if (method == "use") return [this] { return client().UseData("buy_booster_back,buy_booster_turn"); };
        return [this] { return client().WheelData("wheel_booster_next"); };
    }
};

// A refusal is any result other than "success" here. It must leave the cards alone both in memory
// and in the saved record. The wheel takes over the gold in either case, and GoldFlow follows give
// and wheel replies whether accepted or not, but no use reply.
TEST_F(Cards, AnAcceptedReplyBringsTheCardsAndARefusedOneLeavesThem) {
    const struct {
        const char* method;
        const char* result;
        std::vector<std::string> heard;
        bool cards;
        int gold;
    } cases[] = {
        {"give", "success", {"GiveData_success", "GoldFlow"}, true, -1},
        {"give", "limit", {"GiveData_error", "GoldFlow"}, false, -1},
        {"use", "success", {"UseData_success"}, true, -1},
        {"use", "none_left", {"UseData_error"}, false, -1},
        {"wheel", "success", {"WheelData_success", "GoldFlow"}, true, 150},
        {"wheel", "spent", {"WheelData_error", "GoldFlow"}, false, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.result);
        // The cases share one store, so each starts from values that no reply here brings: one of
        // each card, -1 for gold in memory and 40 in the saved record.
        store().magic_cards = {1, 1, 1, 1};
        store().gold = store().give_gold = -1;
        store().SetValueToVar(GROUP, "gold", "40");
        // Taken after the reset and compared as a whole string, since an accepted case before this
        // one may have rewritten the record.
        const std::string savedMagic = secure.GetString(MAGIC);
        Clear();
        // Use and give replies never touch gold, even when they carry it.
        Answered(c.method, Answer::Body(Body(With(MagicReply(), {{"result", c.result}, {"gold", "150"}}))),
                 Request(c.method)());
        EXPECT_EQ(heard, c.heard);
        // MagicReply gives card i the count i + 2, hence 2, 3, 4, 5.
        const std::array<int, 4> counts = c.cards ? std::array{2, 3, 4, 5} : std::array{1, 1, 1, 1};
        EXPECT_EQ(store().magic_cards, counts);
        if (!c.cards) {
            EXPECT_EQ(secure.GetString(MAGIC), savedMagic);
        }
        EXPECT_EQ(store().gold, c.gold);
        EXPECT_EQ(Saved(GROUP, "gold"), c.gold == -1 ? "40" : "150");
        EXPECT_EQ(store().give_gold, -1) << "no reply of these sets the gift mark";
        EXPECT_THAT(errors, IsEmpty());
    }
}

// With only one of the two counts the boosters stay at zero, while the cards of the same reply are
// still taken: magic_cards[3] becomes 5.
TEST_F(Cards, BoosterCountsComeOnlyAsAPair) {
    for (const Reply& boosters : {Reply{{"joker", "4"}}, Reply{{"extra5", "4"}}}) {
        Answered("give", Answer::Body(Body(With(MagicReply(), boosters))), client().GiveData("buy_booster_free"));
        EXPECT_EQ(store().magic_cards[3], 5);
        EXPECT_EQ(store().extra5_joker, (std::array<int, 2>{0, 0}));
    }
    Answered("use", Answer::Body(Body(With(MagicReply(), {{"extra5", "4"}, {"joker", "6"}}))),
             client().UseData("buy_booster_joker"));
    // The first place is extra5 and the second joker, whatever their order in the reply.
    EXPECT_EQ(store().extra5_joker, (std::array<int, 2>{4, 6}));
    EXPECT_EQ(Saved(MAGIC, "extra5"), "4");
}

// Both replies say "success" and spoil one field of a card after the first. Even so, nothing of
// them may reach the saved record, and the failure gives one logged error and a single
// UseData_error.
TEST_F(Cards, AUseThatCannotBeReadToItsEndStillEndsInTheErrorEventOnce) {
    const Reply cases[] = {With(MagicReply(), {{"magic_p1", "1.5"}}), With(MagicReply(), {{"magic_l3", "x;y"}})};
    for (const Reply& reply : cases) {
        Clear();
        const std::string savedMagic = secure.GetString(MAGIC);
        Answered("use", Answer::Body(Body(reply)), client().UseData("buy_booster_free"));
        EXPECT_THAT(heard, ElementsAre("UseData_error"));
        EXPECT_EQ(secure.GetString(MAGIC), savedMagic);
        EXPECT_EQ(errors.size(), 1u);
    }
}

}  // namespace
}  // namespace online::testing
