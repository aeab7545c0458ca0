#include "core/player/short_date.h"
#include "core/player/social_manager.h"
#include "platform/services.h"

namespace core {

void SocialManager::RestartDate() {
    // Only the text is compared, so a device date moved either way counts as a new day.
    std::string today = ShortDate(platform::Services::Current().clock->Now());
    if (today == start_date) return;
    SaveCounterRewardedVideo(0);
    SaveLifeRewardedVideo(0);
    SaveCounterDayBonus(0);
    SaveCounterSpinWheel(0);
    start_date = today;
    SetValueToVar(groupVarsZPPKey, "today", std::move(today));
}

}  // namespace core
