// Loading a returning player: the three records into the fields, with the repairs that the start-up makes, and
// the store's name in the wheel's item names.
#include <charconv>

#include <fmt/format.h>

#include "core/player/purchase_store.h"
#include "core/player/social_manager.h"
#include "engine/log.h"

namespace core {
namespace {

constexpr std::string_view STORE_PLACEHOLDER = "{store}";

std::string Numbered(std::string_view name, int n) {
    return fmt::format("{}{}", name, n);
}

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a" and "+12" give
// none.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// A text of a loaded record, else its first-run value, with one error line saying why.
std::string RecordText(const SocialManager& store, const VarRecord& record, std::string_view key,
                       std::string_view name) {
    if (auto text = record.Find(name)) return std::string(*text);
    // A name that the record never holds has no first-run value either and ends as an empty text.
    std::string fallback = store.FirstRunValue(key, name).value_or("");
    engine::Log::Error("SM record {} lacks {}; the first-run value {} is used", key, name, fallback);
    return fallback;
}

}  // namespace

void SocialManager::LoadRecords() {
    // Stars and points are read quietly and reported once: a lost record would otherwise give a thousand lines.
    const VarRecord starsAndPoints = DicFromZPPKey(starsAndPointsZPPKey);
    int unreadable = 0;
    for (int n = 1; n <= LEVEL_COUNT; ++n) {
        // Missing and unreadable values count alike and leave 0 in the field. Level 7 reads Stars7
        // and Points7 into index 6.
        const auto readLevel = [&](std::string_view name, int& into) {
            const auto text = starsAndPoints.Find(Numbered(name, n));
            const auto value = text ? ParseInt(*text) : std::nullopt;
            unreadable += value ? 0 : 1;
            into = value.value_or(0);
        };
        readLevel("Stars", stars[n - 1]);
        readLevel("Points", points[n - 1]);
    }
    if (unreadable > 0)
        engine::Log::Error("SM record {} lacks or cannot read {} stars and points; they count as 0",
                           starsAndPointsZPPKey, unreadable);

    VarRecord group = DicFromZPPKey(groupVarsZPPKey);
    gold = RecordInt(group, groupVarsZPPKey, "gold");
    // The first lot's name stands for all 36 shop names, 12 items with three values each. Values
    // go from the fields into the record, so saved lots, gold and prices are replaced and never
    // loaded.
    if (group.Has("itemsLot1")) {
        for (int n = 1; n <= SHOP_ITEM_COUNT; ++n) {
            group.Set(Numbered("itemsLot", n), itemsLot[n - 1]);
            group.Set(Numbered("itemsGold", n), IntText(itemsGold[n - 1]));
            group.Set(Numbered("itemsPrice", n), FloatText(itemsPrice[n - 1]));
        }
    } else {
        for (int n = 1; n <= SHOP_ITEM_COUNT; ++n) {
            group.Add(Numbered("itemsLot", n), itemsLot[n - 1]);
            group.Add(Numbered("itemsGold", n), IntText(itemsGold[n - 1]));
            group.Add(Numbered("itemsPrice", n), FloatText(itemsPrice[n - 1]));
        }
    }
    group.Add("story", "-1");
    StoreRecord(groupVarsZPPKey, group);

    // Reads the copy that was just stored. A fallback goes into the field only, as the record has
    // been written already.
    const auto groupInt = [&](std::string_view name) { return RecordInt(group, groupVarsZPPKey, name); };
    best_position = groupInt("best_position");
    life = groupInt("life");
    life_time = groupInt("life_time");
    tutorialLevel = groupInt("tutorialLevel");
    story = groupInt("story");
    musicOn = RecordFloat(group, groupVarsZPPKey, "musicOn");
    soundOn = RecordFloat(group, groupVarsZPPKey, "soundOn");
    cartoon = groupInt("cartoon");
    isPayment = groupInt("isPayment");

    // 0 means no time left, while -1 would say that a request is still running. Both slots are
    // made anew with no promotion, so none is carried over from the saved record.
    action_timer = 0;
    action_timer2 = 0;
    for (const char* slot : {"0", "1"}) {
        core::ActionData promotion;
        promotion.Code = std::string(ActionCode::None);
        promotion.Koef = 1;
        ActionData[slot] = std::move(promotion);
    }

    // The first-run values of location and the counters below are these fields themselves, so a
    // name missing from the record leaves its field as it was: location stays 1 after creation.
    location = groupInt("location");
    next_level = groupInt("next_level");
    counter_rewarded_video = groupInt("counter_rewarded_video");
    life_rewarded_video = groupInt("life_rewarded_video");
    counter_day_bonus = groupInt("counter_day_bonus");
    counter_spin_wheel = groupInt("counter_spin_wheel");
    counter_action = groupInt("counter_action");

    // A magic record whose first count reads -1 goes back to the creation values.
    constexpr std::string_view RESET_MARK = "-1";
    const VarRecord storedMagic = DicFromZPPKey(magicCardAndBoostersZPPKey);
    // A missing MagicCards0 does not equal the mark, so it starts no repair; the reads below then
    // fall back name by name. The repair must come before those reads, because it copies the
    // fields while they still hold their creation values.
    if (storedMagic.Find("MagicCards0") == RESET_MARK) {
        VarRecord repaired = storedMagic;
        for (int i = 0; i < MAGIC_KINDS; ++i) {
            repaired.Set(Numbered("MagicLot", i), magic_lot[i]);
            repaired.Set(Numbered("MagicCards", i), IntText(magic_cards[i]));
            repaired.Set(Numbered("MagicPrice", i), IntText(magic_price[i]));
            repaired.Set(Numbered("FirstMagic", i), IntText(first_magic[i]));
        }
        // The two booster counts are reset together: extra5 at -1 with joker at 3 sets both back
        // to their creation values. When neither is -1, both are kept even though the cards are
        // reset.
        if (storedMagic.Find("extra5") == RESET_MARK || storedMagic.Find("joker") == RESET_MARK) {
            repaired.Set("extra5", IntText(extra5_joker[0]));
            repaired.Set("joker", IntText(extra5_joker[1]));
        }
        StoreRecord(magicCardAndBoostersZPPKey, repaired);
    }
    // Read again from the store, so that a repair made above reaches the fields.
    const VarRecord magic = DicFromZPPKey(magicCardAndBoostersZPPKey);
    for (int i = 0; i < MAGIC_KINDS; ++i) {
        magic_lot[i] = RecordText(*this, magic, magicCardAndBoostersZPPKey, Numbered("MagicLot", i));
        magic_cards[i] = RecordInt(magic, magicCardAndBoostersZPPKey, Numbered("MagicCards", i));
        magic_price[i] = RecordInt(magic, magicCardAndBoostersZPPKey, Numbered("MagicPrice", i));
        first_magic[i] = RecordInt(magic, magicCardAndBoostersZPPKey, Numbered("FirstMagic", i));
    }
    extra5_joker[0] = RecordInt(magic, magicCardAndBoostersZPPKey, "extra5");
    extra5_joker[1] = RecordInt(magic, magicCardAndBoostersZPPKey, "joker");
    // Writes back the record as it was read; fallback values taken above are not added to it.
    StoreRecord(magicCardAndBoostersZPPKey, magic);

    // These marks are in none of the records, so each load starts with them off.
    is_magic.fill(false);
    // The first daily reset then runs at the first opening of the shop, the wheel, the life window or the bonus.
    start_date = RecordText(*this, group, groupVarsZPPKey, "today");
}

// Needs `store` to be set first, since the placeholder is gone after one run and a later change of
// store would not reach the names. With the name "X", "wheel_{store}_newbie_set" becomes
// "wheel_X_newbie_set". The search goes on behind the inserted name, so the loop ends whatever
// that name contains.
void SocialManager::ApplyStoreName() {
    const std::string name = PurchaseStoreName(store);
    for (std::string& lot : wheel_lot)
        for (auto at = lot.find(STORE_PLACEHOLDER); at != std::string::npos;
             at = lot.find(STORE_PLACEHOLDER, at + name.size()))
            lot.replace(at, STORE_PLACEHOLDER.size(), name);
}

}  // namespace core
