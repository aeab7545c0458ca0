/*
 * Ties the player store to its component's life: creation publishes the instance, fills the
 * defaults and starts the social network, and destruction withdraws the instance. The lookups here
 * change nothing.
 */
#include "core/player/social_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/static_reset.h"
#include "platform/services.h"

namespace core {
namespace {

const engine::StaticReset resetInstance{[] { SocialManager::Instance = nullptr; }};

/// Levels (1-based) on which the tutorial shows something.
constexpr std::array TUTORIAL_LEVELS{1, 2, 6, 7, 8, 12, 15, 21, 26, 34, 39};

}  // namespace

void SocialManager::Awake() {
    Instance = this;
    TakeCreationDefaults();
    InitFB();
}

void SocialManager::OnDestroy() {
    // Another store may have taken Instance over by now, and destroying this one must not clear
    // it.
    if (Instance == this) Instance = nullptr;
}

platform::KeyValueStore& SocialManager::Secure() {
    platform::KeyValueStore* secure = platform::Services::Current().secure;
    if (!secure) throw std::logic_error("the encrypted store is not open");
    return *secure;
}

int SocialManager::GetGold() const {
    return RecordInt(DicFromZPPKey(groupVarsZPPKey), groupVarsZPPKey, "gold");
}

SocialData* SocialManager::OwnProfile() const {
    // Uses find because operator[] would add an empty profile for an unknown UserId.
    const auto found = SocialData.find(UserId);
    return found == SocialData.end() ? nullptr : found->second.get();
}

bool SocialManager::IsLevelTutorial(int level) {
    return std::ranges::find(TUTORIAL_LEVELS, level) != TUTORIAL_LEVELS.end();
}

}  // namespace core
