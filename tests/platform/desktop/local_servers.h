#pragma once
/// An https and a plain http server on 127.0.0.1 with the replies the web client's tests ask for.
#include "platform/desktop/test_certificate.h"

#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace platform::testing {

class LocalServers {
  public:
    /// How long the slow reply holds back at most; the servers release it early when they stop.
    static constexpr int SLOW_REPLY_MILLISECONDS = 3000;

    explicit LocalServers(const TestCertificate& certificate);
    ~LocalServers();
    LocalServers(const LocalServers&) = delete;
    LocalServers& operator=(const LocalServers&) = delete;

    std::string Https(const std::string& path) const;
    std::string Http(const std::string& path) const;
    int Hits() const { return hits_; }

  private:
    struct Running {
        std::unique_ptr<httplib::Server> server;
        int port = 0;
        std::thread thread;
    };

    void AddRoutes(httplib::Server& server);
    static Running Start(std::unique_ptr<httplib::Server> server);
    static void Stop(Running& running);

    std::atomic<bool> stopping_ = false;
    std::atomic<int> hits_ = 0;
    Running https_;
    Running http_;
};

}  // namespace platform::testing
