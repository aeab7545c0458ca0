#pragma once
/// A stand-in for the second analytics service: it sends nothing, and writes each report as a JSON line to
/// "gameanalytics.jsonl" in the data folder, bounded in size.
#include "platform/analytics_service.h"
#include "platform/sandbox/sandbox_record.h"

namespace platform {

class SandboxGameAnalytics : public GameAnalyticsService {
  public:
    static constexpr const char* FILE_NAME = "gameanalytics.jsonl";

    SandboxGameAnalytics(std::filesystem::path file, const WallClock& clock,
                         std::uintmax_t capBytes = JsonLinesFile::DEFAULT_CAP_BYTES);

    void Initialize() override;
    void DesignEvent(std::string name) override;
    void DesignEvent(std::string name, double value) override;
    void ProgressionEvent(ProgressionStatus status, std::string progression) override;
    void ResourceEvent(ResourceFlow flow, std::string currency, float amount, std::string itemType,
                       std::string itemId) override;
    void BusinessEvent(std::string currency, int amount, std::string itemType, std::string itemId,
                       std::string cartType) override;

    const SandboxRecord& record() const { return record_; }

  private:
    SandboxRecord record_;
};

}  // namespace platform
