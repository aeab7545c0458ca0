#pragma once
/// Measures how long a connection to a numeric address takes, without blocking a frame.
#include "engine/pending.h"

#include <memory>
#include <string>

namespace platform {

/// One measurement; `milliseconds` is at least 1 once it has succeeded and -1 when it failed or timed out.
class PingRequest : public engine::Pending {
  public:
    static constexpr int FAILED = -1;

    int milliseconds = FAILED;

    bool IsDone() const override { return done_; }
    void Finish(int result) {
        milliseconds = result;
        done_ = true;
    }

  private:
    bool done_ = false;
};

class Ping {
  public:
    virtual ~Ping() = default;

    /// The address is numeric (IPv4 or IPv6); a host name, a bad port or a refused connection fails.
    virtual std::shared_ptr<PingRequest> Start(std::string address, int port) = 0;
    /// Settles the measurements that have connected, failed or run out of time; never blocks.
    virtual void Poll() = 0;
    virtual bool Busy() const = 0;
    /// Blocks until a measurement can settle or the time passes; returns at once when none is under way.
    virtual void WaitForActivity(int milliseconds) = 0;
};

}  // namespace platform
