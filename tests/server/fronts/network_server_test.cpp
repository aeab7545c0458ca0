// The network front on loopback, over HTTPS with a certificate made for the test, and over plain HTTP.
#include "server/fronts/network_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "platform/desktop/curl_http.h"
#include "platform/desktop/test_certificate.h"
#include "server/server_fixture.h"

namespace server::testing {
namespace {

// Serves the site on real loopback sockets and talks to it through the game's own web client, with
// separate httplib clients for the parallel buys. Every front in a test shares one Site, so an
// account made through one front is known to the other. The tests read each front's port back from
// it to build their addresses. Balances are followed step by step, so each check relies on the
// requests before it.
constexpr int PARALLEL_BUYS = 50;
constexpr int WAIT_STEP_MILLISECONDS = 20;
// With steps of 20 milliseconds this bounds a fetch to about ten seconds, so a server that never
// answers fails the test and does not hang it.
constexpr int MOST_WAIT_STEPS = 500;

/// The game's own web client, trusting the test's certificate, driven until its request is done.
class GameWeb {
  public:
    explicit GameWeb(const std::filesystem::path& certificate) : http_({certificate.string()}) {}

    // Get only starts the request; the loop waits and polls until it is done. A failure or timeout
    // marks the test as failed but still returns the text, which may then be empty.
    std::string Fetch(const std::string& url) {
        const auto request = http_.Get(url);
        for (int step = 0; step < MOST_WAIT_STEPS && !request->IsDone(); ++step) {
            http_.WaitForActivity(WAIT_STEP_MILLISECONDS);
            http_.Poll();
        }
        EXPECT_TRUE(request->Succeeded()) << request->error;
        return request->text;
    }

  private:
    platform::CurlHttp http_;
};

class Network : public ServerFixture {
  protected:
    std::string Api(const NetworkServer& front, const std::string& query) const {
        return fmt::format("{}://127.0.0.1:{}/facebook/api/index2.php?{}", front.secure() ? "https" : "http",
                           front.port(), query);
    }

    platform::testing::TestCertificate certificate{"IP:127.0.0.1"};
    Site site{*handler, PictureFolder(), PictureFolder()};
};

TEST_F(Network, ServesTheGamesWebClientOverHttpsAndHttp) {
    // Port 0 lets the system pick a free one, so test runs side by side do not collide.
    const NetworkServer secure(site, {0, certificate.certificate(), certificate.key()});
    const NetworkServer plain(site, {});
    GameWeb web(certificate.certificate());
    EXPECT_EQ(web.Fetch(Api(secure, "method=version")), "version=1.0");
    const auto login = ReadReply(web.Fetch(Api(secure, Device().Login())));
    ASSERT_TRUE(login);
    Device device;
    device.userId = login->at("uid");
    // The account was made over HTTPS and is read over plain HTTP, with the 30 gold it starts
    // with.
    EXPECT_EQ(web.Fetch(Api(plain, device.Query("select", {{"level", "-1"}}))), "version=1.0&gold=30");
}

TEST_F(Network, WrongKeysForgedAndReplayedReceiptsSqlAndParallelBuysLeaveTheBalanceRight) {
    const NetworkServer front(site, {0, certificate.certificate(), certificate.key()});
    GameWeb web(certificate.certificate());
    Device device;
    device.userId = ReadReply(web.Fetch(Api(front, device.Login())))->at("uid");
    const auto balance = [&] {
        return ReadReply(web.Fetch(Api(front, device.Query("select", {{"level", "-1"}}))))->at("gold");
    };

    Device forger = device;
    forger.userId = "g1001x";
    std::string wrongKey = device.Gold("give_gold_day_bonus");
    // Keeps the request as it was but swaps in the key worked out for another user id. The reply
    // is then empty, though the fetch itself succeeds.
    wrongKey.replace(wrongKey.find(device.AuthKey()), device.AuthKey().size(), forger.AuthKey());
    EXPECT_EQ(web.Fetch(Api(front, wrongKey)), "");
    const platform::ReceiptKeys stranger = platform::GenerateReceiptKeys();
    // The receipt names the right product and order but is signed with another key pair, so the
    // balance stays at 30. It does not use up "t-1" either, as the genuine receipt below is still
    // credited.
    web.Fetch(Api(front, device.Buy("GooglePlay_gold_4", "t-1",
                                    platform::SignReceipt({"gold120", "t-1", START}, stranger.privateKey))));
    EXPECT_EQ(balance(), "30");
    const std::string receipt = StoreReceipt("gold120", "t-1");
    web.Fetch(Api(front, device.Buy("GooglePlay_gold_4", "t-1", receipt)));
    // The same receipt again: the lot's 60 gold is added once, 30 + 60 = 90, and not twice.
    web.Fetch(Api(front, device.Buy("GooglePlay_gold_4", "t-1", receipt)));
    EXPECT_EQ(balance(), "90");
    // Both values would change the tables if they were pasted into a statement; the balance must
    // not move.
    web.Fetch(Api(front, device.Login("x'); UPDATE accounts SET gold = 99999; --", "\"; DELETE FROM credits; --")));
    EXPECT_EQ(balance(), "90");

    // Gold for one pack of 55, asked for fifty times at once.
    std::atomic<int> bought = 0;
    std::atomic<int> refused = 0;
    std::vector<std::thread> buyers;
    const std::string buy = "/facebook/api/index2.php?" + device.Gold("XJoker_3p");
    for (int i = 0; i < PARALLEL_BUYS; ++i) {
        // Each thread has its own client, so the requests can overlap. Capturing by reference
        // works because all threads are joined before these locals go away.
        buyers.emplace_back([&] {
            httplib::SSLClient client("127.0.0.1", front.port());
            client.set_ca_cert_path(certificate.certificate().c_str());
            client.enable_server_certificate_verification(true);
            const auto result = client.Get(buy);
            const auto reply = result ? ReadReply(result->body) : std::nullopt;
            // The default iterator only fills the branch without a reply; the next line returns
            // before comparing it.
            const auto outcome = reply ? reply->find("result") : std::map<std::string, std::string>::const_iterator();
            if (!reply || outcome == reply->end()) return;
            // A lost or unreadable reply counts as neither, so totals of 1 and 49 also show that
            // every request was answered.
            if (outcome->second == "booster") ++bought;
            if (outcome->second == "refused") ++refused;
        });
    }
    for (std::thread& buyer : buyers)
        buyer.join();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(refused, PARALLEL_BUYS - 1);
    // 90 - 55 = 35, which is too little for a second pack.
    EXPECT_EQ(balance(), "35");
    EXPECT_EQ(ReadReply(web.Fetch(Api(front, device.Login())))->at("joker"), "6");
}

TEST_F(Network, APortOrCertificateThatCannotBeUsedIsAnError) {
    // Kept alive so that its port is still in use when the next front asks for it.
    const NetworkServer taken(site, {});
    EXPECT_THROW(NetworkServer(site, {taken.port(), {}, {}}), NetworkError);
    EXPECT_THROW(NetworkServer(site, {0, certificate.certificate(), {}}), NetworkError);
    // The key and the certificate are swapped, so both files exist but neither holds what its
    // place needs.
    EXPECT_THROW(NetworkServer(site, {0, certificate.key(), certificate.certificate()}), NetworkError);
}

}  // namespace
}  // namespace server::testing
