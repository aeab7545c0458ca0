/*
 * Changes lives through RegenerateLives or by a plain refill, then saves them. SaveLives leaves
 * life_timer out.
 */
#include "core/player/current_date.h"
#include "core/player/social_manager.h"
#include "engine/log.h"

namespace core {

void SocialManager::LifeData(int lifeMinus) {
    engine::Log::Info("SM LifeData");
    const Lives now = RegenerateLives({life, life_time, life_timer}, lifeMinus, GetCurrentDate());
    life = now.life;
    life_time = now.life_time;
    life_timer = now.life_timer;
    SaveLives();
    // Only a gain redraws here; spending or recomputing does not.
    if (lifeMinus > 0) LifeButtonRefresh();
}

void SocialManager::LifeFull() {
    // A countdown's stale start is cleared by the next LifeData, which finds lives full.
    life = MAX_LIFE;
    life_timer = 0;
    SaveLives();
    LifeButtonRefresh();
}

void SocialManager::SaveLives() {
    // Changes two names in a fresh copy of the record, so its other values survive and one write
    // stores both.
    VarRecord record = DicFromZPPKey(groupVarsZPPKey);
    SetValueToVar(record, "life", IntText(life));
    SetValueToVar(record, "life_time", IntText(life_time));
    StoreRecord(groupVarsZPPKey, record);
}

}  // namespace core
