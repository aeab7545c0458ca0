/*
 * Sets up and toggles one magic-card choice before a level. Start finds the level, derives the
 * index and enables the button. OnClick then relies on that index to read the store's counts and
 * flags. Choosing a card only flips its flag in the store; the owned count is not lowered here.
 */
#include "flow/magic/magic_card.h"

#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"
#include "flow/common/level_flow.h"
#include "flow/magic/magic_kinds.h"
#include "flow/roles/level_map.h"

namespace flow {
namespace {

/// The first three kinds come from level 7 on, except on level 12, which offers only the obstacles remover; that
/// one comes from level 12 on.
constexpr int FIRST_THREE_FROM = 7;
constexpr int REMOVER_ONLY_LEVEL = 12;
constexpr int REMOVER_FROM = 12;
constexpr int REMOVER_MAGIC = 4;

}  // namespace

// Level 6 offers nothing, level 11 kinds 1 to 3, level 12 only kind 4, and level 13 all four. An
// unreachable device gets false whatever the level.
bool MagicCard::Available(int level, int magic, bool reachable) {
    if (!reachable) return false;
    const bool firstThree = level >= FIRST_THREE_FROM && level != REMOVER_ONLY_LEVEL && magic < REMOVER_MAGIC;
    return firstThree || (level >= REMOVER_FROM && magic == REMOVER_MAGIC);
}

void MagicCard::Start() {
    // An active level screen wins; the map's level is used only when there is none. If neither is
    // found, the handle keeps its value, and an empty one makes the card unavailable below.
    if (table::Level* active = ActiveLevel(scene())) {
        m_level = engine::RefTo(*active);
    } else if (engine::Object* map = scene().Find("MapWindow")) {
        if (auto* levels = map->Get<LevelMap>()) m_level = levels->m_level;
    }
    // Kinds count from 1 but the store's arrays from 0, so kind 4 reads entry 3. This must precede
    // every array access.
    index = magic - 1;
    auto* button = object().Get<engine::Button>();
    const core::SocialManager* store = Store();
    const table::Level* level = m_level.TryGet();
    const bool available =
        store && level && Available(level->CurrentLevel(), magic, core::SocialManager::IsConnection());
    if (button) button->isEnabled = available;
    if (!available) return;
    Show(info, true);
    DeacktivateIcons();
    const int owned = store->magic_cards[static_cast<std::size_t>(index)];
    if (owned <= 0) {
        Show(plus, true);
    } else {
        Show(number, true);
        if (engine::Object* count = number.TryGet())
            if (auto* label = count->Get<engine::Label>()) label->text = std::to_string(owned);
    }
}

void MagicCard::DeacktivateIcons() {
    Show(tick, false);
    Show(plus, false);
    Show(number, false);
}

void MagicCard::OnClick() {
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    core::SocialManager* store = Store();
    if (!store) return;
    DeacktivateIcons();
    // Recorded before the count is checked, so the tapped kind is already stored when the buy
    // window opens.
    store->current_magic_card = index;
    const auto i = static_cast<std::size_t>(index);
    if (store->magic_cards[i] <= 0) {
        Show(plus, true);
        if (!core::GameManager::is_second_popup) OpenWindow(buyMagicCardWnd);
    } else if (store->is_magic[i]) {
        Show(number, true);
        store->is_magic[i] = false;
    } else {
        Show(tick, true);
        store->is_magic[i] = true;
        if (online::DevtodevTarnwick* counters = Counters(scene())) ++(counters->*MAGIC_KINDS[i].counter);
    }
}

}  // namespace flow
