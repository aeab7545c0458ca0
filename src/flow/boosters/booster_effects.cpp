// What boosters do to the level in play: extra stock cards and jokers, and the five obstacle removers. None acts
// without internet reachability, as the request of the same tap then takes its offline branch.
#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/scene.h"
#include "engine/widgets/animation/particles.h"
#include "engine/widgets/animation/sprite_animation.h"
#include "engine/widgets/controls/button.h"
#include "flow/boosters/booster.h"
#include "flow/common/level_flow.h"
#include "platform/services.h"
#include "table/card.h"
#include "table/card_names.h"
#include "table/guarded.h"
#include "table/rules/cover.h"

namespace flow {
namespace {

using table::Card;
using table::ItemCard;
using table::StateCard;

// Index into the store's is_magic flags; while that one is set, AddCards gives new stock cards the
// sprite name that ends in "_".
constexpr int NEXT_CARD_MAGIC = 1;
/// A new card lies just under the one before it; under the lowest it starts again at the top.
constexpr int TOP_NEW_DEPTH = 101;
constexpr engine::Vec3 STACK_SCALE{1.3f, 1.3f, 0};
constexpr double BANDAGE_ANIMATION_SECONDS = 0.4;
constexpr double LOCK_ANIMATION_SECONDS = 0.8;
constexpr float CHAIN_ANIMATION_SECONDS = 0.7f;

using Overlay = engine::Ref<engine::Object> Card::*;

// Ties a card state to the members of Card that draw it, so that RemoveLocks can treat all colours
// of locks and keys in one loop.
struct LockLook {
    StateCard state;
    Overlay overlay;
    /// Set for a lock, which opens with an animation; a key's overlay just hides.
    Overlay animation;
};
constexpr std::array<LockLook, 10> LOCK_LOOKS{{
    {StateCard::Lock, &Card::lockCard, &Card::animLockCard},
    {StateCard::LockGreen, &Card::lockCardGreen, &Card::animLockCardGreen},
    {StateCard::LockPink, &Card::lockCardPink, &Card::animLockCardPink},
    {StateCard::LockYellow, &Card::lockCardYellow, &Card::animLockCardYellow},
    {StateCard::LockBlue, &Card::lockCardBlue, &Card::animLockCardBlue},
    {StateCard::Key, &Card::keyCard, nullptr},
    {StateCard::KeyGreen, &Card::keyCardGreen, nullptr},
    {StateCard::KeyPink, &Card::keyCardPink, nullptr},
    {StateCard::KeyYellow, &Card::keyCardYellow, nullptr},
    {StateCard::KeyBlue, &Card::keyCardBlue, nullptr},
}};

// Both ends are included. The test compares the states' numbers, so the states of one family must
// stay numbered in a row, with no other state between them.
bool Between(StateCard state, StateCard first, StateCard last) {
    return table::Number(state) >= table::Number(first) && table::Number(state) <= table::Number(last);
}

// Finds the Card on the object in the same slot of cardsLevel as the card's data. Null when the
// slot does not exist, its object is gone or the object has no Card, so the callers test the
// result before they touch any overlay.
Card* CardAt(const table::Level& level, std::size_t i) {
    const engine::Object* object = i < level.cardsLevel.size() ? level.cardsLevel[i].TryGet() : nullptr;
    return object ? object->Get<Card>() : nullptr;
}

/// Shows the overlay's animation and lets the overlay go once it has played.
void PlayAndDestroyLater(Card& card, const engine::Ref<engine::Object>& shown, const engine::Ref<engine::Object>& gone,
                         double seconds) {
    Show(shown, true);
    // The reference is captured by value because the callback runs long after this call has
    // returned, and it is resolved again then, as the overlay may already be gone.
    card.Invoke(
        [gone] {
            if (engine::Object* object = gone.TryGet()) object->Destroy();
        },
        seconds);
}

void PlayParticles(const engine::Ref<engine::Object>& effect) {
    engine::Object* object = effect.TryGet();
    if (!object) return;
    // The effect's object is made active before its particles are started; an effect that is not
    // set is skipped.
    object->SetActive(true);
    if (auto* particles = object->Get<engine::Particles>()) particles->Play();
}

/// The uncover rule over the whole level, run through the last card as the removers do.
void OpenLastCard(const table::Level& level) {
    // With no cards `size() - 1` would wrap to a huge index, so the empty level leaves first.
    if (level.level.cards.empty()) return;
    if (Card* last = CardAt(level, level.level.cards.size() - 1)) last->OpenCard();
}

void PlayClip(const table::Level& level, std::string_view clip) {
    // The clip is played through the level's first card; when that has no Card, there is no sound.
    if (Card* first = CardAt(level, 0)) first->PlaySpecSound(clip, 0);
}

// A random source set on the level comes before the device's, so a level that brings its own
// decides which cards are drawn.
table::RandomRange DrawsOf(const table::Level& level) {
    if (level.random) return level.random;
    platform::Random* device = platform::Services::Current().random;
    if (!device) throw std::runtime_error("the device has no random source");
    return table::RangeOf(*device);
}

}  // namespace

// Each new card goes through four steps: a slot with a copied card, an object, its look and depth,
// and its place on the pile. Every step runs through table::Guarded under its own label, so a
// report names the step and the number asked for. The shared count is raised once, after the loop.
void Booster::AddCards(int number) {
    if (!core::SocialManager::IsConnection()) return;
    table::Level* lv = LevelScreen();
    if (!lv) return;
    const auto section = [number](const char* name, auto&& step) {
        table::Guarded(fmt::format("### Try_Catch_Exeption Booster.AddCards({}) #{}# ", number, name), step);
    };
    const core::SocialManager* store = Store();
    // The booster's own card template is preferred, and the level's is used when none is set.
    const engine::Template& from = card ? card : lv->card;
    for (int n = 0; n < number; ++n) {
        std::size_t index = 0;
        section("Увеличиваем размер массива", [&] {
            // Data and objects lie in two arrays that share one index, so both grow together, and
            // the new last slot is the card's number from here on.
            lv->level.cards.emplace_back();
            lv->cardsLevel.emplace_back();
            index = lv->level.cards.size() - 1;
            std::optional<ItemCard> copy = table::RandomStockCard(lv->level.cards, DrawsOf(*lv));
            if (!copy) throw std::runtime_error("the level has no card to copy into the stock");
            // The copy may come from a card in any status, so it is set to CardBack before it is
            // stored.
            copy->status = table::StatusCard::CardBack;
            lv->level.cards[index] = *copy;
        });
        engine::Object* made = nullptr;
        section("Создание карты", [&] {
            engine::Object* content = scene().Find(table::Level::CONTENT);
            if (!from || !content) throw std::runtime_error("no card template or no \"Content\"");
            made = &scene().Instantiate(from, content);
            made->SetName(std::string(table::MemberName(lv->level.cards[index].card)));
            Card* dealt = made->Get<Card>();
            if (!dealt) throw std::runtime_error("the card template has no Card");
            // numCard leads from the object back to its data, and isBonusCard says which pair of
            // arrays that index belongs to.
            dealt->numCard = static_cast<int>(index);
            dealt->isBonusCard = false;
            if (auto* button = made->Get<engine::Button>()) button->isEnabled = true;
        });
        section("Ипользована магическая карта, которая открывает карту в колоде", [&] {
            if (store && store->is_magic[NEXT_CARD_MAGIC])
                if (auto* sprite = made->Get<engine::Sprite>()) sprite->name = made->name() + "_";
            const engine::Object* before = index > 0 ? lv->cardsLevel[index - 1].TryGet() : nullptr;
            const int below = before ? before->depth() : 0;
            // After a card at depth 3 the next ones get 2, 1, 0 and then 101, 100. A missing
            // predecessor counts as depth 0, so the new card starts at 101.
            made->SetDepth(below < 1 ? TOP_NEW_DEPTH : below - 1);
        });
        section("Параметры карты", [&] {
            made->SetLocalScale(STACK_SCALE);
            made->SetLocalPosition({lv->positionPackCards.x, lv->positionPackCards.y, 0});
            // An index of -1 means that the pile has no current card. The first card added then
            // becomes current, and those after it leave that choice alone.
            if (lv->currentPackCard == -1) {
                lv->currentPackCard = static_cast<int>(index);
                lv->currentPackCardObj = made->ref();
            }
            // The slot is filled before the next round, which reads this object's depth to place
            // its own card beneath.
            lv->cardsLevel[index] = made->ref();
            made->SetActive(true);
        });
    }
    section("Подсчет/Отображение", [&] {
        lv->countPackCard += number;
        lv->ShowCountPackCards();
    });
}

// Follows the steps of AddCards on the bonus arrays. No card is drawn, as each one is a joker: its
// data slot keeps the default values, and the name and the face-up sprite come from the CardJoker
// constant.
void Booster::AddJokers(int number) {
    if (!core::SocialManager::IsConnection()) return;
    table::Level* lv = LevelScreen();
    if (!lv) return;
    const auto section = [number](const char* name, auto&& step) {
        table::Guarded(fmt::format("### Try_Catch_Exeption Booster.AddJokers({}) #{}# ", number, name), step);
    };
    const engine::Template& from = card ? card : lv->card;
    for (int n = 0; n < number; ++n) {
        std::size_t index = 0;
        section("Увеличиваем размер массива", [&] {
            lv->level.bonusCards.emplace_back();
            lv->bonusCardsLevel.emplace_back();
            index = lv->level.bonusCards.size() - 1;
        });
        engine::Object* made = nullptr;
        section("Создание карты", [&] {
            engine::Object* content = scene().Find(table::Level::CONTENT);
            if (!from || !content) throw std::runtime_error("no card template or no \"Content\"");
            made = &scene().Instantiate(from, content);
            made->SetName(std::string(table::MemberName(table::NameCard::CardJoker)));
            Card* dealt = made->Get<Card>();
            if (!dealt) throw std::runtime_error("the card template has no Card");
            dealt->numCard = static_cast<int>(index);
            dealt->isBonusCard = true;
            if (auto* sprite = made->Get<engine::Sprite>())
                sprite->name = table::PlainFaceUp(table::NameCard::CardJoker);
            const engine::Object* before = index > 0 ? lv->bonusCardsLevel[index - 1].TryGet() : nullptr;
            const bool emptyStack = lv->currentBonusCard == -1;
            // Unlike in AddCards, a pile without a current joker also starts again at the top,
            // even when the object of the last joker still exists and has a depth.
            made->SetDepth(emptyStack || !before || before->depth() < 1 ? TOP_NEW_DEPTH : before->depth() - 1);
        });
        section("Параметры карты", [&] {
            made->SetLocalScale(STACK_SCALE);
            made->SetLocalPosition({lv->positionBonusCards.x, lv->positionBonusCards.y, 0});
            if (lv->currentBonusCard == -1) {
                // With several jokers added to an empty pile, the first one becomes current, and
                // it also has the highest depth of them.
                lv->currentBonusCard = static_cast<int>(index);
                lv->currentBonusCardObj = made->ref();
            }
            lv->bonusCardsLevel[index] = made->ref();
            made->SetActive(true);
        });
    }
    section(" Добавляем/Отображаем", [&] {
        // The whole number is added after the loop, so the shown count changes once and not card
        // by card.
        lv->countBonusCard += number;
        lv->ShowCountBonusCards();
    });
}

void Booster::RemoveBandage(bool sound) {
    if (!core::SocialManager::IsConnection()) return;
    table::Level* lv = LevelScreen();
    if (!lv) return;
    auto& cards = lv->level.cards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].state != StateCard::Bandage) continue;
        // The data is changed before the object is looked up, so a card without an object loses
        // its bandage as well.
        cards[i].state = StateCard::Normal;
        Card* bandaged = CardAt(*lv, i);
        if (!bandaged) continue;
        // The animated overlay is both what is shown and what is destroyed after 0.4 seconds; the
        // still one is hidden at once.
        PlayAndDestroyLater(*bandaged, bandaged->animBandageCard, bandaged->animBandageCard, BANDAGE_ANIMATION_SECONDS);
        Show(bandaged->bandageCard, false);
        // No uncover pass follows, so only a card that nothing covers may take taps.
        if (!table::rules::IsCovered(cards, i)) bandaged->SetButtonEnabled(true);
    }
    if (sound) PlayClip(*lv, "bandage_сard");
    lv->BlockBoster(object().name());
}

