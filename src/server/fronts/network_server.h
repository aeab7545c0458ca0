#pragma once
/// The stand-in server over HTTP, or HTTPS when given a certificate, bound to 127.0.0.1 only. Requests are served on
/// the library's worker threads; the handler takes them one at a time.
#include "server/fronts/site.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

struct NetworkOptions {
    int port = 0;  // 0 takes a free one
    /// Both set: HTTPS with this certificate and key, PEM files. Both empty: plain HTTP.
    std::filesystem::path certificate;
    std::filesystem::path key;
};

class NetworkError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class NetworkServer {
  public:
    /// Listens once it returns; throws NetworkError when the port, the certificate or the key cannot be used.
    NetworkServer(const Site& site, const NetworkOptions& options);
    ~NetworkServer();
    NetworkServer(const NetworkServer&) = delete;
    NetworkServer& operator=(const NetworkServer&) = delete;

    int port() const { return port_; }
    bool secure() const { return secure_; }
    /// Stops listening and waits for the requests under way; the destructor does the same.
    void Stop();

  private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> ended_ = false;
    int port_ = 0;
    bool secure_ = false;
};

}  // namespace server
