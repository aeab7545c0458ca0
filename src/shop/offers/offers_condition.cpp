/*
 * Tests whether the player is short of what an offer sells. Get picks a test by the offer's
 * number, and the tests combine two questions: whether a named count is zero, and whether gold is
 * low. Nothing is cached, so a function obtained from Get sees the player's state at the moment it
 * is called. Unreadable state throws OfferConditionError instead of counting as zero.
 */
#include "shop/offers/offers_condition.h"

#include <array>
#include <charconv>

#include "core/player/social_manager.h"

namespace shop {
namespace {

constexpr std::string_view EXTRA = "extra5";
constexpr std::string_view JOKER = "joker";
constexpr std::string_view ASIDE = "MagicCards0";
constexpr std::string_view NEXT = "MagicCards1";
constexpr std::string_view FACE_UP = "MagicCards2";
constexpr std::string_view FREE = "MagicCards3";

bool None(std::string_view name) {
    return OffersCondition::SumBoosters(name) == 0;
}

// The limit itself is excluded: 11 gold passes, 12 does not.
bool LittleGold() {
    const core::SocialManager* store = core::SocialManager::Instance;
    if (!store) throw OfferConditionError("no player state to read the gold of");
    return store->gold < OffersCondition::GOLD_LIMIT;
}

}  // namespace

// Reads the one count stored under that name; the record holds it as text.
int OffersCondition::SumBoosters(std::string_view name) {
    const core::SocialManager* store = core::SocialManager::Instance;
    if (!store) throw OfferConditionError("no player state to read the boosters of");
    const auto value = store->GetValueFromVar(core::SocialManager::magicCardAndBoostersZPPKey, name);
    if (!value) throw OfferConditionError("the magic-card record has no " + std::string(name));
    int count = 0;
    const char* end = value->data() + value->size();
    const auto [at, error] = std::from_chars(value->data(), end, count);
    // The whole text must be a number: "3x" parses as 3 but stops before the end, so it throws, as
    // do empty and overflowing texts.
    if (error != std::errc() || at != end)
        throw OfferConditionError("the count of " + std::string(name) + " is not a number");
    return count;
}

bool OffersCondition::ActivateXJoker() {
    // One missing kind is enough here, while the other tests need all their parts to hold.
    // Evaluation stops early, so a bad joker count goes unnoticed when the first count is zero.
    return None(EXTRA) || None(JOKER);
}
bool OffersCondition::ActivateXFree() {
    return None(EXTRA) && None(FREE);
}
bool OffersCondition::ActivateJokerFree() {
    return None(JOKER) && None(FREE);
}
bool OffersCondition::ActivateXJokerFree() {
    return None(EXTRA) && None(JOKER) && None(FREE);
}
bool OffersCondition::ActivateMagicGold() {
    return None(FREE) && None(FACE_UP) && None(NEXT) && None(ASIDE);
}
bool OffersCondition::ActivateGold() {
    return LittleGold();
}
bool OffersCondition::ActivateGoldFree() {
    return LittleGold() && None(FREE);
}
bool OffersCondition::ActivateGoldJoker() {
    return LittleGold() && None(JOKER);
}
bool OffersCondition::ActivateGoldJokerFree() {
    return LittleGold() && None(JOKER) && None(FREE);
}

std::function<bool()> OffersCondition::Get(OfferName condition) {
    // Indexed by the value of OfferName, so the order must follow that enum.
    static constexpr std::array<bool (*)(), OFFER_COUNT> CONDITIONS{
        ActivateXJoker, ActivateXFree,    ActivateJokerFree, ActivateXJokerFree,   ActivateMagicGold,
        ActivateGold,   ActivateGoldFree, ActivateGoldJoker, ActivateGoldJokerFree};
    const int index = static_cast<int>(condition);
    // Zero has the value 9 and is refused here, before the table is read.
    if (index < 0 || index >= OFFER_COUNT) throw OfferConditionError("Unknow type offer`s condition");
    return CONDITIONS[static_cast<std::size_t>(index)];
}

}  // namespace shop
