/*
 * Plays at most one video at a time, with showing_ as the whole state: Show fills it and Finish
 * empties it. The caller's callback waits there in between, and both steps are recorded.
 */
#include "platform/sandbox/sandbox_ads.h"

#include <array>

namespace platform {
namespace {

// Indexed by the numeric value of AdResult, so the order must match the enumerators.
constexpr std::array<const char*, 3> RESULT_NAMES{"failed", "skipped", "finished"};

}  // namespace

SandboxAds::SandboxAds(std::filesystem::path file, const WallClock& clock) : record_(std::move(file), clock) {}

void SandboxAds::Initialize(std::string gameId) {
    if (gameId.empty()) return;
    gameId_ = std::move(gameId);
}

bool SandboxAds::IsReady(const std::string& placement) const {
    return GetPlacementState(placement) == PlacementState::Ready;
}

PlacementState SandboxAds::GetPlacementState(const std::string& /*placement*/) const {
    if (!IsInitialized()) return PlacementState::NotAvailable;
    // One video at a time, as the service plays them.
    return showing_ ? PlacementState::Waiting : PlacementState::Ready;
}

void SandboxAds::Show(const std::string& placement, std::function<void(AdResult)> done) {
    // A refused show is answered with Failed before Show returns, and leaves no record.
    if (!IsReady(placement)) {
        if (done) done(AdResult::Failed);
        return;
    }
    showing_ = Show_{placement, std::move(done)};
    record_.Write({{"event", "show"}, {"placement", placement}});
    if (askShow) askShow(placement);
}

void SandboxAds::Finish(AdResult result) {
    if (!showing_) return;
    // Taken out and cleared before the callback runs, so that the callback can itself call Show
    // and find the placement ready.
    Show_ ended = std::move(*showing_);
    showing_.reset();
    record_.Write(
        {{"event", "end"}, {"placement", ended.placement}, {"result", RESULT_NAMES.at(static_cast<int>(result))}});
    if (ended.done) ended.done(result);
}

}  // namespace platform
