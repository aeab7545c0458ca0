/*
 * Copies a fixed list of the player-state store's members into one JSON object, a snapshot that
 * later changes to the player do not touch. The macro makes both the key and the read from one
 * spelling, so a key cannot drift from its member. The list is kept by hand: a new member of the
 * store shows up in the answer only once it has a line here.
 */
#include "tools/playtest/player_fields.h"

#include "core/player/social_manager.h"

namespace playtest {

// Turns `stars` into fields["stars"] = player.stars, so it works only where `fields` and `player`
// are in scope under those names. Renaming a member renames its key too, and whatever reads the
// answer by the old key has to follow.
#define THISTLEDOWN_FIELD(name) fields[#name] = player.name

nlohmann::json PlayerFields(const core::SocialManager& player) {
    // Holds JSON null until the first keyed assignment makes it an object. By default
    // nlohmann::json keeps an object's keys sorted, so the order of the lines below does not show
    // in the answer.
    nlohmann::json fields;
    THISTLEDOWN_FIELD(isConnected);
    THISTLEDOWN_FIELD(UserId);
    THISTLEDOWN_FIELD(serverIp);
    THISTLEDOWN_FIELD(minPing);
    THISTLEDOWN_FIELD(socialLanguage);
    THISTLEDOWN_FIELD(socialNet);
    THISTLEDOWN_FIELD(lang);
    THISTLEDOWN_FIELD(stars);
    THISTLEDOWN_FIELD(points);
    THISTLEDOWN_FIELD(topFriends);
    THISTLEDOWN_FIELD(topAll);
    THISTLEDOWN_FIELD(life);
    THISTLEDOWN_FIELD(life_time);
    THISTLEDOWN_FIELD(life_timer);
    THISTLEDOWN_FIELD(gold);
    THISTLEDOWN_FIELD(give_gold);
    THISTLEDOWN_FIELD(itemsLot);
    THISTLEDOWN_FIELD(itemsGold);
    THISTLEDOWN_FIELD(itemsPrice);
    THISTLEDOWN_FIELD(tutorialLevel);
    THISTLEDOWN_FIELD(story);
    THISTLEDOWN_FIELD(musicOn);
    THISTLEDOWN_FIELD(soundOn);
    THISTLEDOWN_FIELD(cartoon);
    THISTLEDOWN_FIELD(action_timer);
    THISTLEDOWN_FIELD(action_timer2);
    THISTLEDOWN_FIELD(language);
    THISTLEDOWN_FIELD(best_position);
    THISTLEDOWN_FIELD(magic_lot);
    THISTLEDOWN_FIELD(magic_cards);
    THISTLEDOWN_FIELD(magic_price);
    THISTLEDOWN_FIELD(first_magic);
    THISTLEDOWN_FIELD(extra5_joker);
    THISTLEDOWN_FIELD(current_magic_card);
    THISTLEDOWN_FIELD(is_magic);
    THISTLEDOWN_FIELD(location);
    THISTLEDOWN_FIELD(next_level);
    THISTLEDOWN_FIELD(counter_rewarded_video);
    THISTLEDOWN_FIELD(life_rewarded_video);
    THISTLEDOWN_FIELD(counter_day_bonus);
    THISTLEDOWN_FIELD(counter_action);
    THISTLEDOWN_FIELD(wheel_lot);
    THISTLEDOWN_FIELD(wheel_count);
    THISTLEDOWN_FIELD(percent_1);
    THISTLEDOWN_FIELD(percent_99);
    THISTLEDOWN_FIELD(counter_spin_wheel);
    THISTLEDOWN_FIELD(spin_price);
    THISTLEDOWN_FIELD(reward_index);
    THISTLEDOWN_FIELD(undo_move_price);
    THISTLEDOWN_FIELD(isPayment);
    THISTLEDOWN_FIELD(start_date);
    THISTLEDOWN_FIELD(pingTime);
    THISTLEDOWN_FIELD(BUY_BOOSTER_CARDS);
    THISTLEDOWN_FIELD(BUY_BOOSTER_JOKER);
    THISTLEDOWN_FIELD(BUY_BOOSTER_BANDAGE);
    THISTLEDOWN_FIELD(BUY_BOOSTER_LOCK);
    THISTLEDOWN_FIELD(BUY_BOOSTER_LIANA);
    THISTLEDOWN_FIELD(BUY_BOOSTER_BRANCH);
    THISTLEDOWN_FIELD(BUY_BOOSTER_CHAIN);
    THISTLEDOWN_FIELD(BUY_BOOSTER_PACK_2);
    THISTLEDOWN_FIELD(BUY_BOOSTER_PACK_3);
    THISTLEDOWN_FIELD(BUY_BOOSTER_PACK_4);
    THISTLEDOWN_FIELD(BUY_BOOSTER_PACK_5);
    THISTLEDOWN_FIELD(GoOn_X5);
    THISTLEDOWN_FIELD(GoOn_X10);
    THISTLEDOWN_FIELD(GoOn_Joker);
    THISTLEDOWN_FIELD(GoOn_2Joker);
    THISTLEDOWN_FIELD(GoOn_X5Joker);
    THISTLEDOWN_FIELD(GoOn_X5JokerFree);
    THISTLEDOWN_FIELD(NUM_SPIN_WHEEL);
    THISTLEDOWN_FIELD(NUM_COUNT_DAY_BONUS);
    THISTLEDOWN_FIELD(NUM_LIFE_REWARDED_VIDEO);
    THISTLEDOWN_FIELD(NUM_REWARDED_VIDEO);
    THISTLEDOWN_FIELD(ACTION);
    return fields;
}

#undef THISTLEDOWN_FIELD

}  // namespace playtest
