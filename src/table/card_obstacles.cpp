// Obstacles in play: the bandage, keys and locks, machetes and vines, and branches and chains that lose a stage
// with every grid play and grow one back with every stock draw.
#include <algorithm>
#include <array>

#include "engine/scene.h"
#include "engine/widgets/animation/particles.h"
#include "engine/widgets/animation/sprite_animation.h"
#include "table/card.h"
#include "table/level.h"
#include "table/rules/obstacles.h"

namespace table {
namespace {

constexpr double BANDAGE_ANIMATION_SECONDS = 0.4;
// PlayKey destroys the lock overlay after this wait, so a shorter value would let it go sooner.
constexpr double LOCK_ANIMATION_SECONDS = 0.8;
constexpr float CHAIN_ANIMATION_SECONDS = 0.7f;

using Overlay = engine::Ref<engine::Object> Card::*;
using Overlays = std::vector<engine::Ref<engine::Object>> Card::*;

// Ties a key state to the Card member that holds its overlay, so that PlayKey can look the member
// up by state and apply it to the card in hand.
struct KeyOverlay {
    StateCard key;
    Overlay overlay;
};
constexpr std::array<KeyOverlay, 5> KEY_OVERLAYS{{
    {StateCard::Key, &Card::keyCard},
    {StateCard::KeyGreen, &Card::keyCardGreen},
    {StateCard::KeyPink, &Card::keyCardPink},
    {StateCard::KeyYellow, &Card::keyCardYellow},
    {StateCard::KeyBlue, &Card::keyCardBlue},
}};

// Both members are applied to the locked card, not to the key that opens it.
struct LockOverlay {
    StateCard lock;
    Overlay overlay;
    Overlay animation;
};
// StateCard::Normal must stay out of this table, because PlayKey searches for it when a key opens
// no lock and relies on finding nothing.
constexpr std::array<LockOverlay, 5> LOCK_OVERLAYS{{
    {StateCard::Lock, &Card::lockCard, &Card::animLockCard},
    {StateCard::LockGreen, &Card::lockCardGreen, &Card::animLockCardGreen},
    {StateCard::LockPink, &Card::lockCardPink, &Card::animLockCardPink},
    {StateCard::LockYellow, &Card::lockCardYellow, &Card::animLockCardYellow},
    {StateCard::LockBlue, &Card::lockCardBlue, &Card::animLockCardBlue},
}};

void Show(const engine::Ref<engine::Object>& overlay, bool shown) {
    if (engine::Object* object = overlay.TryGet()) object->SetActive(shown);
}

// An index out of range gives an empty reference, which Show passes over, so callers may hand in a
// stage without checking that it has a picture.
engine::Ref<engine::Object> Entry(const std::vector<engine::Ref<engine::Object>>& overlays, int index) {
    if (index < 0 || index >= static_cast<int>(overlays.size())) return {};
    return overlays[static_cast<std::size_t>(index)];
}

/// Shows a removal animation and lets its object go once it has played.
void PlayAndDestroy(engine::Component& owner, const engine::Ref<engine::Object>& overlay, double seconds) {
    engine::Object* object = overlay.TryGet();
    if (!object) return;
    object->SetActive(true);
    // The reference is captured by copy and asked again when the time is up, as the object may
    // have been destroyed in the meantime.
    owner.Invoke(
        [overlay] {
            if (engine::Object* gone = overlay.TryGet()) gone->Destroy();
        },
        seconds);
}

Card* CardOf(const engine::Ref<engine::Object>& object) {
    return object ? object->Get<Card>() : nullptr;
}

}  // namespace

// The bandaged card does not fly to the pile. Its tap only frees it and then, while stock is left,
// turns a stock card instead; PlayGridCard returns right after this call, so branches and chains
// do not step.
void Card::TakeOffBandage() {
    Level& lv = level();
    PlayAndDestroy(*this, animBandageCard, BANDAGE_ANIMATION_SECONDS);
    Show(bandageCard, false);
    rules::TakeOffBandage(Slot());
    lv.BlockBoster("BandageBooster");
    lv.ResetSteps();
    // With the stock empty the freed card just stays; a second tap plays it.
    if (lv.currentPackCard == -1) {
        lv.VerifyEndLevel();
        return;
    }
    lv.BlockCards(true);
    // The flag makes EndPageFlip finish through FinishedMoveCard4 instead of FinishedMoveCard2.
    // The flip also begins a motion, so OnClickCard refuses further moves until it lands.
    StartPageFlip(true);
    PlaySpecSound("bandage_сard", lv.currentCard);
}

// Runs before the key itself flies to the pile: the rule names the slots it opened, and each of
// those cards swaps its lock for the opening animation and takes taps again.
void Card::PlayKey(StateCard key) {
    Level& lv = level();
    if (const auto* own = std::ranges::find(KEY_OVERLAYS, key, &KeyOverlay::key); own != KEY_OVERLAYS.end())
        Show(this->*(own->overlay), false);
    const std::optional<StateCard> lock = rules::LockOpenedBy(key);
    const std::vector<std::size_t> opened = rules::PlayKey(lv.level.cards, static_cast<std::size_t>(numCard));
    PlaySpecSound("key_card", lv.currentCard);
    // A key without a lock searches for Normal, which ends at end(), and the loop below then skips
    // each slot.
    const auto* overlays = std::ranges::find(LOCK_OVERLAYS, lock.value_or(StateCard::Normal), &LockOverlay::lock);
    for (const std::size_t slot : opened) {
        Card* locked = slot < lv.cardsLevel.size() ? CardOf(lv.cardsLevel[slot]) : nullptr;
        if (!locked || overlays == LOCK_OVERLAYS.end()) continue;
        Show(locked->*(overlays->animation), true);
        // The animation carries the lock away; the lock itself goes at once and is let go once it has played.
        const engine::Ref<engine::Object> overlay = locked->*(overlays->overlay);
        Show(overlay, false);
        // Invoked on the locked card rather than on the key, so the wait belongs to the card whose
        // overlay it destroys.
        locked->Invoke(
            [overlay] {
                if (engine::Object* gone = overlay.TryGet()) gone->Destroy();
            },
            LOCK_ANIMATION_SECONDS);
        locked->SetButtonEnabled(true);
    }
    lv.BlockBoster("LockBooster");
}

// PlayGridCard calls this only while countMachete is above zero. The rule reports one cut, with
// the stage before and after, that is shown on each vined card it lists.
void Card::PlayMachete() {
    Level& lv = level();
    Show(macheteCard, false);
    // The rule works on this copy of the level's two counters. They are written back only after a
    // cut, so the early return leaves the level's values as they were.
    rules::Vines vines{.countMachete = lv.countMachete, .currentLiana = lv.currentLiana};
    const std::optional<rules::VineCut> cut =
        rules::PlayMachete(lv.level.cards, static_cast<std::size_t>(numCard), vines);
    if (!cut) return;
    PlaySpecSound("machete_card", lv.currentCard);
    // Longer vines shed more leaves, with the half rounded down: a stage of 5 before the cut gives
    // 4 leaves, a stage of 1 gives 2.
    const int leaves = cut->before / 2 + 2;
    for (const std::size_t slot : cut->vines) {
        Card* vined = slot < lv.cardsLevel.size() ? CardOf(lv.cardsLevel[slot]) : nullptr;
        if (!vined) continue;
        // Stages count from 1 and the pictures from 0: a cut from 3 to 2 hides entry 2 and shows
        // entry 1, while a cut to 0 shows none and frees the card's button.
        Show(Entry(vined->lianaCard, cut->before - 1), false);
        if (cut->after > 0) {
            Show(Entry(vined->lianaCard, cut->after - 1), true);
        } else {
            vined->SetButtonEnabled(true);
        }
        if (engine::Object* animation = vined->animLianaCard.TryGet()) {
            animation->SetActive(true);
            if (auto* particles = animation->Get<engine::Particles>()) {
                particles->burst = leaves;
                particles->rate = static_cast<float>(leaves);
                particles->Play();
            }
        }
    }
    lv.countMachete = vines.countMachete;
    lv.currentLiana = vines.currentLiana;
    lv.BlockBoster("LianaBooster");
}

// Takes -1 from a grid play and +1 from a stock draw, and gives each staged card its own step by
// the kind of its present state.
void Card::BranchAndChainAddOrRemove(int n) {
    Level& lv = level();
    // Copied, as a stage change may not change the list but a failure may end the deal.
    const auto staged = Level::ChainsAndBranchesCardsList;
    for (const auto& object : staged) {
        Card* card = CardOf(object);
        if (!card) continue;
        const StateCard state = card->Slot().state;
        const std::optional<rules::StageKind> kind = rules::StageKindOf(state);
        if (!kind) continue;
        const int maxIndex = rules::StartingStage(state) - 1;
        if (*kind == rules::StageKind::Chain) {
            ChainAddOrRemove(*object, maxIndex, n);
        } else {
            BranchAddOrRemove(*object, maxIndex, n);
        }
    }
    lv.BlockBoster("ChainBooster");
    lv.BlockBoster("BranchBooster");
}

namespace {

/// The stage rule for one card, through the table's rule: what it shows now and whether it is free.
std::optional<rules::StageChange> StepStage(Level& lv, const Card& card, int index, int n) {
    rules::StagedCard staged{.slot = static_cast<std::size_t>(card.numCard), .index = index};
    // The span holds just this one card, so the result has at most the change that concerns it; an
    // empty result tells the callers to leave sound and pictures alone.
    std::vector<rules::StageChange> changes = rules::StepStages(lv.level.cards, std::span(&staged, 1), n);
    if (changes.empty()) return std::nullopt;
    return changes.front();
}

}  // namespace

// Runs on the tapped card but changes the card of `el`; the chain's pictures, index and button are
// therefore reached through `chained`.
void Card::ChainAddOrRemove(engine::Object& el, int /*maxIndex*/, int n) {
    Card* chained = el.Get<Card>();
    if (!chained) return;
    // The old index is kept, since the picture to hide is the one shown before the step while the
    // animation is chosen by the stage after it.
    const int i = chained->currentIndexChains;
    const std::optional<rules::StageChange> change = StepStage(level(), *chained, i, n);
    if (!change) return;
    PlaySpecSound("chain_card", level().currentCard);
    const engine::Ref<engine::Object> animation = Entry(chained->animChainCard, change->shown);
    if (engine::Object* shown = animation.TryGet()) {
        shown->SetActive(true);
        if (auto* frames = shown->Get<engine::SpriteAnimation>()) frames->Play();
    }
    // The old picture stays up while the animation plays and is hidden by the routine, unlike a
    // branch, whose old picture goes at once.
    StartRoutine(HideChain(Entry(chained->chainCard, i), animation, CHAIN_ANIMATION_SECONDS));
    // A freed card keeps its last index, which is why HideChain also looks at its state.
    if (change->freed) {
        chained->SetButtonEnabled(true);
        return;
    }
    Show(Entry(chained->chainCard, change->shown), true);
    chained->currentIndexChains = change->shown;
}

void Card::BranchAddOrRemove(engine::Object& el, int /*maxIndex*/, int n) {
    Card* branched = el.Get<Card>();
    if (!branched) return;
    const int i = branched->currentIndexBranches;
    const std::optional<rules::StageChange> change = StepStage(level(), *branched, i, n);
    if (!change) return;
    PlaySpecSound("branch_card", level().currentCard);
    Show(Entry(branched->branchCard, i), false);
    if (engine::Object* animation = branched->animBranchCard.TryGet()) {
        animation->SetActive(n < 0);
        if (auto* particles = animation->Get<engine::Particles>()) {
            const int step = n < 0 ? -1 : 1;
            // The burst follows the stage one by one and stops at zero: from 5, a grid play lowers
            // it to 4 and plays it, and the next draw brings it back to 5 without playing.
            particles->burst = std::max(0, particles->burst + step);
            particles->rate = std::max(0.f, particles->rate + static_cast<float>(step));
            if (n < 0) particles->Play();
        }
    }
    // No further picture is shown, as the old one is already hidden; only the button is left to
    // enable.
    if (change->freed) {
        branched->SetButtonEnabled(true);
        return;
    }
    Show(Entry(branched->branchCard, change->shown), true);
    branched->currentIndexBranches = change->shown;
}

// The references are taken by value because the routine goes on after its caller has returned;
// both are checked after the wait, when either object may be gone.
engine::Routine Card::HideChain(engine::Ref<engine::Object> chain, engine::Ref<engine::Object> animChain, float delay) {
    co_await engine::Seconds(delay);
    // The stage shown by then stays: a chain that grew back within the wait keeps its picture.
    Card* owner = chain ? chain->GetInParent<Card>() : nullptr;
    // Say a play steps the index from 2 to 1 and a draw within the wait brings it back to 2: entry
    // 2 is this chain again and must not be hidden.
    const bool stillShown = owner && owner->Slot().state != StateCard::Normal &&
                            Entry(owner->chainCard, owner->currentIndexChains) == chain;
    if (chain && !stillShown) chain->SetActive(false);
    if (animChain) animChain->SetActive(false);
}

}  // namespace table
