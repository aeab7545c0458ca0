#include "bench/bot.h"

#include "engine/scene.h"
#include "engine/tap_area.h"
#include "table/level.h"
#include "table/rules/play_rule.h"

namespace bench {
namespace {

/// A player looks for a moment between moves.
constexpr double PAUSE_SECONDS = 0.3;
/// Nothing left to tap for this long ends the bot's attempt.
constexpr double STUCK_SECONDS = 3;
/// Tried-slot keys of the stock and of the bonus cards, apart from the grid's slot numbers.
constexpr int STOCK_KEY = -1;
constexpr int BONUS_KEY_BASE = 100'000;
/// Taps on what covers the table (a story, a tutorial step) before the bot gives the attempt up.
constexpr int MOST_COVER_TAPS = 40;

}  // namespace

bool Bot::Press(engine::Object* object) {
    if (!object || !object->activeInHierarchy() || object->IsGone()) return false;
    const auto* area = object->Get<engine::TapArea>();
    if (!area || !area->isActiveAndEnabled()) return false;
    const engine::Vec2 at = object->ToWorld(area->centre);
    if (engine::TapArea* hit = scene_.HitTest(at); hit != area) {
        if (hit && !cover_) cover_ = at;
        return false;
    }
    scene_.PointerDown(at);
    scene_.PointerUp(at);
    ++presses_;
    return true;
}

bool Bot::BeforeFrame(double seconds) {
    table::Level* level = table::Level::Find(scene_);
    if (!level || level->attempt.stage() != table::Attempt::Stage::Open) return false;
    pause_ -= seconds;
    if (pause_ > 0 || level->motion.Moving()) return true;
    const auto& cards = level->level.cards;
    if (level->currentCard < 0 || level->currentCard >= static_cast<int>(cards.size())) return true;
    if (level->currentCard != lastPile_) {
        lastPile_ = level->currentCard;
        tried_.clear();
        stuck_ = 0;
    }
    const auto tryPress = [&](int key, engine::Object* object) {
        if (tried_.contains(key) || !Press(object)) return false;
        tried_.insert(key);
        pause_ = PAUSE_SECONDS;
        return true;
    };
    cover_.reset();
    const int pile = cards[static_cast<std::size_t>(level->currentCard)].value;
    for (std::size_t i = 0; i < cards.size() && i < level->cardsLevel.size(); ++i) {
        const auto& slot = cards[i];
        if (slot.isCardOnField && slot.isOpen && table::rules::CanPlay(slot.value, pile) &&
            tryPress(static_cast<int>(i), level->cardsLevel[i].TryGet()))
            return true;
    }
    if (tryPress(STOCK_KEY, level->currentPackCardObj.TryGet())) return true;
    for (std::size_t i = 0; i < level->bonusCardsLevel.size(); ++i)
        if (tryPress(BONUS_KEY_BASE + static_cast<int>(i), level->bonusCardsLevel[i].TryGet())) return true;
    // A story or a tutorial step over the table goes on with a tap, as a player would tap it away.
    if (cover_ && coverTaps_ < MOST_COVER_TAPS) {
        scene_.PointerDown(*cover_);
        scene_.PointerUp(*cover_);
        ++coverTaps_;
        tried_.clear();
        pause_ = PAUSE_SECONDS;
        return true;
    }
    stuck_ += seconds;
    return stuck_ < STUCK_SECONDS;
}

}  // namespace bench