// Clears locks and keys of every colour together. States that are not in LOCK_LOOKS are passed
// over, and the uncover rule runs once at the end.
void Booster::RemoveLocks(bool sound) {
    if (!core::SocialManager::IsConnection()) return;
    table::Level* lv = LevelScreen();
    if (!lv) return;
    auto& cards = lv->level.cards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto* look = std::ranges::find(LOCK_LOOKS, cards[i].state, &LockLook::state);
        if (look == LOCK_LOOKS.end()) continue;
        cards[i].state = StateCard::Normal;
        Card* locked = CardAt(*lv, i);
        if (!locked) continue;
        if (look->animation) {
            // The lock stays in view under its opening animation and is destroyed after 0.8
            // seconds. Keys have no animation and are hidden at once.
            PlayAndDestroyLater(*locked, locked->*(look->animation), locked->*(look->overlay), LOCK_ANIMATION_SECONDS);
        } else {
            Show(locked->*(look->overlay), false);
        }
    }
    // The uncover rule runs after the loop, when every lock and key state has become Normal; run
    // inside it, the rule would still meet cards not yet cleared.
    OpenLastCard(*lv);
    if (sound) PlayClip(*lv, "key_card");
    lv->BlockBoster(object().name());
}

void Booster::RemoveLiana(bool sound) {
    if (!core::SocialManager::IsConnection()) return;
    table::Level* lv = LevelScreen();
    if (!lv) return;
    auto& cards = lv->level.cards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The state is copied before it is overwritten, because the particles below play for a
        // liana and not for a machete.
        const StateCard state = cards[i].state;
        if (state != StateCard::Liana && state != StateCard::Machete) continue;
        cards[i].state = StateCard::Normal;
        Card* vined = CardAt(*lv, i);
        if (!vined) continue;
        // The machete and all liana overlays are hidden whichever state the card had, so no case
        // is needed for each.
        Show(vined->macheteCard, false);
        for (const auto& leaf : vined->lianaCard)
            Show(leaf, false);
        if (state == StateCard::Liana) PlayParticles(vined->animLianaCard);
    }
    OpenLastCard(*lv);
    if (sound) PlayClip(*lv, "machete_card");
    lv->BlockBoster(object().name());
}

