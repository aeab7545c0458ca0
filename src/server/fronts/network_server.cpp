#include "server/fronts/network_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <fmt/format.h>

#include <chrono>

namespace server {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int MOST_PORT = 65535;
constexpr std::chrono::milliseconds START_POLL{1};
constexpr time_t KEEP_ALIVE_SECONDS = 1;

std::unique_ptr<httplib::Server> MakeServer(const NetworkOptions& options) {
    if (options.certificate.empty() != options.key.empty())
        throw NetworkError("HTTPS needs both a certificate and its key");
    if (options.certificate.empty()) return std::make_unique<httplib::Server>();
    auto secure = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.key.c_str());
    if (!secure->is_valid()) throw NetworkError("the certificate or its key cannot be used");
    return secure;
}

}  // namespace

NetworkServer::NetworkServer(const Site& site, const NetworkOptions& options)
    : server_(MakeServer(options)), secure_(!options.certificate.empty()) {
    if (options.port < 0 || options.port > MOST_PORT) throw NetworkError(fmt::format("no port {}", options.port));
    // Reusing the address lets a restart listen again at once; the library's default of sharing the port as well
    // would let a second server on the same port take half the requests.
    server_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    // An idle connection holds a worker, and a stop waits for it, so idle connections are let go after a second.
    server_->set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
    // Replies are small and written in pieces; waiting to fill packets would hold each one back.
    server_->set_tcp_nodelay(true);
    server_->Get(".*", [&site](const httplib::Request& request, httplib::Response& response) {
        const SiteReply reply = site.Get(request.target);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    });
    if (options.port == 0) {
        port_ = server_->bind_to_any_port(LOOPBACK);
    } else {
        port_ = server_->bind_to_port(LOOPBACK, options.port) ? options.port : -1;
    }
    if (port_ <= 0) throw NetworkError(fmt::format("cannot listen on {}:{}", LOOPBACK, options.port));
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        ended_ = true;
    });
    // A stop before the loop has begun would go unseen, so the constructor returns only once it runs.
    while (!server_->is_running() && !ended_)
        std::this_thread::sleep_for(START_POLL);
}

NetworkServer::~NetworkServer() {
    Stop();
}

void NetworkServer::Stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

}  // namespace server
