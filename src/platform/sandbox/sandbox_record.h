#pragma once
/// What the stand-ins for outside services share: each event they would have sent becomes one JSON line in their
/// file in the data folder, stamped with the wall clock. A file that cannot be written is reported once in the log
/// and the events go on being dropped, as a service that is not reachable would drop them.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/sandbox/json_lines_file.h"

namespace platform {

class SandboxRecord {
  public:
    /// Events keep their members in the order written.
    using Event = nlohmann::ordered_json;

    SandboxRecord(std::filesystem::path file, const WallClock& clock,
                  std::uintmax_t capBytes = JsonLinesFile::DEFAULT_CAP_BYTES);

    /// Writes `event` with its time, "at" first.
    void Write(const Event& event);

    const JsonLinesFile& file() const { return file_; }

  private:
    JsonLinesFile file_;
    const WallClock& clock_;
    bool failed_ = false;
};

}  // namespace platform
