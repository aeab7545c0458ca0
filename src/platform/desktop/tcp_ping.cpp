/*
 * Measures how long a TCP handshake takes without ever blocking on it. Start begins a non-blocking
 * connect and queues a probe, and Poll later settles each probe with its time in milliseconds or
 * FAILED. The caller shares the request with the probe, so the result outlives the socket. Time is
 * read when Poll runs, so a result includes any wait for that call; WaitForActivity lets an idle
 * caller wake as soon as a socket is ready.
 */
#include "platform/desktop/tcp_ping.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace platform {
namespace {

constexpr int LOWEST_PORT = 1;
constexpr int HIGHEST_PORT = 65535;
constexpr int MINIMUM_RESULT = 1;

struct AddressListCleanup {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};
using AddressList = std::unique_ptr<addrinfo, AddressListCleanup>;

/// Numeric addresses only: resolving a name could block the frame.
AddressList Resolve(const std::string& address, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* list = nullptr;
    // A host name fails here like a malformed address, and Start then returns a finished, failed
    // request.
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &list) != 0) return nullptr;
    return AddressList(list);
}

std::shared_ptr<PingRequest> Failed() {
    auto request = std::make_shared<PingRequest>();
    request->Finish(PingRequest::FAILED);
    return request;
}

bool Connected(int socket) {
    int error = 0;
    socklen_t length = sizeof(error);
    // A refused connection also makes the socket ready, so only the pending socket error tells
    // success from failure.
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

}  // namespace

std::shared_ptr<PingRequest> TcpPing::Start(std::string address, int port) {
    if (port < LOWEST_PORT || port > HIGHEST_PORT) return Failed();
    const AddressList resolved = Resolve(address, port);
    if (!resolved) return Failed();
    const addrinfo& target = *resolved;
    UniqueFd socket(::socket(target.ai_family, target.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, target.ai_protocol));
    if (!socket) return Failed();

    // Taken before connect, so that the whole handshake is counted.
    const auto started = Clock::now();
    if (connect(socket.Get(), target.ai_addr, target.ai_addrlen) != 0 && errno != EINPROGRESS) return Failed();
    // A connection made at once is still settled in Poll, like any other.
    auto request = std::make_shared<PingRequest>();
    probes_.push_back({std::move(socket), started, request});
    return request;
}

void TcpPing::Poll() {
    const auto now = Clock::now();
    std::erase_if(probes_, [&](Probe& probe) {
        pollfd watched{probe.socket.Get(), POLLOUT, 0};
        // Checked before the timeout, so a connection that is ready counts even when this call
        // comes late.
        if (poll(&watched, 1, 0) > 0) {
            // Rounded up and at least 1: 23.1 ms gives 24, and no elapsed time gives 1.
            const auto elapsed = std::chrono::ceil<std::chrono::milliseconds>(now - probe.started);
            const int result = static_cast<int>(std::max<long long>(MINIMUM_RESULT, elapsed.count()));
            probe.request->Finish(Connected(probe.socket.Get()) ? result : PingRequest::FAILED);
            // Erasing the probe closes its socket.
            return true;
        }
        if (now - probe.started >= timeout_) {
            probe.request->Finish(PingRequest::FAILED);
            return true;
        }
        return false;
    });
}

void TcpPing::WaitForActivity(int milliseconds) {
    if (probes_.empty()) return;
    std::vector<pollfd> watched;
    watched.reserve(probes_.size());
    for (const auto& probe : probes_)
        watched.push_back({probe.socket.Get(), POLLOUT, 0});
    // Settles nothing itself; Poll must still run afterwards. A negative time waits without limit.
    poll(watched.data(), watched.size(), milliseconds);
}

}  // namespace platform
