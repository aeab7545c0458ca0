#pragma once
/// The ping of a stand-in that answers inside the game's process: every measurement connects at the next poll,
/// in the least time a ping can report, so the start-up takes the stand-in for a server that answers quickly.
#include <memory>
#include <vector>

#include "platform/ping.h"

namespace server {

class InProcessPing : public platform::Ping {
  public:
    static constexpr int MILLISECONDS = 1;

    std::shared_ptr<platform::PingRequest> Start(std::string address, int port) override;
    void Poll() override;
    bool Busy() const override { return !waiting_.empty(); }
    void WaitForActivity(int) override {}

  private:
    std::vector<std::shared_ptr<platform::PingRequest>> waiting_;
};

}  // namespace server
