#include "platform/sandbox/sandbox_record.h"

#include "engine/log.h"

namespace platform {

SandboxRecord::SandboxRecord(std::filesystem::path file, const WallClock& clock, std::uintmax_t capBytes)
    : file_(std::move(file), capBytes), clock_(clock) {}

void SandboxRecord::Write(const Event& event) {
    Event line = {{"at", clock_.UnixSeconds()}};
    line.update(event);
    try {
        // A text that is not UTF-8 is written with replacement characters rather than dropped.
        file_.Append(line.dump(-1, ' ', false, Event::error_handler_t::replace));
        failed_ = false;
    } catch (const RecordError& error) {
        if (!failed_) engine::Log::Warning("Stand-in service: {}", error.what());
        failed_ = true;
    }
}

}  // namespace platform
