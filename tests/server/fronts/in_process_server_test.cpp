// The in-process front: replies a poll later and in order, pictures, and every other address left to the web.
#include "server/fronts/in_process_server.h"

#include <gtest/gtest.h>

#include <fstream>

#include "server/server_fixture.h"

namespace server::testing {
namespace {

/// The web client for every other address: it records what it is asked and answers nothing.
class RecordingWeb final : public platform::Http {
  public:
    // The request handed back is never completed, so a test can tell an address passed on from one
    // answered here.
    std::shared_ptr<platform::HttpRequest> Get(std::string url) override {
        urls.push_back(std::move(url));
        return std::make_shared<platform::HttpRequest>();
    }
    void Poll() override { ++polls; }
    bool Busy() const override { return !urls.empty(); }
    void WaitForActivity(int) override {}

    std::vector<std::string> urls;
    int polls = 0;
};

// Puts a site on the fixture's handler behind the in-process server, with the recorder as its web
// client. The tests ask, poll once, then read the replies.
class InProcess : public ServerFixture {
  protected:
    // The length is given because the bytes include a zero, at which a plain string literal would
    // stop after four.
    InProcess() { std::ofstream(pictures / "avatar1.png", std::ios::binary) << std::string("\x89PNG\0\x01", 6); }

    std::string Api(const std::string& query) const {
        return std::string(InProcessServer::ADDRESS) + "/api/index2.php?" + query;
    }

    platform::testing::TempFolder pictures;
    // Declared after pictures and before server, since each is built from the one before it.
    Site site{*handler, PictureFolder(pictures.path()), PictureFolder()};
    RecordingWeb web;
    InProcessServer server{site, &web};
};

TEST_F(InProcess, AnswersOnTheNextPollInTheOrderAsked) {
    const Device device = NewPlayer();
    const auto buy = server.Get(Api(device.Gold("buy_booster_back")));
    const auto use = server.Get(Api(device.Query("use", {{"targets", "buy_booster_back,buy_booster_back"}})));
    // The same request as the one above it: the first use leaves too few boosters for the second.
    // Answered in another order, the results would differ.
    const auto again = server.Get(Api(device.Query("use", {{"targets", "buy_booster_back,buy_booster_back"}})));
    EXPECT_FALSE(buy->IsDone());
    EXPECT_TRUE(server.Busy());
    server.Poll();
    // Asserted before the replies are read and dereferenced.
    ASSERT_TRUE(buy->Succeeded() && use->Succeeded() && again->Succeeded());
    EXPECT_EQ(buy->status, 200);
    EXPECT_EQ(ReadReply(buy->text)->at("result"), "booster");
    EXPECT_EQ(ReadReply(use->text)->at("result"), "success");
    EXPECT_EQ(ReadReply(again->text)->at("result"), "refused");
    EXPECT_EQ(std::string(buy->bytes.begin(), buy->bytes.end()), buy->text);
    EXPECT_FALSE(server.Busy());
}

TEST_F(InProcess, ServesThePicturesByFileNameAlone) {
    const std::string base(InProcessServer::ADDRESS);
    const auto avatar = server.Get(base + "/images/avatar/avatar1.png");
    const auto missing = server.Get(base + "/images/avatar/avatar2.png");
    // With its encoded slash this is no plain file name, so it must fail just as a missing picture
    // does.
    const auto outside = server.Get(base + "/images/avatar/..%2fserver.sqlite");
    const auto nowhere = server.Get(base + "/index.html");
    server.Poll();
    // All six bytes written by the constructor, so the zero among them does not cut the picture
    // short.
    EXPECT_EQ(avatar->bytes.size(), 6u);
    EXPECT_TRUE(avatar->Succeeded());
    for (const auto& failed : {missing, outside, nowhere}) {
        EXPECT_EQ(failed->status, 404);
        EXPECT_EQ(failed->error, "HTTP 404");
    }
}

TEST_F(InProcess, LeavesEveryOtherAddressToTheWeb) {
    const std::string elsewhere = "https://log.example/api/index2.php?method=version";
    const auto request = server.Get(elsewhere);
    // Passed on within the call, without waiting for a poll.
    EXPECT_EQ(web.urls, std::vector<std::string>{elsewhere});
    server.Poll();
    EXPECT_EQ(web.polls, 1);
    EXPECT_FALSE(request->IsDone());
    // With no web client to pass it to, the request carries its error at once, before any poll.
    InProcessServer alone(site, nullptr);
    EXPECT_EQ(alone.Get(elsewhere)->error, "refused address");
}

}  // namespace
}  // namespace server::testing
