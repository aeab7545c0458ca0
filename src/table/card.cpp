/*
 * Gives a card its links to the level and its own slot, and keeps its overlays in drawing order.
 * Taps, landings and obstacles reach the level through level() and the card's data through Slot(),
 * so both fail loudly when there is nothing to return.
 */
#include "table/card.h"

#include "core/game/game_manager.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/click_sound.h"
#include "table/level.h"
#include "table/pack_object.h"
#include "table/roles/level_tutorial.h"

namespace table {

void Card::Start() {
    m_level = engine::Ref<Level>::Of(scene().FindOfType<Level>());
    tutorial = engine::Ref<LevelTutorial>::Of(scene().FindOfType<LevelTutorial>());
}

Level& Card::level() const {
    if (Level* found = m_level.TryGet()) return *found;
    // A card tapped or landing before its Start ran still belongs to the level on show.
    Level* found = scene().FindOfType<Level>();
    // Callers use the reference unchecked, so a missing level has to stop them here.
    if (!found) throw engine::DeadObject("a card without a level screen");
    return *found;
}

ItemCard& Card::Slot() const {
    // numCard indexes the level's cards; at() throws if it lies outside them.
    return level().level.cards.at(static_cast<std::size_t>(numCard));
}

int Card::LevelsInPack() const {
    const core::GameManager* manager = Level::GM();
    return manager ? manager->levelsInPack : LEVELS_IN_PACK;
}

void Card::LateUpdate() {
    const int depth = object().depth();
    // The flag forces the first layout, since a card may start at depth 0, which overlaysAt_ also
    // holds at first.
    if (overlaysLaid_ && depth == overlaysAt_) return;
    overlaysAt_ = depth;
    overlaysLaid_ = true;
    for (const auto& child : object().children()) {
        const bool below = shadow == child.get();
        const bool at = blik == child.get();
        // For a card at depth 100 the shadow goes to 99, the glow stays at 100 and the other
        // children go to 101.
        child->SetDepth(below ? depth - 1 : at ? depth : depth + 1);
    }
}

engine::Button* Card::button() const {
    return object().Get<engine::Button>();
}

bool Card::buttonEnabled() const {
    const engine::Button* own = button();
    return own && own->isEnabled;
}

void Card::SetButtonEnabled(bool enabled) {
    if (engine::Button* own = button()) own->isEnabled = enabled;
}

void Card::PlaySpecSound(std::string_view clipName, int i) {
    const auto& cards = level().cardsLevel;
    // Checked before the cast to an unsigned index; an emptied entry is silent as well.
    if (i < 0 || i >= static_cast<int>(cards.size()) || !cards[static_cast<std::size_t>(i)]) return;
    for (engine::ClickSound* sound : cards[static_cast<std::size_t>(i)]->GetAll<engine::ClickSound>())
        if (sound->clip == clipName) sound->Play();
}

}  // namespace table
