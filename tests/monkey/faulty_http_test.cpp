// The fault layer between the game and its server: off, it is invisible; on, every fault it reports is one that the
// game saw, and turning it off hands out what it held back.
#include <gtest/gtest.h>

#include <deque>

#include "tools/monkey/faulty_http.h"

namespace monkey {
namespace {

/// A server that answers each request with its own address, at the next poll.
class EchoHttp final : public platform::Http {
  public:
    std::shared_ptr<platform::HttpRequest> Get(std::string url) override {
        auto request = std::make_shared<platform::HttpRequest>();
        // The queue and the caller share the request, so the reply written in Poll shows up in the
        // object that Get returned.
        waiting_.emplace_back(std::move(url), request);
        ++asked;
        return request;
    }
    void Poll() override {
        for (auto& [url, request] : waiting_) {
            request->status = 200;
            request->text = url;
            request->bytes.assign(url.begin(), url.end());
            // Finish comes last, so that whoever sees the request as done also finds its status,
            // text and bytes.
            request->Finish();
        }
        waiting_.clear();
    }
    bool Busy() const override { return !waiting_.empty(); }
    void WaitForActivity(int) override {}
    int asked = 0;

  private:
    std::deque<std::pair<std::string, std::shared_ptr<platform::HttpRequest>>> waiting_;
};

constexpr int REQUESTS = 400;

std::string Url(int i) {
    // The number makes each address, and so each echoed reply, unique. A damaged or swapped reply
    // can then be told from the right one by comparing text alone.
    return "https://server.invalid/facebook/method?n=" + std::to_string(i);
}

TEST(FaultyHttp, OffPassesEveryReplyAtTheNextPoll) {
    EchoHttp server;
    FaultyHttp http(server, 1);
    // The layer starts with its faults on, as the next test relies on, so a clean run has to turn
    // them off before the first Get.
    http.SetFaulty(false);
    std::vector<std::shared_ptr<platform::HttpRequest>> requests;
    for (int i = 0; i < REQUESTS; ++i)
        requests.push_back(http.Get(Url(i)));
    http.Poll();
    for (int i = 0; i < REQUESTS; ++i) {
        ASSERT_TRUE(requests[i]->Succeeded()) << i;
        EXPECT_EQ(requests[i]->text, Url(i));
    }
    EXPECT_EQ(http.counts().passed, REQUESTS);
}

TEST(FaultyHttp, OnEachFaultShowsAndTheHeldRepliesComeWhenTurnedOff) {
    EchoHttp server;
    FaultyHttp http(server, 7);
    std::vector<std::shared_ptr<platform::HttpRequest>> requests;
    for (int i = 0; i < REQUESTS; ++i)
        requests.push_back(http.Get(Url(i)));
    // A request dropped before sending never reaches the server; one dropped afterwards does, and
    // only its reply is lost.
    EXPECT_EQ(server.asked, REQUESTS - http.counts().droppedBefore);
    http.Poll();
    // Must be counted before the faults go off, because the next Poll releases the replies that
    // are still held.
    int waiting = 0;
    for (const auto& request : requests)
        waiting += !request->IsDone();
    http.SetFaulty(false);
    http.Poll();
    int failed = 0, changed = 0;
    for (int i = 0; i < REQUESTS; ++i) {
        ASSERT_TRUE(requests[i]->IsDone()) << i;
        if (!requests[i]->Succeeded()) {
            EXPECT_EQ(requests[i]->error, FaultyHttp::NO_CONNECTION);
            EXPECT_EQ(requests[i]->status, 0);
            ++failed;
        } else if (requests[i]->text != Url(i)) {
            ++changed;
        }
    }
    const FaultCounts& counts = http.counts();
    EXPECT_GT(waiting, 0);
    EXPECT_GT(counts.droppedBefore, 0);
    EXPECT_GT(counts.droppedAfter, 0);
    EXPECT_GT(counts.truncated, 0);
    EXPECT_GT(counts.garbled, 0);
    // Both kinds of drop look alike to the game, which sees no connection and status 0, so only
    // their sum can be checked.
    EXPECT_EQ(failed, counts.droppedBefore + counts.droppedAfter);
    // A garbled byte may by chance be the one it replaced; a cut reply is always shorter.
    EXPECT_LE(changed, counts.truncated + counts.garbled);
    EXPECT_GE(changed, counts.truncated);
    // Each request falls under exactly one count, be it a fault or a plain pass.
    EXPECT_EQ(counts.Total(), REQUESTS);
}

TEST(FaultyHttp, TheSameSeedDisturbsTheSameWay) {
    auto run = [](std::uint64_t seed) {
        EchoHttp server;
        FaultyHttp http(server, seed);
        std::vector<std::shared_ptr<platform::HttpRequest>> requests;
        std::string seen;
        for (int i = 0; i < 50; ++i) {
            requests.push_back(http.Get(Url(i)));
            http.Poll();
        }
        // Enough polls for a reply held the longest to come out. One still pending would add only
        // an empty entry to the string.
        for (int poll = 0; poll < FaultyHttp::LONGEST_DELAY_POLLS + 1; ++poll)
            http.Poll();
        for (const auto& request : requests)
            seen += request->error + request->text + "|";
        return seen;
    };
    // Both seeds are fixed, so this pair of checks gives the same result on each run.
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

}  // namespace
}  // namespace monkey
