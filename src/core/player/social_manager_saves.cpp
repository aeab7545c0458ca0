/*
 * Keeps settings and counters in step between memory and the encrypted store. Each method sets its
 * field first and then saves the same value, so readers of the field see it at once. Most values
 * go into the group record, where each save rewrites the whole record; nothing here contacts the
 * game server.
 */
#include "core/player/social_manager.h"
#include "platform/key_value_store.h"

namespace core {

void SocialManager::SaveMusicOn(float volume) {
    musicOn = volume;
    SetValueToVar(groupVarsZPPKey, "musicOn", FloatText(volume));
}

// Stored twice, as a float under its own key and as text in the group record, so both have to
// change together.
void SocialManager::SaveSoundOn(float volume) {
    soundOn = volume;
    Secure().SetFloat("soundOn", volume);
    SetValueToVar(groupVarsZPPKey, "soundOn", FloatText(volume));
}

// Has its own key outside the group record, the one LoadProfile reads at start-up.
void SocialManager::SaveLanguage(const std::string& chosen) {
    language = chosen;
    Secure().SetString("language", chosen);
}

void SocialManager::SaveLocation(int num_location) {
    location = num_location;
    SetValueToVar(groupVarsZPPKey, "location", IntText(num_location));
}

void SocialManager::SaveNextLevel(int next) {
    next_level = next;
    SetValueToVar(groupVarsZPPKey, "next_level", IntText(next));
}

void SocialManager::SaveCounterRewardedVideo(int counter) {
    counter_rewarded_video = counter;
    SetValueToVar(groupVarsZPPKey, "counter_rewarded_video", IntText(counter));
}

void SocialManager::SaveLifeRewardedVideo(int life_video) {
    life_rewarded_video = life_video;
    SetValueToVar(groupVarsZPPKey, "life_rewarded_video", IntText(life_video));
}

void SocialManager::SaveCounterDayBonus(int counter) {
    counter_day_bonus = counter;
    SetValueToVar(groupVarsZPPKey, "counter_day_bonus", IntText(counter));
}

void SocialManager::SaveCounterSpinWheel(int counter) {
    counter_spin_wheel = counter;
    SetValueToVar(groupVarsZPPKey, "counter_spin_wheel", IntText(counter));
}

void SocialManager::SaveCounterAction(int counter) {
    counter_action = counter;
    SetValueToVar(groupVarsZPPKey, "counter_action", IntText(counter));
}

}  // namespace core
