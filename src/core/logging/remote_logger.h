#pragma once
/// Sends every line of the log stream to the remote log endpoint, in batches of up to ten lines, one request
/// at a time, from its once-a-frame update. Nobody calls it; it lives for the whole run and takes the stream
/// while it is enabled. With no endpoint set it keeps and sends nothing.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/log.h"

namespace platform {
class HttpRequest;
}

namespace core {

class RemoteLogger final : public engine::Component {
  public:
    /// The oldest lines go first when more than this many wait, so that a flood cannot eat the memory.
    static constexpr std::size_t MAX_QUEUED_LINES = 1000;
    static constexpr std::size_t LINES_PER_BATCH = 10;
    /// Between the encoded lines of one batch.
    static constexpr std::string_view LINE_SEPARATOR = "____";

    /// The endpoint's address, from the settings; a batch is a GET of it with "?p=" and the lines.
    std::string url;
    /// A request is in flight.
    bool sema = false;
    /// The lines not yet sent, oldest first.
    std::deque<std::string> log;
    /// The address of the last request built.
    std::string t_url;

    /// Queues the text of a line of any type.
    void HandleLog(std::string_view logString, engine::LogType type);
    /// Takes up to a batch of the oldest lines off the queue and starts their request.
    void SendLog();
    /// Letters and digits as they are, a blank as "+", every other UTF-16 code unit as "%" and its value in
    /// lower-case hex with at least two digits.
    static std::string UrlEncode(std::string_view instring);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    /// Waits for the request, drops its outcome (a failed batch is not sent again) and lets the next one go.
    engine::Routine WaitForRequest(std::shared_ptr<platform::HttpRequest> www);

    int handler_ = 0;
    std::shared_ptr<platform::HttpRequest> inFlight_;
    engine::RoutineId waiting_ = 0;
};

}  // namespace core