void Booster::RemoveBranch(bool sound) {
    if (!core::SocialManager::IsConnection()) return;
    table::Level* lv = LevelScreen();
    if (!lv) return;
    auto& cards = lv->level.cards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // All eight branch states are removed in one go, so a card at Branch5 becomes Normal just
        // as one at Branch1 does.
        if (!Between(cards[i].state, StateCard::Branch1, StateCard::Branch8)) continue;
        cards[i].state = StateCard::Normal;
        Card* branched = CardAt(*lv, i);
        if (!branched) continue;
        // Every branch overlay is hidden, not just the one for the present state, which spares a
        // mapping from state to overlay.
        for (const auto& branch : branched->branchCard)
            Show(branch, false);
        PlayParticles(branched->animBranchCard);
    }
    OpenLastCard(*lv);
    if (sound) PlayClip(*lv, "branch_card");
    lv->BlockBoster(object().name());
}

void Booster::RemoveChain(bool /*sound*/) {
    if (!core::SocialManager::IsConnection()) return;
    table::Level* lv = LevelScreen();
    if (!lv) return;
    auto& cards = lv->level.cards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The state decides whether the card is chained at all; which overlay breaks is taken from
        // currentIndexChains instead.
        if (!Between(cards[i].state, StateCard::Chain1, StateCard::Chain3)) continue;
        cards[i].state = StateCard::Normal;
        Card* chained = CardAt(*lv, i);
        if (!chained) continue;
        // Each card breaks the chain that it shows now, whichever stage the level as a whole is at.
        const auto shown = static_cast<std::size_t>(chained->currentIndexChains);
        // The references are copied because the routine started below goes on after this loop has
        // moved to other cards. An index past the end, or a negative one, which the cast turns
        // into a huge number, gives an empty reference.
        const engine::Ref<engine::Object> chain =
            shown < chained->chainCard.size() ? chained->chainCard[shown] : engine::Ref<engine::Object>{};
        const engine::Ref<engine::Object> breaking =
            shown < chained->animChainCard.size() ? chained->animChainCard[shown] : engine::Ref<engine::Object>{};
        if (engine::Object* animation = breaking.TryGet()) {
            animation->SetActive(true);
            if (auto* frames = animation->Get<engine::SpriteAnimation>()) frames->Play();
        }
        Show(chain, false);
        // The routine gets the hidden chain, the breaking animation and the 0.7 seconds, and it
        // runs on the card itself, so each card finishes its own chain.
        chained->StartRoutine(chained->HideChain(chain, breaking, CHAIN_ANIMATION_SECONDS));
    }
    // Cards freed from chains may now be open to play, so the uncover rule runs once over the
    // cleared level.
    OpenLastCard(*lv);
    // The chain remover sounds whatever it is asked.
    PlayClip(*lv, "chain_card");
    lv->BlockBoster(object().name());
}

}  // namespace flow
