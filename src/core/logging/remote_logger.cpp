#include "core/logging/remote_logger.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "platform/http.h"
#include "platform/services.h"

namespace core {
namespace {

constexpr std::string_view QUERY = "?p=";
constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t FIRST_SURROGATE = 0xD800, LAST_SURROGATE = 0xDFFF, LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;
constexpr int SURROGATE_BITS = 10;
constexpr char32_t SURROGATE_MASK = 0x3FF;

/// Lead byte, payload mask and smallest code point of the sequences of one to four bytes.
struct SequenceForm {
    unsigned char lead, leadMask, payloadMask;
    char32_t smallest;
};
constexpr SequenceForm SEQUENCES[] = {
    {0x00, 0x80, 0x7F, 0}, {0xC0, 0xE0, 0x1F, 0x80}, {0xE0, 0xF0, 0x0F, 0x800}, {0xF0, 0xF8, 0x07, 0x10000}};
constexpr unsigned char CONTINUATION = 0x80, CONTINUATION_MASK = 0xC0, CONTINUATION_PAYLOAD = 0x3F;
constexpr int CONTINUATION_BITS = 6;

/// The code point that starts at `at`, which moves past it; a broken or overlong sequence gives U+FFFD for
/// its first byte alone.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto* form = std::find_if(std::begin(SEQUENCES), std::end(SEQUENCES),
                                    [lead](const SequenceForm& f) { return (lead & f.leadMask) == f.lead; });
    const auto length = static_cast<std::size_t>(form - std::begin(SEQUENCES)) + 1;
    if (form != std::end(SEQUENCES) && at + length <= text.size()) {
        char32_t point = lead & form->payloadMask;
        bool continued = true;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            continued = continued && (next & CONTINUATION_MASK) == CONTINUATION;
            point = (point << CONTINUATION_BITS) | (next & CONTINUATION_PAYLOAD);
        }
        if (continued && point >= form->smallest && point <= LAST_CODE_POINT &&
            (point < FIRST_SURROGATE || point > LAST_SURROGATE)) {
            at += length;
            return point;
        }
    }
    ++at;
    return REPLACEMENT;
}

bool KeptAsIs(char32_t unit) {
    return (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') || (unit >= '0' && unit <= '9');
}

void AppendUnit(std::string& out, char32_t unit) {
    if (KeptAsIs(unit))
        out += static_cast<char>(unit);
    else if (unit == ' ')
        out += '+';
    else
        fmt::format_to(std::back_inserter(out), "%{:02x}", static_cast<std::uint32_t>(unit));
}

}  // namespace

std::string RemoteLogger::UrlEncode(std::string_view instring) {
    std::string out;
    for (std::size_t at = 0; at < instring.size();) {
        const char32_t point = NextCodePoint(instring, at);
        if (point < FIRST_SUPPLEMENTARY) {
            AppendUnit(out, point);
        } else {
            const char32_t offset = point - FIRST_SUPPLEMENTARY;
            AppendUnit(out, FIRST_SURROGATE + (offset >> SURROGATE_BITS));
            AppendUnit(out, LOW_SURROGATE + (offset & SURROGATE_MASK));
        }
    }
    return out;
}

void RemoteLogger::HandleLog(std::string_view logString, engine::LogType /*type*/) {
    if (url.empty()) return;
    log.emplace_back(logString);
    if (log.size() > MAX_QUEUED_LINES) log.pop_front();
}

void RemoteLogger::SendLog() {
    if (sema) return;
    platform::Http* http = platform::Services::Current().http;
    if (!http || url.empty() || log.empty()) return;
    sema = true;
    const std::size_t count = std::min(log.size(), LINES_PER_BATCH);
    t_url = url;
    for (std::size_t i = 0; i < count; ++i) {
        t_url += i == 0 ? QUERY : LINE_SEPARATOR;
        t_url += UrlEncode(log.front());
        log.pop_front();
    }
    inFlight_ = http->Get(t_url);
    waiting_ = StartRoutine(WaitForRequest(inFlight_));
}

engine::Routine RemoteLogger::WaitForRequest(std::shared_ptr<platform::HttpRequest> www) {
    co_await engine::Until(*www);
    // The endpoint's reply and its errors are of no use here; logging them would only feed the queue.
    inFlight_.reset();
    sema = false;
}

void RemoteLogger::OnEnable() {
    handler_ = engine::Log::AddHandler([self = engine::RefTo(*this)](engine::LogType type, std::string_view text) {
        if (RemoteLogger* logger = self.TryGet()) logger->HandleLog(text, type);
    });
    // Switching the object off ends the routine but not the request: wait for that one before the next.
    if (inFlight_ && !IsRoutineRunning(waiting_)) waiting_ = StartRoutine(WaitForRequest(inFlight_));
}

void RemoteLogger::OnDisable() {
    engine::Log::RemoveHandler(handler_);
}

void RemoteLogger::Update() {
    if (!sema && !log.empty()) SendLog();
}

}  // namespace core
