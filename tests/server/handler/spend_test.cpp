// Gold spent on the server's targets: prices, what each adds, refusals that keep the true balance.
#include <gtest/gtest.h>

#include "server/server_fixture.h"

namespace server::testing {
namespace {

// Adds nothing to the fixture. A test that needs more than the usual 30 gold calls Start with an
// override before it makes its player.
class Spend : public ServerFixture {};

// Each case gets its own new player, so prices don't add up and each count starts from its value
// in a new account.
TEST_F(Spend, EachTargetTakesItsPriceAndNamesItsResult) {
    const struct {
        const char* target;
        int price;
        const char* result;
        const char* count;  // a count the buy changes, with its value after; none for the instant buys
        const char* after;
    } cases[] = {
        {"buy_booster_cards", 12, "gold", nullptr, nullptr},  {"buy_booster_chain", 12, "gold", nullptr, nullptr},
        {"buy_booster_pack_5", 39, "gold", nullptr, nullptr}, {"GoOn_X5", 9, "gold", nullptr, nullptr},
        {"GoOn_X5JokerFree", 19, "gold", nullptr, nullptr},   {"buy_life", 9, "gold", nullptr, nullptr},
        {"buy_undo_move", 2, "undo", nullptr, nullptr},       {"buy_spin_wheel", 15, "wheel", nullptr, nullptr},
        {"buy_booster_back", 12, "booster", "magic_c0", "2"}, {"buy_booster_free", 18, "booster", "magic_c3", "2"},
        {"XJoker_1c", 12, "booster", "extra5", "1"},          {"XJokerFree_3p", 64, "booster", "joker", "6"},
    };
    // The dearest buy in the table costs 64, more than the usual starting gold.
    Start(R"([start]
gold = 100)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const auto reply = Read(NewPlayer().Gold(c.target));
        EXPECT_EQ(reply.at("gold"), std::to_string(100 - c.price));
        EXPECT_EQ(reply.at("result"), c.result);
        EXPECT_EQ(reply.at("give_gold"), "0");
        // Only a changed count brings the counts along.
        EXPECT_EQ(reply.count("magic_c0"), c.count ? 1u : 0u);
        // The instant buys have a null name here, which must not reach at().
        if (c.count) {
            EXPECT_EQ(reply.at(c.count), c.after);
        }
    }
}

TEST_F(Spend, AGoldPackAddsItsWholeContents) {
    Start(R"([start]
gold = 100)");
    // The pack costs 49, so 100 leaves 51. It takes extra5 from 0 to 3, joker from 0 to 4 and
    // magic_c3 from 1 to 5.
    const auto reply = Read(NewPlayer().Gold("XJokerFree_2p"));
    EXPECT_EQ(reply.at("gold"), "51");
    EXPECT_EQ(reply.at("extra5"), "3");
    EXPECT_EQ(reply.at("joker"), "4");
    EXPECT_EQ(reply.at("magic_c3"), "5");
    // A card outside the pack keeps its starting count of 1.
    EXPECT_EQ(reply.at("magic_c0"), "1");
}

TEST_F(Spend, ARefusalKeepsTheBalanceAndSaysSo) {
    const Device device = NewPlayer();
    // buy_booster_pack_5 costs 39, which is more than the 30 held. One device goes through the
    // whole list, so gold lost to any refusal would show in the next reply.
    for (const char* target : {"buy_booster_pack_5", "buy_gold_for_free", "GoldMagic_1c", "buy_booster_pack_2", ""}) {
        SCOPED_TRACE(target);
        const auto reply = Read(device.Gold(target));
        EXPECT_EQ(reply.at("result"), "refused");
        EXPECT_EQ(reply.at("gold"), "30");
    }
    // Gold for exactly one buy: the second finds too little, and the balance never goes below zero.
    EXPECT_EQ(Read(device.Gold("GoOn_X5JokerFree"))["gold"], "11");
    // The first buy left 30 - 19 = 11, which is less than the 19 needed again.
    const auto second = Read(device.Gold("GoOn_X5JokerFree"));
    EXPECT_EQ(second.at("result"), "refused");
    EXPECT_EQ(second.at("gold"), "11");
}

TEST_F(Spend, AMagicCardBoughtForGoldCanBeUsedRightAway) {
    const Device device = NewPlayer();
    // Spends the one card that a new account holds, so the next use is refused and the bought card
    // brings the count from 0 to 1.
    Ask(device.Query("use", {{"targets", "buy_booster_turn"}}));
    EXPECT_EQ(Read(device.Query("use", {{"targets", "buy_booster_turn"}}))["result"], "refused");
    EXPECT_EQ(Read(device.Gold("buy_booster_turn"))["magic_c2"], "1");
    const auto used = Read(device.Query("use", {{"targets", "buy_booster_turn"}}));
    EXPECT_EQ(used.at("result"), "success");
    EXPECT_EQ(used.at("magic_c2"), "0");
}

TEST_F(Spend, AUseOfMoreThanIsOwnedConsumesNothing) {
    const Device device = NewPlayer();
    // The first entry names one lot twice while one is owned, the second mixes an owned lot with
    // one not owned, and a trailing comma leaves an empty name. One bad name refuses the whole
    // list.
    for (const char* targets : {"buy_booster_back,buy_booster_back", "buy_booster_next,buy_booster_cards",
                                "buy_booster_joker", "buy_booster_up", "buy_booster_back,", ""}) {
        SCOPED_TRACE(targets);
        EXPECT_EQ(Read(device.Query("use", {{"targets", targets}}))["result"], "refused");
    }
    // Had the lots ahead of the bad name been consumed before the refusal, these counts would be
    // 0.
    const auto login = Read(device.Login());
    EXPECT_EQ(login.at("magic_c0"), "1");
    EXPECT_EQ(login.at("magic_c1"), "1");
}

TEST_F(Spend, OwnedBoostersAreUsedByTheirLots) {
    Start(R"([start]
gold = 100)");
    const Device device = NewPlayer();
    Ask(device.Gold("XJoker_1c"));
    // buy_booster_cards draws on extra5 and buy_booster_joker on joker. The pack raised both to 1,
    // so this use empties them.
    const auto used = Read(device.Query("use", {{"targets", "buy_booster_cards,buy_booster_joker"}}));
    EXPECT_EQ(used.at("result"), "success");
    EXPECT_EQ(used.at("extra5"), "0");
    EXPECT_EQ(used.at("joker"), "0");
}

TEST_F(Spend, GiveAndUseLeaveGoldAlone) {
    const Device device = NewPlayer();
    EXPECT_EQ(Read(device.Query("give", {{"target", "buy_booster_back"}})).count("gold"), 0u);
    EXPECT_EQ(Read(device.Query("use", {{"targets", "buy_booster_back"}})).count("gold"), 0u);
    // A gold prize of the wheel can't be had through "give", which would otherwise hand out gold
    // without a spin.
    EXPECT_EQ(Read(device.Query("give", {{"target", "wheel_gold_1"}}))["result"], "refused");
    EXPECT_EQ(Gold(device), 30);
}

}  // namespace
}  // namespace server::testing
