/*
 * Ties the level's block flags to the buttons that its boosters sit on. InitBoosters fills the
 * handles from the level screen, and StateBoster reads them together with the flags to redraw.
 * BlockBoster may raise one flag, then runs the same redraw. Without a level screen, the handles
 * and flags stay as they were.
 */
#include "flow/boosters/booster_row.h"

#include <algorithm>

#include "engine/log.h"
#include "flow/boosters/booster_names.h"
#include "flow/magic/magic_card_level.h"

namespace flow {
namespace {

engine::Ref<Booster> BoosterOf(const engine::Ref<engine::Object>& button) {
    const engine::Object* object = button.TryGet();
    return engine::Ref<Booster>::Of(object ? object->Get<Booster>() : nullptr);
}

// Both ends of a span count, and one matching card is enough. A span whose first state numbers
// above its last matches nothing, which is how an unused second slot is filled.
bool AnyCardIn(const table::LevelObject& level, const BoosterButtonKind& kind) {
    return std::ranges::any_of(level.cards, [&kind](const table::ItemCard& card) {
        return std::ranges::any_of(kind.keepsShown, [&card](const StateSpan& span) {
            return table::Number(card.state) >= table::Number(span.first) &&
                   table::Number(card.state) <= table::Number(span.last);
        });
    });
}

}  // namespace

table::Level* BoosterRow::LevelScreen() const {
    return object().Get<table::Level>();
}

void BoosterRow::InitBoosters() {
    const table::Level* level = LevelScreen();
    if (!level) return;
    extra5 = BoosterOf(level->cardsBooster);
    joker = BoosterOf(level->jokerBooster);
    bandage = BoosterOf(level->bandageBooster);
    locks = BoosterOf(level->lockBooster);
    liana = BoosterOf(level->lianaBooster);
    branch = BoosterOf(level->branchBooster);
    chain = BoosterOf(level->chainBooster);
}

std::array<Booster*, 5> BoosterRow::Removers() const {
    return {bandage.TryGet(), locks.TryGet(), liana.TryGet(), branch.TryGet(), chain.TryGet()};
}

void BoosterRow::StateBoster() {
    table::Level* level = LevelScreen();
    if (!level) return;
    if (Booster* stocked = extra5.TryGet()) stocked->BoosterState();
    if (Booster* stocked = joker.TryGet()) stocked->BoosterState();
    // Flags and removers are paired by position, so this order must match Removers(): at i = 1,
    // lockBoosterBlock decides for locks. Changing one list alone would hide the wrong button.
    const std::array<bool, 5> flags{level->bandageBoosterBlock, level->lockBoosterBlock, level->lianaBoosterBlock,
                                    level->branchBoosterBlock, level->chainBoosterBlock};
    const std::array<Booster*, 5> removers = Removers();
    for (std::size_t i = 0; i < removers.size(); ++i)
        BoosterUpdate(removers[i], flags[i]);
    for (const auto* button :
         {&level->backupMagicCard, &level->nextMagicCard, &level->turnMagicCard, &level->freeMagicCard}) {
        const engine::Object* object = button->TryGet();
        if (!object || !object->activeInHierarchy()) continue;
        if (auto* magic = object->Get<MagicCardLevel>()) magic->UpdateInfo();
    }
}

void BoosterRow::BoosterUpdate(Booster* booster, bool isBlock) {
    if (!booster || !booster->object().activeInHierarchy()) return;
    if (isBlock) {
        booster->DeActivateBooster();
    } else {
        booster->BoosterState();
    }
}

void BoosterRow::BlockBoster(std::string name) {
    if (table::Level* level = LevelScreen()) {
        const BoosterButtonKind* kind = BoosterButtonNamed(name);
        // The flag is raised, never cleared, here. Kinds without one, such as the cards and joker
        // boosters, stop at the null member pointer. It must be set before StateBoster, which
        // copies the flags.
        if (kind && kind->blocked && !AnyCardIn(level->level, *kind)) level->*(kind->blocked) = true;
    }
    engine::Log::Info(std::string(BLOCK_LOG));
    StateBoster();
}

}  // namespace flow
