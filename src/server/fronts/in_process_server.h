#pragma once
/// The stand-in server inside the game's own process, as its web client. Requests to the stand-in's address are
/// answered in the order they were made, each on the first Poll after it, so that a reply comes a frame or more
/// later as it would over a network; requests to any other address go to the client for the rest of the web.
#include "platform/http.h"
#include "server/fronts/site.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace server {

class InProcessServer final : public platform::Http {
  public:
    /// The base address that reaches the in-process server. Its host is reserved and resolves nowhere, so nothing
    /// meant for it can leave the machine.
    static constexpr std::string_view ADDRESS = "https://thistledown-server.invalid/facebook";

    /// `others` takes every other address; without it they fail as refused.
    InProcessServer(const Site& site, platform::Http* others);

    std::shared_ptr<platform::HttpRequest> Get(std::string url) override;
    void Poll() override;
    bool Busy() const override;
    void WaitForActivity(int milliseconds) override;

  private:
    struct Waiting {
        std::string target;
        std::shared_ptr<platform::HttpRequest> request;
    };

    const Site& site_;
    platform::Http* others_;
    std::deque<Waiting> waiting_;
};

}  // namespace server
