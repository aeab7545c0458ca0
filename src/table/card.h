#pragma once
/// A card on the table: a grid card, the pile card, a stock card or a bonus card. It hears the player's taps,
/// applies the play rule, flies a played card to the pile and turns the top stock card over with a page flip; its
/// landings make it the pile card and run the uncover rule, which decides for the whole level which grid cards are
/// free and how they look. Obstacles on the tapped card act inside the same tap (card_obstacles.cpp).
#include <array>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "table/card_motion.h"
#include "table/item_card.h"

namespace engine {
class Button;
class Particles;
}  // namespace engine

namespace table {

class Level;
class LevelTutorial;

class Card : public engine::Component {
  public:
    static constexpr int TOP_DEPTH = 100;
    static constexpr int BONUS_TOP_DEPTH = 1000;
    static constexpr int UNDER_PILE_DEPTH = -1;
    /// The page flip's amount for a flat page, at its edge, and turned over.
    static constexpr float FLAT_PAGE = 100;
    static constexpr float PAGE_EDGE = 50;
    static constexpr float PAGE_SPEED_SCALE = 1000;
    static constexpr float BLUE_GLOW_DELAY = 1.4f;
    static constexpr float GLOW_ALPHA = 0.72f;
    static constexpr float LADYBIRD_SCALE = 250;
    static constexpr float LADYBIRD_Z = -10;

    int numCard = 0;
    bool isBonusCard = false;
    engine::Ref<engine::Object> shadow, blik;

    // Obstacle overlays and their removal animations, children of the card object.
    engine::Ref<engine::Object> bandageCard, keyCard, lockCard, macheteCard;
    std::vector<engine::Ref<engine::Object>> lianaCard;
    engine::Ref<engine::Object> keyCardGreen, keyCardPink, keyCardYellow, keyCardBlue;
    engine::Ref<engine::Object> lockCardGreen, lockCardPink, lockCardYellow, lockCardBlue;
    std::vector<engine::Ref<engine::Object>> branchCard, chainCard;
    engine::Ref<engine::Object> animBandageCard, animLianaCard, animLockCard;
    engine::Ref<engine::Object> animLockCardGreen, animLockCardPink, animLockCardYellow, animLockCardBlue;
    engine::Ref<engine::Object> animBranchCard;
    std::vector<engine::Ref<engine::Object>> animChainCard;

    int currentIndexChains = 0;
    int currentIndexBranches = 0;
    /// Played by the face-up magic card.
    engine::Ref<engine::Particles> turnCardEffect;
    engine::Ref<Level> m_level;
    /// A page flip is running for this card, and whether a bandaged card started it rather than a stock tap.
    bool rotateCard = false;
    bool rotateBandageCard = false;
    engine::Ref<LevelTutorial> tutorial;
    /// Chooses between the two colour sets of ladybirds; flipped at every deal.
    static inline bool isMainColorLedyBird = false;

    /// The card button's tap handler; the assist may take a tap on the stock.
    void OnClick() override;
    /// The tap itself; also the assist's draw of the card it rewrote.
    void OnClickCard();
    /// The uncover rule, over the whole level whichever card it is called on.
    void OpenCard();
    /// Plays, on the card object `cardsLevel[i]`, every click sound whose clip is `clipName`.
    void PlaySpecSound(std::string_view clipName, int i);

    /// The ends of a grid card's flight, of a stock card's page flip, of a bonus card's flight, and of the page
    /// flip that a bandaged card started.
    void FinishedMoveCard();
    void FinishedMoveCard2();
    void FinishedMoveCard3();
    void FinishedMoveCard4();

    /// Starts the page flip that turns the top stock card onto the pile; again while one runs starts none.
    void StartPageFlip(bool byBandage = false);

    // Obstacles: card_obstacles.cpp.
    /// Every branch and chain of the level loses (-1) or grows back (+1) a stage.
    void BranchAndChainAddOrRemove(int n);
    void ChainAddOrRemove(engine::Object& el, int maxIndex, int n);
    void BranchAddOrRemove(engine::Object& el, int maxIndex, int n);
    engine::Routine HideChain(engine::Ref<engine::Object> chain, engine::Ref<engine::Object> animChain, float delay);

    /// The card's slot in the level's cards; not for a bonus card.
    ItemCard& Slot() const;
    int LevelsInPack() const;
    engine::Button* button() const;
    bool buttonEnabled() const;
    void SetButtonEnabled(bool enabled);
    Level& level() const;

  protected:
    void Start() override;
    void Update() override;
    /// The overlays keep to the card's depth, whatever moves it: the shadow below, the glow at it, the rest above.
    void LateUpdate() override;

  private:
    // card_tap.cpp
    void PlayBonusCard();
    void DrawStockCard();
    void PlayGridCard();
    /// The card that a tap on this one reaches: the top of the stock or of the bonus stack, or none for a card
    /// on the pile.
    Card* TapTarget();
    bool InStock() const;
    bool InBonusStack() const;
    void ReleaseLadybird(const ItemCard& slot);
    void FlyToPile(engine::Vec3 scale, bool bonus);
    /// A tap on the stock during a flight, for when the flying card has landed.
    void QueueStockTap();
    /// While a page turns or a Steal runs, the table takes no tap.
    bool TableTurning() const;
    // card_landing.cpp
    void BecomePileCard(engine::Object& card, int slot);
    void AdvanceStock();
    void Strike(SurpriseCard surprise);
    // card_page_flip.cpp
    void TurnPage();
    void PlacePageOnPile(engine::Object& page) const;
    void EndPageFlip();
    // card_obstacles.cpp
    void TakeOffBandage();
    void PlayKey(StateCard key);
    void PlayMachete();

    /// The page flip in progress, which holds the table still.
    CardMotion::Handle turn_;
    /// A stock tap waits for a flight to land.
    bool tapQueued_ = false;
    /// The depth the overlays were last laid out for.
    int overlaysAt_ = 0;
    bool overlaysLaid_ = false;
};

}  // namespace table
