#pragma once
/// Web GET requests that the game starts and polls once a frame, and the form escaping used in their queries.
#include "engine/pending.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// One GET request. Its fields are filled by the time IsDone() turns true and never change afterwards.
class HttpRequest : public engine::Pending {
  public:
    /// The body as text and as bytes (pictures); a reply with an error status keeps its body.
    std::string text;
    std::vector<std::uint8_t> bytes;
    /// Empty on success; otherwise a short reason such as "timeout" or "HTTP 404", never the address.
    std::string error;
    /// The HTTP status, or 0 when no reply arrived.
    int status = 0;

    bool IsDone() const override { return done_; }
    bool Succeeded() const { return done_ && error.empty(); }

    /// Backends and test stand-ins call this once the fields hold the outcome.
    void Finish() { done_ = true; }
    void Fail(std::string reason) {
        error = std::move(reason);
        Finish();
    }

  private:
    bool done_ = false;
};

/// The HTTP client. Requests advance only inside Poll, which the main loop calls once a frame.
class Http {
  public:
    virtual ~Http() = default;

    /// Starts a GET of the address exactly as given; a refused address gives a request that is already done.
    virtual std::shared_ptr<HttpRequest> Get(std::string url) = 0;
    /// Advances every transfer without blocking and finishes those that are complete.
    virtual void Poll() = 0;
    virtual bool Busy() const = 0;
    /// Blocks until a transfer makes progress or the time passes; returns at once when nothing is under way.
    virtual void WaitForActivity(int milliseconds) = 0;
};

/// Form escaping for query values: a space as "+", reserved characters and bytes outside printable ASCII as
/// "%" and two lower-case hex digits.
std::string EscapeForm(std::string_view text);

}  // namespace platform
