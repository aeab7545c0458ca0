/*
 * Runs the HTTP client against small local servers and checks what a caller gets back: body,
 * status and a short error text. A request is started with Get and makes progress only while the
 * client is polled, so the tests wait and poll in turn until it is done. The certificate and the
 * servers are made once and shared by the tests, while each test makes clients of its own. The log
 * is collected throughout, and after each test it must not name the local hosts.
 */
#include "platform/desktop/curl_http.h"

#include "engine/log.h"
#include "platform/desktop/local_servers.h"
#include "platform/desktop/test_certificate.h"

#include <gtest/gtest.h>

#include <chrono>

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::LocalServers;
using testing::TestCertificate;
using Clock = std::chrono::steady_clock;

// An upper bound for a test that hangs; a request that finishes ends the waiting at once.
constexpr auto SETTLE_LIMIT = 5s;
constexpr int WAIT_STEP_MILLISECONDS = 50;

// The certificate names the loopback address but not "localhost", so the host name check can be seen.
const char* const CERTIFICATE_NAMES = "IP:127.0.0.1";

// Holds the shared servers and the collected log, and has the helpers that drive a request to its
// end.
class CurlHttpTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The certificate comes first because the servers are built from it; the tear-down goes
        // the other way round.
        certificate_ = std::make_unique<TestCertificate>(CERTIFICATE_NAMES);
        servers_ = std::make_unique<LocalServers>(*certificate_);
    }
    static void TearDownTestSuite() {
        servers_.reset();
        certificate_.reset();
    }

    void SetUp() override {
        // The handler holds a pointer to this fixture, so it has to be removed before the fixture
        // is destroyed.
        logHandler_ =
            engine::Log::AddHandler([this](engine::LogType, std::string_view text) { log_.emplace_back(text); });
    }
    void TearDown() override {
        // Removed before the lines are read, so the list cannot grow during the loop.
        engine::Log::RemoveHandler(logHandler_);
        for (const auto& line : log_) {
            EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
            EXPECT_EQ(line.find("localhost"), std::string::npos) << line;
        }
    }

    // Options that accept the test certificate; the others keep their defaults.
    static CurlHttpOptions Trusting() { return {.ca_file = certificate_->certificate().string()}; }
    static const LocalServers& servers() { return *servers_; }

    // Drives the client until the request is done or the limit has passed. Polling moves all the
    // client's transfers on, not just this one.
    static void Settle(Http& http, const HttpRequest& request) {
        const auto deadline = Clock::now() + SETTLE_LIMIT;
        while (!request.IsDone() && Clock::now() < deadline) {
            http.WaitForActivity(WAIT_STEP_MILLISECONDS);
            http.Poll();
        }
        // Ends only this helper on failure; the caller goes on with an unfinished request.
        ASSERT_TRUE(request.IsDone());
    }
    // A request refused at once is already done, so it comes back without any waiting.
    static std::shared_ptr<HttpRequest> Fetch(Http& http, const std::string& url) {
        auto request = http.Get(url);
        Settle(http, *request);
        return request;
    }

    std::vector<std::string> log_;

  private:
    // Static, because the suite's set-up runs before any fixture object exists.
    static inline std::unique_ptr<TestCertificate> certificate_;
    static inline std::unique_ptr<LocalServers> servers_;
    int logHandler_ = 0;
};

