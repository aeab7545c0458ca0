/*
 * Runs an https and a plain http server on loopback, both with the same routes, each listening on
 * a thread of its own. The constructor adds a server's routes before starting it, and Start
 * returns once it is running, so the addresses from Https and Http can be used straight away. The
 * destructor raises a stop flag, then stops each server and joins its thread. That flag and the
 * hit count are shared by both servers' handlers, which run on other threads, hence the atomics.
 */
#include "platform/desktop/local_servers.h"

#include <chrono>
#include <stdexcept>
#include <string_view>

namespace platform::testing {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int BYTE_VALUES = 256;
constexpr std::chrono::milliseconds STEP{5};
constexpr std::size_t CHUNK_BYTES = 100;

std::size_t SizeFrom(const httplib::Request& request) {
    return std::stoul(request.matches[1].str());
}

}  // namespace

LocalServers::LocalServers(const TestCertificate& certificate) {
    auto secure = std::make_unique<httplib::SSLServer>(certificate.certificate().c_str(), certificate.key().c_str());
    if (!secure->is_valid()) throw std::runtime_error("the https test server cannot use its certificate");
    AddRoutes(*secure);
    https_ = Start(std::move(secure));
    auto plain = std::make_unique<httplib::Server>();
    AddRoutes(*plain);
    http_ = Start(std::move(plain));
}

LocalServers::~LocalServers() {
    // Set before stopping, so that a slow reply under way ends within a step and does not hold up
    // the join for up to three seconds.
    stopping_ = true;
    Stop(https_);
    Stop(http_);
}

std::string LocalServers::Https(const std::string& path) const {
    return "https://" + std::string(LOOPBACK) + ":" + std::to_string(https_.port) + path;
}

std::string LocalServers::Http(const std::string& path) const {
    return "http://" + std::string(LOOPBACK) + ":" + std::to_string(http_.port) + path;
}

void LocalServers::AddRoutes(httplib::Server& server) {
    server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hello", "text/plain");
    });
    server.Get("/bytes", [](const httplib::Request&, httplib::Response& response) {
        // The length is given explicitly, so the zero byte at the front is part of the content and
        // does not end it.
        std::string all(BYTE_VALUES, '\0');
        for (int value = 0; value < BYTE_VALUES; ++value)
            all[value] = static_cast<char>(value);
        response.set_content(all, "application/octet-stream");
    });
    server.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1].str());
        response.set_content("missing", "text/plain");
    });
    server.Get(R"(/size/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(std::string(SizeFrom(request), 'x'), "text/plain");
    });
    server.Get(R"(/chunked/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        const std::size_t size = SizeFrom(request);
        // Called again and again with the number of bytes sent so far. For a size of 250 it writes
        // 100, 100 and 50, and at offset 250 it ends the reply. The size is captured by value
        // because the provider runs after this handler has returned.
        response.set_chunked_content_provider("text/plain", [size](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= size) {
                sink.done();
            } else {
                const std::string piece(std::min(size - offset, CHUNK_BYTES), 'x');
                sink.write(piece.data(), piece.size());
            }
            return true;
        });
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(SLOW_REPLY_MILLISECONDS);
        // Sleeps in short steps so that it notices the stop flag soon.
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(STEP);
        response.set_content("late", "text/plain");
    });
    server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_param_value("n"), "text/plain");
    });
    server.Get("/count", [this](const httplib::Request&, httplib::Response& response) {
        ++hits_;
        response.set_content("counted", "text/plain");
    });
    server.Get("/moved", [this](const httplib::Request&, httplib::Response& response) {
        // The address is built when the request comes in, because the ports are not yet known when
        // the routes are added. Both servers redirect to https here.
        response.set_redirect(Https("/hello"));
    });
    server.Get("/moved-to-plain",
               [this](const httplib::Request&, httplib::Response& response) { response.set_redirect(Http("/hello")); });
}

LocalServers::Running LocalServers::Start(std::unique_ptr<httplib::Server> server) {
    Running running;
    // The system picks a free port. Binding before the thread starts makes the port known here and
    // lets a failure throw to the caller.
    running.port = server->bind_to_any_port(LOOPBACK);
    if (running.port <= 0) throw std::runtime_error("a test server cannot bind to loopback");
    running.server = std::move(server);
    // Captures the server's own address and not `running`, which is moved to the caller while the
    // thread goes on; the server itself stays where it is on the heap.
    running.thread = std::thread([server = running.server.get()] { server->listen_after_bind(); });
    while (!running.server->is_running())
        std::this_thread::sleep_for(STEP);
    return running;
}

void LocalServers::Stop(Running& running) {
    if (!running.server) return;
    running.server->stop();
    // A thread must be joined before it is destroyed, or the program is terminated.
    if (running.thread.joinable()) running.thread.join();
}

}  // namespace platform::testing
