// The deal's card objects: one per card slot and per bonus card, each with its face, glow and obstacle overlays,
// the drops and tracks under grid cards, the surprise cards of the location, and the magic-card buttons that the
// level allows.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "table/card.h"
#include "table/card_names.h"
#include "table/cards_surprise.h"
#include "table/level.h"
#include "table/rules/obstacles.h"
#include "table/rules/shuffles.h"
#include "table/undo_move.h"

namespace table {
namespace {

// Lifts the stock and bonus cards over the grid. The last stock card lies at 101, while a grid
// card on layer 49 lies at 98 and its overlays at 99.
constexpr int STOCK_DEPTH = 100;
constexpr int NEXT_CARD_MAGIC = 1;
constexpr float TRACK_SCALE = 1;
constexpr float BUTTERFLY_TRACK_SCALE = 1.5f;
constexpr int TRACK_DEPTH = -1;
constexpr float BLUE_GLOW_DELAY = 1.4f;
/// The glows of dimmed gold and blue cards, tinted so that the covered card keeps its colour.
constexpr engine::Color DIMMED_GOLD_GLOW{227 / 255.f, 191 / 255.f, 154 / 255.f, 0.72f};
constexpr engine::Color DIMMED_BLUE_GLOW{191 / 255.f, 230 / 255.f, 242 / 255.f, 0.72f};

// Doubling leaves an odd depth free between layers. A card on layer 3 lies at 6, its obstacle
// overlays at 7 and its shadow at 5.
int LayerDepth(const ItemCard& slot) {
    return 2 * slot.layer;
}

/// Each state's overlay: a lock with its removal animation, a key, the bandage, the machete.
struct Overlay {
    StateCard state;
    // Pointers to members let one shared table pick the right child of whichever card is being
    // dressed.
    engine::Ref<engine::Object> Card::*overlay;
    // Null where the state has no removal animation to put at the right depth.
    engine::Ref<engine::Object> Card::*animation;
    /// The removal booster that the state calls for.
    engine::Ref<engine::Object> Level::*booster;
    // Set for the locks: such a card cannot be tapped while it is locked.
    bool blocksButton;
};

// DressObstacle searches this by state. Vines, branches and chains are left out, because what they
// show depends on a count or a stage and not on the state alone.
constexpr std::array<Overlay, 12> OVERLAYS{{
    {StateCard::Lock, &Card::lockCard, &Card::animLockCard, &Level::lockBooster, true},
    {StateCard::LockGreen, &Card::lockCardGreen, &Card::animLockCardGreen, &Level::lockBooster, true},
    {StateCard::LockPink, &Card::lockCardPink, &Card::animLockCardPink, &Level::lockBooster, true},
    {StateCard::LockYellow, &Card::lockCardYellow, &Card::animLockCardYellow, &Level::lockBooster, true},
    {StateCard::LockBlue, &Card::lockCardBlue, &Card::animLockCardBlue, &Level::lockBooster, true},
    {StateCard::Key, &Card::keyCard, nullptr, nullptr, false},
    {StateCard::KeyGreen, &Card::keyCardGreen, nullptr, nullptr, false},
    {StateCard::KeyPink, &Card::keyCardPink, nullptr, nullptr, false},
    {StateCard::KeyYellow, &Card::keyCardYellow, nullptr, nullptr, false},
    {StateCard::KeyBlue, &Card::keyCardBlue, nullptr, nullptr, false},
    {StateCard::Bandage, &Card::bandageCard, &Card::animBandageCard, &Level::bandageBooster, false},
    {StateCard::Machete, &Card::macheteCard, nullptr, nullptr, false},
}};

// A missing child is passed over, so a template without some overlay still deals. The depth is set
// before the object appears.
void Show(engine::Object* object, int depth) {
    if (!object) return;
    object->SetDepth(depth);
    object->SetActive(true);
}

// Sets the depth of hidden stages too, without showing any, so each is already in its layer
// whenever it is switched on.
void SetDepths(const std::vector<engine::Ref<engine::Object>>& stages, int depth) {
    for (const auto& stage : stages)
        if (engine::Object* shown = stage.TryGet()) shown->SetDepth(depth);
}

void ShowBooster(const engine::Ref<engine::Object>& booster) {
    if (engine::Object* button = booster.TryGet()) button->SetActive(true);
}

// Without a Card the object could be neither numbered nor played, so a wrong template ends the
// deal with an error.
Card& CardOf(engine::Object& cardObject) {
    Card* dealt = cardObject.Get<Card>();
    if (!dealt) throw std::runtime_error("the card template has no Card");
    return *dealt;
}

void SetButton(engine::Object& cardObject, bool enabled) {
    if (auto* button = cardObject.Get<engine::Button>()) button->isEnabled = enabled;
}

}  // namespace

// The flag is shared by all cards. RunLevel flips it once, before any card is made, so one deal
// keeps to one value and the next takes the other.
void Level::FlipLadybirdColours() {
    Card::isMainColorLedyBird = !Card::isMainColorLedyBird;
}

void Level::ClearUndo() {
    if (auto* undo = object().Get<UndoMove>()) undo->Clear();
}

// Card::OpenCard is called once, on the first live card in the list, and not once per card.
void Level::OpenCard() {
    for (const auto& cardObject : cardsLevel)
        if (Card* any = cardObject ? cardObject->Get<Card>() : nullptr) {
            any->OpenCard();
            return;
        }
}

// Reads the card's depth at the moment of the call, so it must follow the card's own SetDepth. A
// card without a shadow is left as it is.
void Level::ShowShadow(engine::Object& cardObject) {
    const Card* flying = cardObject.Get<Card>();
    if (engine::Object* shadow = flying ? flying->shadow.TryGet() : nullptr) {
        shadow->SetDepth(cardObject.depth() - 1);
        shadow->SetActive(true);
    }
}

// Changes the card records and not the objects, so it has to run before CreateCards. With no packs
// it returns before Draws, and then needs no random source.
void Level::PlaceSurprises() {
    const auto* surprises = object().Get<CardsSurprise>();
    if (!surprises || surprises->packs.empty()) return;
    rules::PlaceSurprises(level.cards, surprises->packs, CurLevel, Draws());
}

// Makes an object for each card record: face and glow follow the status, then come the obstacle
// and the tracks. On the way it notes the pile card and the first stock card as the current ones.
// All the cards start at the pack position, from where PutCards flies them out. A missing template
// or "Content" throws, as there would be no table to play on.
void Level::CreateCards() {
    engine::Object* content = ContentObject();
    if (!card || !content) throw std::runtime_error("the level screen has no card template or no \"Content\"");
    const core::SocialManager* store = core::SocialManager::Instance;
    const bool nextCardShown = store && store->is_magic[NEXT_CARD_MAGIC];
    const int count = static_cast<int>(level.cards.size());
    for (int l = 0; l < count; ++l) {
        ItemCard& r = level.cards[static_cast<std::size_t>(l)];
        // The value always follows from the face, so it is worked out again after the shuffle and
        // the surprises.
        r.value = CardValue(r.card);
        engine::Object& cardObject = scene().Instantiate(card, content);
        cardObject.SetName(std::string(MemberName(r.card)));
        cardObject.SetDepth(LayerDepth(r));
        Card& dealt = CardOf(cardObject);
        // Ties the object to its record and to its entry in cardsLevel. Bonus cards number their
        // own list from 0 as well, so isBonusCard has to tell which list the number belongs to.
        dealt.numCard = l;
        dealt.isBonusCard = false;
        auto* sprite = cardObject.Get<engine::Sprite>();
        engine::Object* glow = dealt.blik.TryGet();
        const bool gold = r.type == TypeCard::Gold;
        const bool blue = r.type == TypeCard::Blue;
        if (blue) cardBlue = -1;
        const auto glowDepth = [&] {
            if (glow) glow->SetDepth(LayerDepth(r));
        };
        const auto tintGlow = [&](engine::Color tint) {
            if (auto* picture = glow ? glow->Get<engine::Sprite>() : nullptr) picture->color = tint;
        };
        switch (r.status) {
            case StatusCard::CardBack:
                if (sprite) sprite->name = SpriteName(r, CardLook::FaceDown);
                // The glow gets its depth but is not switched on here, as the card lies face down.
                if (gold || blue) glowDepth();
                if (r.OnGrid()) {
                    SetButton(cardObject, false);
                } else {
                    SetButton(cardObject, true);
                    // Replaces the layer depth so that earlier stock cards lie on top. With 30
                    // cards, the one at index 21 gets 109 and the last, at index 29, gets 101.
                    cardObject.SetDepth(count - l + STOCK_DEPTH);
                    // While the next-card magic is active, stock cards show their faces from the
                    // start.
                    if (nextCardShown && sprite) sprite->name = PlainFaceUp(r.card);
                    // Only the first stock card passes this test, since its index is above 0. It
                    // is also the topmost one, so the card on top is the one drawn first.
                    if (currentPackCard == 0) {
                        currentPackCard = l;
                        currentPackCardObj = cardObject.ref();
                    }
                }
                break;
            case StatusCard::Block:
                if (sprite) sprite->name = SpriteName(r, CardLook::Dimmed);
                if (gold) {
                    glowDepth();
                    tintGlow(DIMMED_GOLD_GLOW);
                    if (glow) glow->SetActive(true);
                } else if (blue) {
                    glowDepth();
                    tintGlow(DIMMED_BLUE_GLOW);
                    StartRoutine(DelayBlik(dealt.blik, BLUE_GLOW_DELAY));
                }
                SetButton(cardObject, false);
                break;
            case StatusCard::Normal:
            case StatusCard::RightOpen:
                if (sprite) sprite->name = SpriteName(r, CardLook::FaceUp);
                if (gold) {
                    glowDepth();
                    if (glow) glow->SetActive(true);
                } else if (blue) {
                    glowDepth();
                    StartRoutine(DelayBlik(dealt.blik, BLUE_GLOW_DELAY));
                }
                // The pile card looks like any open card, but it cannot be tapped and becomes the
                // card in play.
                if (r.status == StatusCard::RightOpen) {
                    SetButton(cardObject, false);
                    currentCard = l;
                    currentCardObj = cardObject.ref();
                }
                break;
        }
        // Comes after the status switch, so a button that an obstacle disables stays disabled.
        DressObstacle(dealt, r);
        // Counts the cards that leave the pack in the deal; RunLevel takes the rest as the stock.
        if (r.OnGrid() || r.status == StatusCard::RightOpen) ++countPutCard;
        if (IsFairy(r.under)) ++countPrizeCard;
        cardObject.SetLocalScale(scalePackCards);
        cardObject.SetLocalPosition({positionPackCards.x, positionPackCards.y, 0});
        MakeTracks(*content, r, l);
        cardsLevel[static_cast<std::size_t>(l)] = cardObject.ref();
        // Switched on last, so the card first appears already dressed, scaled and in place.
        cardObject.SetActive(true);
    }
    if (currentPackCardObj) currentPackCardObj->SetLocalScale(scalePackCards);
}

// Gives a card the one obstacle that its state names, in three families: fixed overlays from the
// table, a vine as long as the machetes call for, and a branch or chain at its starting stage.
// Each family also brings up the matching removal booster where there is one. Overlays lie one
// above the card, in the odd depth that LayerDepth leaves free.
void Level::DressObstacle(Card& dealt, const ItemCard& r) {
    engine::Object& cardObject = dealt.object();
    const int depth = LayerDepth(r) + 1;
    if (const auto* overlay = std::ranges::find(OVERLAYS, r.state, &Overlay::state); overlay != OVERLAYS.end()) {
        Show((dealt.*(overlay->overlay)).TryGet(), depth);
        if (overlay->animation)
            if (engine::Object* animation = (dealt.*(overlay->animation)).TryGet()) animation->SetDepth(depth);
        if (overlay->blocksButton) SetButton(cardObject, false);
        if (overlay->booster) ShowBooster(this->*(overlay->booster));
        return;
    }
    if (r.state == StateCard::Liana) {
        // Segments count from 1, so 3 shows lianaCard[2]. A number outside the list shows no
        // segment, yet the card stays blocked and the booster still appears.
        const int segments = rules::VineSegmentsAtDeal(countMachete);
        currentLiana = segments;
        SetDepths(dealt.lianaCard, depth);
        if (segments >= 1 && segments <= static_cast<int>(dealt.lianaCard.size()))
            Show(dealt.lianaCard[static_cast<std::size_t>(segments - 1)].TryGet(), depth);
        SetButton(cardObject, false);
        ShowBooster(lianaBooster);
        return;
    }
    const auto kind = rules::StageKindOf(r.state);
    // A card with no obstacle leaves here, with its button as the status set it.
    if (!kind) return;
    // Stages count from 1 but the lists from 0: starting stage 3 shows stages[2], and the card
    // keeps 2 as its current index.
    const int stage = rules::StartingStage(r.state);
    const bool branch = *kind == rules::StageKind::Branch;
    const auto& stages = branch ? dealt.branchCard : dealt.chainCard;
    SetDepths(stages, depth);
    if (!branch) SetDepths(dealt.animChainCard, depth);
    if (stage <= static_cast<int>(stages.size())) Show(stages[static_cast<std::size_t>(stage - 1)].TryGet(), depth);
    if (branch) {
        countBranch = currentBranch = beginBranch = stage;
        dealt.currentIndexBranches = stage - 1;
    } else {
        countChain = currentChain = beginChain = stage;
        dealt.currentIndexChains = stage - 1;
    }
    // RunLevel empties this list just before CreateCards, so it holds the staged cards of the
    // present deal only.
    ChainsAndBranchesCardsList.push_back(cardObject.ref());
    SetButton(cardObject, false);
    ShowBooster(branch ? branchBooster : chainBooster);
}

// Lays what a grid card hides at the spot where the card will land, while the card itself is still
// in the pack. The name carries the card's index, so drop_7 and dropTrack_7 belong to the card at
// index 7. An unset template is skipped.
void Level::MakeTracks(engine::Object& content, const ItemCard& r, int l) {
    const engine::Vec3 at = GridTarget(r);
    const auto make = [&](const engine::Template& from, std::string name, float scale) {
        if (!from) return;
        engine::Object& track = scene().Instantiate(from, &content);
        track.SetName(std::move(name));
        track.SetDepth(TRACK_DEPTH);
        track.SetLocalScale(scale);
        track.SetLocalPosition(at);
        track.SetActive(true);
    };
    if (r.under == UnderCard::Drop) {
        make(drop, fmt::format("drop_{}", l), TRACK_SCALE);
        make(dropTrack, fmt::format("dropTrack_{}", l), TRACK_SCALE);
    } else if (IsFairy(r.under)) {
        make(ledyBirdTrack, fmt::format("butterflyTrack_{}", l), BUTTERFLY_TRACK_SCALE);
    }
}

// The list and the current card are reset before the template is checked, so an early return
// leaves no bonus card from the last deal behind. Unlike CreateCards, this does not throw, and the
// level goes on without bonus cards.
void Level::CreateBonusCards() {
    engine::Object* content = ContentObject();
    bonusCardsLevel.assign(level.bonusCards.size(), {});
    currentBonusCard = -1;
    currentBonusCardObj = nullptr;
    if (!card || !content) return;
    const int count = static_cast<int>(level.bonusCards.size());
    for (int i = 0; i < count; ++i) {
        BonusCard& b = level.bonusCards[static_cast<std::size_t>(i)];
        b.value = CardValue(b.card);
        engine::Object& cardObject = scene().Instantiate(card, content);
        cardObject.SetName(std::string(MemberName(b.card)));
        // Earlier cards lie on top: three bonus cards get 103, 102 and 101.
        cardObject.SetDepth(count + STOCK_DEPTH - i);
        Card& dealt = CardOf(cardObject);
        dealt.numCard = i;
        dealt.isBonusCard = true;
        if (auto* sprite = cardObject.Get<engine::Sprite>()) sprite->name = PlainFaceUp(b.card);
        cardObject.SetLocalScale(1);
        cardObject.SetLocalPosition({positionBonusCards.x, positionBonusCards.y, 0});
        bonusCardsLevel[static_cast<std::size_t>(i)] = cardObject.ref();
        cardObject.SetActive(true);
    }
    // The first card, which is the topmost, becomes the current one and takes the pack scale; the
    // others keep scale 1. With no bonus cards the index stays at -1.
    if (count > 0) {
        currentBonusCard = 0;
        currentBonusCardObj = bonusCardsLevel.front();
        currentBonusCardObj->SetLocalScale(scalePackCards);
    }
}

void Level::ShowMagicCardButtons() {
    struct Band {
        // The last level of the band, itself included. The bands must stay in rising order, as the
        // first match wins.
        int last;
        /// Whether the aside, next-card and face-up buttons show, or stay as they are; and the remover.
        std::optional<bool> threeButtons;
        bool remover;
    };
    constexpr std::array<Band, 4> BANDS{{{6, std::nullopt, false},
                                         {11, true, false},
                                         {12, false, true},
                                         {std::numeric_limits<int>::max(), true, true}}};
    const int current = CurrentLevel();
    // The last band reaches up to the largest int, so the search always finds one and its result
    // can be used directly. Level 6 hides the remover and leaves the other three as they are,
    // level 9 shows those three, level 12 shows the remover alone, and level 13 shows all four.
    const Band& shown = *std::ranges::find_if(BANDS, [current](const Band& b) { return current <= b.last; });
    if (shown.threeButtons)
        for (const auto* button : {&backupMagicCard, &nextMagicCard, &turnMagicCard})
            if (engine::Object* magic = button->TryGet()) magic->SetActive(*shown.threeButtons);
    if (engine::Object* remover = freeMagicCard.TryGet()) remover->SetActive(shown.remover);
}

}  // namespace table