TEST_F(CurlHttpTest, TrustsAServerCertificateOnlyThroughTheBundleAndOnlyForItsNames) {
    const std::string url = servers().Https("/hello");
    // Keeps the part from the last colon on, for example ":4433/hello", and puts the other host
    // name before it. The server is the same, but its certificate does not cover that name.
    const std::string byName = "https://localhost" + url.substr(url.rfind(':'));
    // Without a bundle the test certificate is not accepted. A bundle that cannot be read has an
    // error of its own, so a wrong path is not taken for a bad server.
    const struct {
        std::string caFile, url, error;
    } cases[] = {
        {"", url, "certificate rejected"},
        {Trusting().ca_file, url, ""},
        {Trusting().ca_file, byName, "certificate rejected"},
        {"/nonexistent/bundle.pem", url, "certificate file unreadable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caFile + " " + c.url);
        // The bundle is chosen when the client is made, so each case needs a new one.
        CurlHttp http({.ca_file = c.caFile});
        const auto request = Fetch(http, c.url);
        EXPECT_EQ(request->error, c.error);
        EXPECT_EQ(request->text, c.error.empty() ? "hello" : "");
    }
}

TEST_F(CurlHttpTest, BodyAndStatusComeBackAsSent) {
    // All the values from 0 to 255. The zero byte would cut the reply short if it were handled as
    // a C string.
    std::vector<std::uint8_t> everyByte(256);
    for (std::size_t i = 0; i < everyByte.size(); ++i)
        everyByte[i] = static_cast<std::uint8_t>(i);
    const struct {
        std::string path;
        int status;
        std::vector<std::uint8_t> body;
        std::string error;
    } cases[] = {
        {"/hello", 200, {'h', 'e', 'l', 'l', 'o'}, ""},
        {"/bytes", 200, everyByte, ""},
        {"/status/404", 404, {'m', 'i', 's', 's', 'i', 'n', 'g'}, "HTTP 404"},
        {"/status/503", 503, {'m', 'i', 's', 's', 'i', 'n', 'g'}, "HTTP 503"},
    };
    CurlHttp http(Trusting());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto request = Fetch(http, servers().Https(c.path));
        EXPECT_EQ(request->status, c.status);
        // The body is kept for the error statuses too; only the error text and Succeeded tell them
        // apart from a good reply.
        EXPECT_EQ(request->bytes, c.body);
        EXPECT_EQ(request->text, std::string(c.body.begin(), c.body.end()));
        EXPECT_EQ(request->error, c.error);
        EXPECT_EQ(request->Succeeded(), c.error.empty());
    }
}

TEST_F(CurlHttpTest, DropsRepliesOverTheCapWhetherOrNotTheirLengthIsAnnounced) {
    // The cap itself still fits: 1000 bytes pass and 1001 do not. A chunked reply does not
    // announce its length, so it can only be stopped by counting what arrives.
    constexpr std::size_t CAP = 1000;
    const struct {
        std::string path;
        bool fits;
    } cases[] = {
        {"/size/1000", true},
        {"/size/1001", false},
        {"/chunked/1000", true},
        {"/chunked/5000", false},
    };
    CurlHttp http({.ca_file = Trusting().ca_file, .max_reply_bytes = CAP});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto request = Fetch(http, servers().Https(c.path));
        EXPECT_EQ(request->error, c.fits ? "" : "reply too large");
        // A dropped reply leaves nothing behind: the status goes back to 0 and no partial body is
        // handed over.
        EXPECT_EQ(request->status, c.fits ? 200 : 0);
        EXPECT_EQ(request->bytes.size(), c.fits ? CAP : 0);
    }
}

