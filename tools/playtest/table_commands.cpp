/*
 * Finds the level screen in the scene's tree, turns its state into JSON, hands out card objects by
 * position and switches the screen to another level. LevelScreen comes first: the other functions
 * take the Level it finds by reference, so its null result has to be handled before them.
 * TableFields and CardObject index the same object lists, so a position in `cards` or `bonusCards`
 * is the index that CardObject takes. Only DealLevel sets out to change the game.
 */
#include "tools/playtest/table_commands.h"

#include <array>
#include <string_view>

#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/screens/start_menu.h"
#include "table/card.h"
#include "table/card_names.h"
#include "table/level.h"

namespace playtest {
namespace {

/// The screens of which one is shown at a time, besides the level screen.
constexpr std::array<std::string_view, 3> OTHER_SCREENS{"MapWindow", "LocationsPanel", scene::START_MENU};

// Walks each root's tree with an explicit stack and does not ask whether an object is active, so a
// hidden screen is found too. With duplicate names the last branch wins: if children A and B each
// hold an X, B is popped first and its X is returned.
engine::Object* FindInTree(const engine::Scene& scene, std::string_view name) {
    for (const auto& root : scene.roots()) {
        if (root->name() == name) return root.get();
        std::vector<engine::Object*> stack{root.get()};
        while (!stack.empty()) {
            engine::Object* at = stack.back();
            stack.pop_back();
            for (const auto& child : at->children()) {
                if (child->name() == name && !child->IsGone()) return child.get();
                stack.push_back(child.get());
            }
        }
    }
    return nullptr;
}

// Each inner pair must begin with a string key: nlohmann::json makes an object of a braced list
// only when all its elements are such pairs, and an array otherwise.
nlohmann::json SlotFields(const table::ItemCard& slot) {
    return {{"card", table::MemberName(slot.card)},
            {"value", slot.value},
            {"type", table::Number(slot.type)},
            {"status", table::Number(slot.status)},
            {"state", table::Number(slot.state)},
            {"row", table::Number(slot.row)},
            {"column", table::Number(slot.column)},
            {"layer", slot.layer},
            {"under", table::Number(slot.under)},
            {"surprise", table::Number(slot.surprise)},
            {"isOpen", slot.isOpen},
            {"isCardOnField", slot.isCardOnField},
            {"isNuisanceCards", slot.isNuisanceCards}};
}

// False stands alike for an empty reference, an object without a Button and a button switched off.
bool ButtonEnabled(const engine::Ref<engine::Object>& object) {
    const auto* button = object ? object->Get<engine::Button>() : nullptr;
    return button && button->isEnabled;
}

std::string SpriteOf(const engine::Ref<engine::Object>& object) {
    const auto* sprite = object ? object->Get<engine::Sprite>() : nullptr;
    return sprite ? sprite->name : std::string();
}

}  // namespace

#define THISTLEDOWN_FIELD(name) fields[#name] = level.name

// Null both when no object has the window's name and when the one found carries no Level.
table::Level* LevelScreen(const engine::Scene& scene) {
    engine::Object* window = FindInTree(scene, table::Level::LEVEL_WINDOW);
    return window ? window->Get<table::Level>() : nullptr;
}

nlohmann::json TableFields(const table::Level& level) {
    nlohmann::json fields;
    // Also false when the window itself is on but a parent is off.
    fields["shown"] = level.object().activeInHierarchy();
    fields["CurLevel"] = level.CurLevel;
    fields["CurrentLevel"] = level.CurrentLevel();
    THISTLEDOWN_FIELD(Score);
    THISTLEDOWN_FIELD(Steps);
    THISTLEDOWN_FIELD(maxCombo);
    THISTLEDOWN_FIELD(scoreBonus);
    THISTLEDOWN_FIELD(countPrizeCard);
    THISTLEDOWN_FIELD(cardBlue);
    THISTLEDOWN_FIELD(cardBlueCombo);
    THISTLEDOWN_FIELD(comboBlue);
    THISTLEDOWN_FIELD(isCombo);
    THISTLEDOWN_FIELD(countPackCard);
    THISTLEDOWN_FIELD(currentCard);
    THISTLEDOWN_FIELD(currentPackCard);
    THISTLEDOWN_FIELD(currentBonusCard);
    THISTLEDOWN_FIELD(backupCard);
    THISTLEDOWN_FIELD(countPutCard);
    THISTLEDOWN_FIELD(countBonusCard);
    THISTLEDOWN_FIELD(progress);
    THISTLEDOWN_FIELD(deferred);
    THISTLEDOWN_FIELD(winnerFlag);
    THISTLEDOWN_FIELD(countMachete);
    THISTLEDOWN_FIELD(currentLiana);
    THISTLEDOWN_FIELD(exitLevel);
    THISTLEDOWN_FIELD(lockedLeftCars);
    THISTLEDOWN_FIELD(_isCheatActive);
    fields["moving"] = level.motion.Moving();
    // Goes out as the enumerator's number, so reordering the stages changes what readers see.
    fields["attempt"] = static_cast<int>(level.attempt.stage());
    fields["currentCardObj"] = level.currentCardObj ? level.currentCardObj->name() : "";
    fields["currentPackCardObj"] = level.currentPackCardObj ? level.currentPackCardObj->name() : "";
    // Made an array at once, so a level without slots gives [] and not null.
    nlohmann::json cards = nlohmann::json::array();
    for (std::size_t i = 0; i < level.level.cards.size(); ++i) {
        nlohmann::json slot = SlotFields(level.level.cards[i]);
        // The slots and their objects are separate lists that may differ in length. With three
        // slots and two objects, slot 2 gets an empty reference and still appears, with `enabled`
        // false and `sprite` empty.
        const auto object = i < level.cardsLevel.size() ? level.cardsLevel[i] : engine::Ref<engine::Object>();
        slot["enabled"] = ButtonEnabled(object);
        slot["sprite"] = SpriteOf(object);
        cards.push_back(std::move(slot));
    }
    fields["cards"] = std::move(cards);
    nlohmann::json bonus = nlohmann::json::array();
    for (std::size_t i = 0; i < level.level.bonusCards.size(); ++i) {
        const auto object = i < level.bonusCardsLevel.size() ? level.bonusCardsLevel[i] : engine::Ref<engine::Object>();
        bonus.push_back({{"card", table::MemberName(level.level.bonusCards[i].card)},
                         {"value", level.level.bonusCards[i].value},
                         {"enabled", ButtonEnabled(object)}});
    }
    fields["bonusCards"] = std::move(bonus);
    return fields;
}

#undef THISTLEDOWN_FIELD

engine::Object* CardObject(const table::Level& level, int index, bool bonus) {
    const auto& objects = bonus ? level.bonusCardsLevel : level.cardsLevel;
    // Counts from 0 and is bounded by the objects, not the slots: with five objects, 0 to 4 pass.
    // The negative test comes before the cast to an unsigned type, which would turn -1 into a huge
    // index.
    if (index < 0 || index >= static_cast<int>(objects.size())) return nullptr;
    return objects[static_cast<std::size_t>(index)].TryGet();
}

// The order matters: a level on show is cleared and its window switched off first, so that the
// last call turns the window on afresh even when the level screen was already up. The number is
// set before that call, so it is in place when the window comes on.
void DealLevel(engine::Scene& scene, table::Level& level, int number) {
    engine::Object& window = level.object();
    if (window.activeInHierarchy()) {
        level.ClearLevel(true);
        window.SetActive(false);
    }
    for (const std::string_view name : OTHER_SCREENS)
        if (engine::Object* screen = scene.Find(name)) screen->SetActive(false);
    level.SetCurrentLevel(number);
    window.SetActive(true);
}

}  // namespace playtest
