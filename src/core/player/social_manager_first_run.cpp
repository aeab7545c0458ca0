/*
 * Builds the three records of a new player and writes them with the profile keys. The same
 * builders serve as the table of fallback values: FirstRunValue rebuilds a record and looks one
 * name up in it, so a default is defined in one place for both uses. Many values are copied from
 * the component's fields, so the result depends on what those fields hold at the time of the call.
 */
#include <fmt/format.h>

#include "core/player/social_manager.h"
#include "platform/key_value_store.h"

namespace core {
namespace {

/// The promotion copies of the group record: stored, never read.
const VarRecord::Entry PROMOTION_COPIES[] = {{"Code1", "0"},      {"Message1", "empty"}, {"Image1", "empty"},
                                             {"Koef1", "1"},      {"Code2", "0"},        {"Message2", "empty"},
                                             {"Image2", "empty"}, {"Koef2", "1"}};

constexpr std::string_view NEW_PLAYER_ID = "0000";
/// The language of a new player: the second of the social languages.
constexpr int NEW_PLAYER_LANGUAGE = 1;

std::string Numbered(std::string_view name, int n) {
    return fmt::format("{}{}", name, n);
}

}  // namespace

// After the two totals come 500 pairs, Stars1, Points1, Stars2 and so on to Points500. The numbers
// in the names start at 1, as LoadRecords expects.
VarRecord SocialManager::FirstRunStarsAndPoints() const {
    VarRecord record{{"Points", "-1"}, {"Stars", "-1"}};
    for (int n = 1; n <= LEVEL_COUNT; ++n) {
        record.Add(Numbered("Stars", n), "0");
        record.Add(Numbered("Points", n), "0");
    }
    return record;
}

VarRecord SocialManager::FirstRunGroupVars() const {
    VarRecord record{{"gold", "0"},          {"best_position", "-1"}, {"life", "5"},    {"life_time", "0"},
                     {"tutorialLevel", "0"}, {"story", "-1"},         {"musicOn", "1"}, {"soundOn", "1"},
                     {"cartoon", "1"},       {"isPayment", "0"}};
    for (const auto& [name, value] : PROMOTION_COPIES)
        record.Add(name, value);
    // From here to the end the values come from the fields, not from constants. A field that has
    // changed since creation therefore changes the first-run value too.
    record.Add("location", IntText(location));
    record.Add("next_level", IntText(next_level));
    record.Add("life_rewarded_video", IntText(life_rewarded_video));
    record.Add("counter_rewarded_video", IntText(counter_rewarded_video));
    record.Add("counter_day_bonus", IntText(counter_day_bonus));
    record.Add("counter_spin_wheel", IntText(counter_spin_wheel));
    record.Add("counter_action", IntText(counter_action));
    // At creation this is "empty", which equals no date, so the first RestartDate resets the daily
    // counters and stores the real day.
    record.Add("today", start_date);
    return record;
}

VarRecord SocialManager::FirstRunMagic() const {
    VarRecord record;
    // Magic names count from 0, unlike levels and shop items: MagicLot0 belongs to magic_lot[0].
    for (int i = 0; i < MAGIC_KINDS; ++i) {
        record.Add(Numbered("MagicLot", i), magic_lot[i]);
        record.Add(Numbered("MagicCards", i), IntText(magic_cards[i]));
        record.Add(Numbered("MagicPrice", i), IntText(magic_price[i]));
        record.Add(Numbered("FirstMagic", i), IntText(first_magic[i]));
    }
    record.Add("extra5", IntText(extra5_joker[0]));
    record.Add("joker", IntText(extra5_joker[1]));
    return record;
}

// An unknown key leaves the record empty, so the lookup gives none, just as an unknown name does.
// Each call builds the whole record for a single name, which is costly for the 1002 stars and
// points names.
std::optional<std::string> SocialManager::FirstRunValue(std::string_view key, std::string_view name) const {
    VarRecord record;
    if (key == starsAndPointsZPPKey) {
        record = FirstRunStarsAndPoints();
    } else if (key == magicCardAndBoostersZPPKey) {
        record = FirstRunMagic();
    } else if (key == groupVarsZPPKey) {
        record = FirstRunGroupVars();
        // The shop items that the start-up adds after the first-run names.
        for (int n = 1; n <= SHOP_ITEM_COUNT; ++n) {
            // Names count from 1 and the arrays from 0, so itemsLot1 is itemsLot[0].
            record.Add(Numbered("itemsLot", n), itemsLot[n - 1]);
            record.Add(Numbered("itemsGold", n), IntText(itemsGold[n - 1]));
            record.Add(Numbered("itemsPrice", n), FloatText(itemsPrice[n - 1]));
        }
    }
    return GetValueFromVar(record, name);
}

void SocialManager::WriteFirstRun() {
    starsAndPointsDic = FirstRunStarsAndPoints();
    groupVarsDic = FirstRunGroupVars();
    magicCardAndBoostersDic = FirstRunMagic();
    StoreRecord(starsAndPointsZPPKey, starsAndPointsDic);
    StoreRecord(groupVarsZPPKey, groupVarsDic);
    StoreRecord(magicCardAndBoostersZPPKey, magicCardAndBoostersDic);

    platform::KeyValueStore& secure = Secure();
    // These keys stand beside the three records in the encrypted store, not inside them.
    secure.SetString("socialNet", std::string(SocialName(Social::Guest)));
    // Index 1 of socialLanguage is "English", and both language keys start with it.
    secure.SetString("lang", socialLanguage[NEW_PLAYER_LANGUAGE]);
    secure.SetString("language", socialLanguage[NEW_PLAYER_LANGUAGE]);
    secure.SetString("UserId", std::string(NEW_PLAYER_ID));
    secure.SetString("FirstName", std::string(SocialManager::NEW_PLAYER_NAME));
    secure.SetString("LastName", "");
}

}  // namespace core