TEST_F(CurlHttpTest, GivesUpAfterItsTimeoutWithoutEverBlockingAFrame) {
    constexpr double TIMEOUT_SECONDS = 0.3;
    constexpr auto LONGEST_POLL = 50ms;
    CurlHttp http({.ca_file = Trusting().ca_file, .timeout_seconds = TIMEOUT_SECONDS});
    const auto started = Clock::now();
    const auto request = http.Get(servers().Https("/slow"));
    auto longestPoll = Clock::duration::zero();
    while (!request->IsDone() && Clock::now() - started < SETTLE_LIMIT) {
        // Only the poll is timed; the sleep that follows stands for the rest of the frame and is
        // not counted.
        const auto before = Clock::now();
        http.Poll();
        longestPoll = std::max(longestPoll, Clock::now() - before);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(request->error, "timeout");
    EXPECT_EQ(request->status, 0);
    // The bound lies 50 ms below the timeout of 300 ms, so a slightly early end does not fail the
    // test, while an immediate one does.
    EXPECT_GE(Clock::now() - started, 250ms);
    EXPECT_LT(longestPoll, LONGEST_POLL);
}

TEST_F(CurlHttpTest, RefusesOtherProtocolsAndPlainHttpAwayFromThisMachine) {
    // Two addresses only look local: in one the loopback address is the user name before the @, in
    // the other "localhost" is just the start of a longer host name. The host itself has to be
    // compared.
    const struct {
        std::string url, error;
    } refused[] = {
        {"file:///etc/hostname", "refused protocol"},
        {"ftp://127.0.0.1/file", "refused protocol"},
        {"gopher://127.0.0.1/", "refused protocol"},
        {"http://example.com/", "refused address"},
        {"http://10.0.0.1/", "refused address"},
        {"http://127.0.0.1@example.com/", "refused address"},
        {"http://localhost.example.com/", "refused address"},
        {"no address at all", "bad address"},
        {"", "bad address"},
    };
    CurlHttp http;
    for (const auto& c : refused) {
        SCOPED_TRACE(c.url);
        const auto request = http.Get(c.url);
        // Checked before any poll, so the refusal must come from Get itself.
        EXPECT_TRUE(request->IsDone()) << "refused before any transfer";
        EXPECT_EQ(request->error, c.error);
        EXPECT_EQ(request->status, 0);
    }
    EXPECT_FALSE(http.Busy());

    // Loopback in its other spellings is let through; nothing listens on the discard port.
    for (const std::string url : {"http://[::1]:9/", "http://127.8.9.10:9/", "http://LOCALHOST:9/"}) {
        SCOPED_TRACE(url);
        const auto request = http.Get(url);
        // Still under way, so the address was not refused; the later "no connection" shows that a
        // connection was really tried.
        EXPECT_FALSE(request->IsDone());
        Settle(http, *request);
        EXPECT_EQ(request->error, "no connection");
    }

    const std::string plain = servers().Http("/hello");
    // The same server under both spellings, to show that plain HTTP on this machine works to the
    // end and is not merely let through.
    for (const std::string& url : {plain, "http://localhost" + plain.substr(plain.rfind(':'))}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(Fetch(http, url)->text, "hello");
    }
}

TEST_F(CurlHttpTest, FollowsRedirectsToHttpsOnly) {
    CurlHttp http(Trusting());
    // The caller sees the status and body of the final page, not those of the redirect.
    const auto moved = Fetch(http, servers().Https("/moved"));
    EXPECT_EQ(moved->status, 200);
    EXPECT_EQ(moved->text, "hello");
    const auto toPlain = Fetch(http, servers().Https("/moved-to-plain"));
    // Plain HTTP that a direct request may use on this machine is still refused as the target of a
    // redirect.
    EXPECT_EQ(toPlain->error, "refused protocol");
    EXPECT_EQ(toPlain->text, "");
}

TEST_F(CurlHttpTest, TransfersRunSideBySideAndEachKeepsItsOwnReply) {
    constexpr int COUNT = 6;
    CurlHttp http(Trusting());
    std::vector<std::shared_ptr<HttpRequest>> requests;
    requests.reserve(COUNT);
    // All six are started before the first is waited for, so their transfers overlap.
    for (int i = 0; i < COUNT; ++i)
        requests.push_back(http.Get(servers().Https("/echo?n=" + std::to_string(i))));
    EXPECT_TRUE(http.Busy());
    for (const auto& request : requests)
        Settle(http, *request);
    // Each reply repeats its own number, so replies that changed places would show.
    for (int i = 0; i < COUNT; ++i)
        EXPECT_EQ(requests[i]->text, std::to_string(i));
    EXPECT_FALSE(http.Busy());
}

TEST_F(CurlHttpTest, ARequestThatNobodyKeepsStillReachesTheServer) {
    CurlHttp http(Trusting());
    // The servers are shared by the suite, so earlier tests may have added hits; only the
    // difference counts.
    const int before = servers().Hits();
    // The returned request is dropped at once, so the client has to keep the transfer alive by
    // itself.
    http.Get(servers().Https("/count"));
    const auto deadline = Clock::now() + SETTLE_LIMIT;
    // With no request left to ask, Busy is the only sign that the transfer has ended.
    while (http.Busy() && Clock::now() < deadline) {
        http.WaitForActivity(WAIT_STEP_MILLISECONDS);
        http.Poll();
    }
    EXPECT_EQ(servers().Hits(), before + 1);
}

TEST_F(CurlHttpTest, ClosingTheClientFinishesWhatIsUnderWayAsCancelled) {
    // Declared outside the block so that it outlives the client.
    std::shared_ptr<HttpRequest> request;
    {
        CurlHttp http(Trusting());
        request = http.Get(servers().Https("/slow"));
        // One poll sets the transfer going; the client is then destroyed in the middle of it.
        http.Poll();
    }
    // The destructor marks the request as done, so code still holding it does not wait for a reply
    // that can no longer come.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->error, "cancelled");
}

}  // namespace
}  // namespace platform
