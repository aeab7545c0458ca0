#pragma once
/// Pings by timing a TCP connection to the address, the nearest thing to a round trip without raw sockets.
#include "platform/desktop/unique_fd.h"
#include "platform/ping.h"

#include <chrono>
#include <memory>
#include <vector>

namespace platform {

class TcpPing final : public Ping {
  public:
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{2000};

    explicit TcpPing(std::chrono::milliseconds timeout = DEFAULT_TIMEOUT) : timeout_(timeout) {}

    std::shared_ptr<PingRequest> Start(std::string address, int port) override;
    void Poll() override;
    bool Busy() const override { return !probes_.empty(); }
    void WaitForActivity(int milliseconds) override;

  private:
    using Clock = std::chrono::steady_clock;

    struct Probe {
        UniqueFd socket;
        Clock::time_point started;
        std::shared_ptr<PingRequest> request;
    };

    std::chrono::milliseconds timeout_;
    std::vector<Probe> probes_;
};

}  // namespace platform
