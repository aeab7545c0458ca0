// What each method does when its request fails or its reply cannot be used: no connection, an error status, an
// empty body, "block", a newer server version, an unreadable body and a missing required name.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <functional>

#include "client_fixture.h"

namespace online::testing {
namespace {

// Start of the error text that Outcome keeps whole. An error that begins otherwise is reduced to
// "stopped", so the table fixes that such an error was logged but not its wording.
constexpr std::string_view SERVER_LINE = "Error on the game server!";

class Failures : public ClientTest {
  protected:
    /// Runs one request answered as given and sums up what followed.
    std::string Outcome(std::string_view method, const std::function<engine::Routine(NetworkApi&)>& start,
                        Answer answer) {
        // With -1 in both, "gold -1/-1" in an outcome means that neither value was touched.
        store().gold = store().give_gold = -1;
        // Put back before each run, because an earlier run may have saved another balance. A
        // balance restored from the record then shows as SAVED_GOLD, the 40 in the expected
        // strings.
        store().SetValueToVar(core::SocialManager::groupVarsZPPKey, "gold", fmt::format("{}", SAVED_GOLD));
        // The flag is static and outlives a run, so a login that succeeded before would otherwise
        // show in the next outcome.
        NetworkApi::IsLoggedIn = false;
        // Has to come before the request, so that the events and errors summed up below belong to
        // this run alone.
        Clear();
        Answered(method, std::move(answer), start(client()));
        // A copy, since the parts below are appended to it. The order of a summary is fixed:
        // events, shown messages, errors, gold, and for a login its flag.
        std::vector<std::string> seen = heard;
        for (const std::string& code : Messages())
            seen.push_back("show " + code);
        for (const std::string& error : errors)
            seen.push_back(error.starts_with(SERVER_LINE) ? error : "stopped");
        seen.push_back(fmt::format("gold {}/{}", store().gold, store().give_gold));
        // Just the login's strings end with this flag; for the other methods it is left out of the
        // summary.
        if (method == "login") seen.emplace_back(NetworkApi::IsLoggedIn ? "logged in" : "not logged in");
        return fmt::format("{}", fmt::join(seen, "; "));
    }
};

// One method with the summaries expected of it, written in the format that Outcome returns. The
// replies for the newer version and the missing name are derived from the complete one, so a row
// states it once.
struct Case {
    const char* method;
    // A function and not a finished routine, because a row is run seven times and each run needs a
    // routine of its own.
    std::function<engine::Routine(NetworkApi&)> start;
    /// A complete reply, and a name it needs.
    Reply reply;
    // Must be a name in `reply`: erasing an absent one would leave the reply complete and the last
    // check would test nothing.
    const char* required;
    // No connection and an error status; empty; "block"; newer version; unreadable; without `required`.
    const char* failed;
    const char* empty;
    const char* block;
    const char* newer;
    const char* unreadable;
    // Shows how far the reading came before the name was missed. For "gold" it is "gold 120/0":
    // the balance had been taken from the reply, then the lack of "result" stopped the method
    // before an event was heard.
    const char* missing;
};

// Eleven methods with seven runs each give 77 outcomes. Outcome resets the state it reports, so a
// run doesn't depend on the one before it.
TEST_F(Failures, EachMethodHasTheStatedEffectsWhenItsRequestOrReplyFails) {
    Reply wheel = MagicReply();
    // A balance unlike the saved 40, so the two ways a wheel request can end stay distinct: 40 is
    // the saved gold given back, 150 the reply's gold taken before "result" was missed.
    wheel["gold"] = "150";
    const Case cases[] = {
        {"version",
         [](NetworkApi& c) { return c.MinVersion(); },
         {{"version", "1.27"}, {"news", "1"}},
         "version",
         "gold -1/-1",
         "Error on the game server! (метод version); gold -1/-1",
         "show error_block; gold -1/-1",
         "show error_version; gold -1/-1",
         "stopped; gold -1/-1",
         "stopped; gold -1/-1"},
        {"login", [](NetworkApi& c) { return c.Login({}); }, LoginReply(), "best", "gold -1/-1; not logged in",
         "Error on the game server! (метод login); gold -1/-1; logged in",
         "show error_block; gold -1/-1; not logged in", "show error_version; gold -1/-1; not logged in",
         "stopped; gold -1/-1; not logged in", "stopped; gold 75/-1; not logged in"},
        // A gold request that brings no balance gives the saved one back.
        {"gold", [](NetworkApi& c) { return c.GoldData("buy_booster_cards", "", "", ""); }, GoldReply(), "result",
         "gold 40/0", "GoldData_done; Error on the game server! (метод gold); gold 40/0",
         "GoldData_done; show error_block; gold 40/0", "GoldData_done; show error_version; gold 40/0",
         "stopped; gold 40/0", "stopped; gold 120/0"},
        {"give", [](NetworkApi& c) { return c.GiveData("buy_booster_next"); }, MagicReply(), "result", "gold -1/-1",
         "GiveData_error; Error on the game server! (метод give); gold -1/-1",
         "GiveData_error; show error_block; gold -1/-1", "GiveData_error; show error_version; gold -1/-1",
         "stopped; gold -1/-1", "stopped; gold -1/-1"},
        // The start window waits for a use result, whatever became of the request.
        {"use", [](NetworkApi& c) { return c.UseData("buy_booster_back"); }, MagicReply(), "result",
         "UseData_error; gold -1/-1", "UseData_error; Error on the game server! (метод use); gold -1/-1",
         "UseData_error; show error_block; gold -1/-1", "UseData_error; show error_version; gold -1/-1",
         "UseData_error; stopped; gold -1/-1", "UseData_error; stopped; gold -1/-1"},
        {"wheel", [](NetworkApi& c) { return c.WheelData("wheel_gold_1"); }, wheel, "result", "gold 40/0",
         "WheelData_error; Error on the game server! (метод wheel); gold 40/0",
         "WheelData_error; show error_block; gold 40/0", "WheelData_error; show error_version; gold 40/0",
         "stopped; gold 40/0", "stopped; gold 150/-1"},
        {"select", [](NetworkApi& c) { return c.SelectData(5); }, SelectReply(), "points", "gold -1/-1",
         "SelectData_done; Error on the game server! (метод select); gold -1/-1",
         "SelectData_done; show error_block; gold -1/-1", "SelectData_done; show error_version; gold -1/-1",
         "stopped; gold -1/-1", "stopped; gold 88/-1"},
        {"leaderboard", [](NetworkApi& c) { return c.LeaderbordData(); }, LeaderboardReply(), "f_1", "gold -1/-1",
         "Error on the game server! (метод leaderbord); gold -1/-1", "show error_block; gold -1/-1",
         "show error_version; gold -1/-1", "stopped; gold -1/-1", "stopped; gold -1/-1"},
        {"action", [](NetworkApi& c) { return c.ActionTimer(); }, ActionReply(), "timer2", "gold -1/-1",
         "Error on the game server! (метод action); gold -1/-1", "show error_block; gold -1/-1",
         "show error_version; gold -1/-1", "stopped; gold -1/-1", "stopped; gold -1/-1"},
        // The two reports ignore whatever comes back.
        {"update",
         [](NetworkApi& c) { return c.UpdateData(4, 2, 300, false); },
         {{"version", "1.27"}},
         "version",
         "gold -1/-1",
         "gold -1/-1",
         "gold -1/-1",
         "gold -1/-1",
         "gold -1/-1",
         "gold -1/-1"},
        {"options",
         [](NetworkApi& c) { return c.OptionsData(8, 2); },
         {{"version", "1.27"}},
         "version",
         "gold -1/-1",
         "gold -1/-1",
         "gold -1/-1",
         "gold -1/-1",
         "gold -1/-1",
         "gold -1/-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // The table is const, so the changed replies are made from copies.
        Reply newer = c.reply;
        // Where the table spells out a version it is 1.27. As a decimal number 1.3 is the larger,
        // while compared part by part 3 would come before 27; this run needs it to count as newer.
        newer["version"] = "1.3";
        Reply missing = c.reply;
        missing.erase(c.required);
        EXPECT_EQ(Outcome(c.method, c.start, Answer::NoConnection()), c.failed) << "no connection";
        // The body is complete and usable, yet the outcome must equal that of no connection: the
        // status alone decides.
        EXPECT_EQ(Outcome(c.method, c.start, Answer::Status(500, Body(c.reply))), c.failed) << "error status";
        EXPECT_EQ(Outcome(c.method, c.start, Answer::Body("")), c.empty) << "empty body";
        EXPECT_EQ(Outcome(c.method, c.start, Answer::Body("block")), c.block) << "block";
        EXPECT_EQ(Outcome(c.method, c.start, Answer::Body(Body(newer))), c.newer) << "newer version";
        // The second field has no "=", which makes the body unreadable. Its capital letter, and
        // the field before it, keep it from being the plain answer "block", so no error_block is
        // expected.
        EXPECT_EQ(Outcome(c.method, c.start, Answer::Body("version=1.27&Block")), c.unreadable) << "unreadable";
        EXPECT_EQ(Outcome(c.method, c.start, Answer::Body(Body(missing))), c.missing) << "missing name";
    }
}

}  // namespace
}  // namespace online::testing
