/*
 * Keeps requests waiting from Start until the next Poll, which finishes them with one fixed time,
 * whatever address was asked.
 */
#include "server/fronts/in_process_ping.h"

namespace server {

std::shared_ptr<platform::PingRequest> InProcessPing::Start(std::string, int) {
    auto request = std::make_shared<platform::PingRequest>();
    waiting_.push_back(request);
    return request;
}

void InProcessPing::Poll() {
    for (const auto& request : waiting_)
        request->Finish(MILLISECONDS);
    waiting_.clear();
}

}  // namespace server
