/*
 * Checks TcpPing against real sockets on the loopback interface, so the three outcomes of a
 * connection (answered, refused, left hanging) come from the kernel. LoopbackPort supplies a port
 * in the wanted state and must outlive the ping aimed at it. Start hands back a request, and
 * Settle then drives the ping by waiting and polling in turn until that request is done.
 */
#include "platform/desktop/tcp_ping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int WAIT_STEP_MILLISECONDS = 20;
// Far above the 150 ms timeout used below, so a hanging ping ends by its own timeout and not by
// this limit.
constexpr auto SETTLE_LIMIT = 3s;

sockaddr_in LoopbackAddress(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

/// A TCP socket bound to a free loopback port; it accepts connections only once it listens.
class LoopbackPort {
  public:
    explicit LoopbackPort(bool listening, int backlog = SOMAXCONN) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address = LoopbackAddress(0);
        socklen_t length = sizeof(address);
        // Port 0 lets the kernel pick a free port, which getsockname then reads back; the number
        // stays in network byte order until ntohs.
        EXPECT_EQ(bind(socket_.Get(), Generic(address), length), 0);
        EXPECT_EQ(getsockname(socket_.Get(), Generic(address), &length), 0);
        port_ = ntohs(address.sin_port);
        if (listening) {
            EXPECT_EQ(listen(socket_.Get(), backlog), 0);
        }
    }
    int port() const { return port_; }

  private:
    UniqueFd socket_;
    int port_ = 0;
};

// On passing the limit it records a test failure but still returns the request's current value.
int Settle(TcpPing& ping, const PingRequest& request) {
    const auto deadline = Clock::now() + SETTLE_LIMIT;
    while (!request.IsDone() && Clock::now() < deadline) {
        ping.WaitForActivity(WAIT_STEP_MILLISECONDS);
        ping.Poll();
    }
    EXPECT_TRUE(request.IsDone());
    return request.milliseconds;
}

TEST(TcpPing, AListeningPortAnswersInAtLeastOneMillisecond) {
    const LoopbackPort open(true);
    TcpPing ping;
    const auto request = ping.Start("127.0.0.1", open.port());
    EXPECT_TRUE(ping.Busy());
    EXPECT_GE(Settle(ping, *request), 1);
    EXPECT_FALSE(ping.Busy());
}

TEST(TcpPing, FailsForAClosedPortAndForWhatIsNoNumericAddress) {
    // Bound but not listening, the socket keeps the port from being given to others while
    // connections to it are refused.
    const LoopbackPort closed(false);
    TcpPing ping;
    EXPECT_EQ(Settle(ping, *ping.Start("127.0.0.1", closed.port())), PingRequest::FAILED);

    const struct {
        std::string address;
        int port;
    } refusedAtOnce[] = {{"localhost", closed.port()}, {"", closed.port()}, {"127.0.0.1", 0}, {"127.0.0.1", 70000}};
    // These are done when Start returns, with no polling. 70000 does not fit 16 bits: cut down, it
    // would name port 4464.
    for (const auto& c : refusedAtOnce) {
        SCOPED_TRACE(c.address + ":" + std::to_string(c.port));
        const auto request = ping.Start(c.address, c.port);
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->milliseconds, PingRequest::FAILED);
    }
}

TEST(TcpPing, GivesUpWhenTheConnectionHangs) {
    // A listener that never accepts and whose queue is full leaves further connections unanswered.
    const LoopbackPort full(true, 0);
    // Keeps the sockets open to the end of the test, since closing them could free the queue.
    std::vector<UniqueFd> queued;
    for (int i = 0; i < 2; ++i) {
        // Non-blocking, as a connect to the full queue would otherwise stall the test.
        queued.emplace_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        sockaddr_in address = LoopbackAddress(full.port());
        const bool started =
            connect(queued.back().Get(), Generic(address), sizeof(address)) == 0 || errno == EINPROGRESS;
        EXPECT_TRUE(started);
    }
    constexpr auto TIMEOUT = 150ms;
    TcpPing ping(TIMEOUT);
    // Taken before Start, so the measured time cannot fall short of the ping's own.
    const auto started = Clock::now();
    EXPECT_EQ(Settle(ping, *ping.Start("127.0.0.1", full.port())), PingRequest::FAILED);
    EXPECT_GE(Clock::now() - started, TIMEOUT);
}

}  // namespace
}  // namespace platform
