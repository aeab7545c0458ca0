#include "server/fronts/in_process_server.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;
constexpr std::string_view REFUSED_ADDRESS = "refused address";

/// The scheme and host of the address, with the "/" that ends them.
std::string_view Origin() {
    const std::string_view address = InProcessServer::ADDRESS;
    const std::size_t host = address.find("://") + 3;
    return address.substr(0, address.find('/', host) + 1);
}

}  // namespace

InProcessServer::InProcessServer(const Site& site, platform::Http* others) : site_(site), others_(others) {}

std::shared_ptr<platform::HttpRequest> InProcessServer::Get(std::string url) {
    const std::string_view origin = Origin();
    if (url.starts_with(origin)) {
        auto request = std::make_shared<platform::HttpRequest>();
        // The path keeps its leading "/".
        waiting_.push_back({url.substr(origin.size() - 1), request});
        return request;
    }
    if (others_) return others_->Get(std::move(url));
    auto refused = std::make_shared<platform::HttpRequest>();
    refused->Fail(std::string(REFUSED_ADDRESS));
    return refused;
}

void InProcessServer::Poll() {
    // Only what was asked before this poll: a request made while the replies are handed out waits for the next.
    for (std::size_t due = waiting_.size(); due > 0; --due) {
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        SiteReply reply = site_.Get(next.target);
        platform::HttpRequest& request = *next.request;
        request.status = reply.status;
        request.bytes.assign(reply.body.begin(), reply.body.end());
        request.text = std::move(reply.body);
        if (reply.status >= FIRST_ERROR_STATUS) request.error = fmt::format("HTTP {}", reply.status);
        request.Finish();
    }
    if (others_) others_->Poll();
}

bool InProcessServer::Busy() const {
    return !waiting_.empty() || (others_ && others_->Busy());
}

void InProcessServer::WaitForActivity(int milliseconds) {
    if (!waiting_.empty()) return;
    if (others_) others_->WaitForActivity(milliseconds);
}

}  // namespace server
