#pragma once
/// A stand-in for the phone's notice service: it shows nothing, and instead writes each scheduled and cancelled
/// notice as one line of JSON to a file in the data folder, so that a player or a test can see what a phone would
/// have shown. The file keeps the newest MAX_LINES lines.
#include <deque>
#include <filesystem>
#include <string>

#include "platform/device.h"
#include "platform/notices.h"

namespace platform {

class SandboxNotices : public Notices {
  public:
    static constexpr std::size_t MAX_LINES = 200;
    static constexpr const char* FILE_NAME = "notices.jsonl";

    /// Reads the lines already in the file; a missing file is an empty one.
    SandboxNotices(std::filesystem::path file, const WallClock& clock);

    void Schedule(const LocalNotice& notice) override;
    void Cancel(int id) override;

    const std::deque<std::string>& lines() const { return lines_; }

  private:
    void Append(std::string line);

    std::filesystem::path file_;
    const WallClock& clock_;
    std::deque<std::string> lines_;
};

}  // namespace platform
