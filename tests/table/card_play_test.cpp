// Taps on the table: the play rule, the uncover rule's faces and glows, the bonus stack, the stock and the sounds.
#include "table/card_names.h"
#include "table/roles/level_tutorial.h"
#include "table/table_fixture.h"

namespace table::testing {
namespace {

using N = NameCard;

class CardPlay : public TableTest {};

TEST_F(CardPlay, NeighbouringRanksAnAceAndATwoAndAnyJokerGoOntoThePile) {
    // Ranks wrap at the ace in both directions, so a king goes onto an ace and an ace onto a two,
    // but a two does not go onto a king. Colour plays no part, and a joker fits on either side.
    const struct {
        N card, pile;
        bool plays;
    } cases[] = {{N::Card2Red, N::CardARed, true},    {N::CardABlack, N::Card2Red, true},
                 {N::CardKRed, N::CardABlack, true},  {N::Card2Black, N::CardKRed, false},
                 {N::Card6Black, N::Card7Red, true},  {N::Card5Red, N::Card7Red, false},
                 {N::CardJoker, N::Card7Black, true}, {N::Card7Red, N::CardJoker, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(MemberName(c.card)) + " on " + std::string(MemberName(c.pile)));
        // The row takes slots 0 and 1, the pile card slot 2 and the stock slot 3. A refused tap
        // therefore leaves the current card at 2. The red 9 stays behind, so that playing slot 0
        // does not empty the grid.
        LevelObject record = Row({c.card, N::Card9Red}, c.pile, {N::Card9Black});
        DealAndSettle({record});
        audio.played.clear();
        Play(0);
        EXPECT_EQ(level().currentCard, c.plays ? 0 : 2);
        EXPECT_EQ(Slot(0).OnGrid(), !c.plays);
        // A card that does not fit changes nothing and makes no sound.
        EXPECT_EQ(Played("cards"), c.plays ? 1 : 0);
        // Takes the cards away and hides the screen, so that the next case gets a full deal of its
        // own.
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
}

TEST_F(CardPlay, ACardIsCoveredOnlyByAHigherCardWithinOneRowAndOneColumn) {
    LevelObject record = Row({}, N::Card3Red, {N::Card9Black});
    // Row 1, column 17 under a card one row down and one column left; equal layers side by side cover nothing.
    record.cards.insert(record.cards.begin(),
                        {Grid(N::Card4Red, 1, 17, 0), Grid(N::Card4Black, 2, 16, 1), Grid(N::Card2Red, 5, 5, 1),
                         Grid(N::Card2Black, 5, 6, 1), Grid(N::Card4Red, 9, 9, 0), Grid(N::Card5Red, 11, 11, 1)});
    record.cards[0].under = UnderCard::GreenFay;
    // The deal takes the dimmed look from this status, so the record has to say Block for a card
    // that starts covered.
    record.cards[0].status = StatusCard::Block;
    DealAndSettle({record});
    EXPECT_FALSE(Enabled(0));
    EXPECT_EQ(SpriteOf(CardObject(0)), "Card4Red") << "a covered card keeps its dimmed look";
    EXPECT_TRUE(Enabled(1));
    EXPECT_TRUE(Enabled(2));
    EXPECT_TRUE(Enabled(3));
    EXPECT_TRUE(Enabled(4)) << "two rows apart";
    // A 4 fits onto the pile's 3, so the cover leaves the grid and the uncover rule runs for slot
    // 0.
    Play(1);
    EXPECT_TRUE(Enabled(0));
    EXPECT_EQ(SpriteOf(CardObject(0)), "Card4Red_");
}

TEST_F(CardPlay, UncoveredCardsShowTheirFaceAndGoldAndBlueTheirGlowBlueAFterAWhile) {
    LevelObject record = Row({}, N::Card3Red, {N::Card9Black});
    record.cards.insert(record.cards.begin(),
                        {Grid(N::Card7Red, 1, 1, 0, StateCard::Normal, UnderCard::GreenFay, TypeCard::Gold),
                         Grid(N::Card8Red, 1, 5, 0, StateCard::Normal, UnderCard::None, TypeCard::Blue),
                         Grid(N::Card9Red, 1, 9, 0, StateCard::Lock)});
    // All three start as Block although nothing covers them. The faces checked below must then
    // come from the uncover rule, not from the deal.
    for (auto& slot : record.cards)
        if (slot.OnGrid()) slot.status = StatusCard::Block;
    DealAndSettle({record});
    EXPECT_EQ(SpriteOf(CardObject(0)), "Card7Red_Gold");
    EXPECT_TRUE(Shown(CardOf(0).blik));
    EXPECT_EQ(SpriteOf(CardObject(1)), "Card8Red_Blue");
    // A locked card shows its face but takes no tap.
    EXPECT_EQ(SpriteOf(CardObject(2)), "Card9Red_");
    EXPECT_FALSE(Enabled(2));
    // The deal's flights took most of the blue card's wait; the uncover rule started its own.
    RunFor(1.4);
    EXPECT_TRUE(Shown(CardOf(1).blik));
}

TEST_F(CardPlay, ABonusJokerLeavesThePileCardWithItsFaceAndValue) {
    LevelObject record = Row({N::Card2Red}, N::Card7Red, {N::Card9Black});
    record.bonusCards.push_back({});
    DealAndSettle({record});
    // The pile card sits in slot 1. The joker does not become a slot of its own: it gives that
    // slot its look and value, so the current card stays 1.
    TapBonus(0);
    RunFor(MOVE_SECONDS);
    EXPECT_EQ(level().currentCard, 1);
    EXPECT_EQ(SpriteOf(CardObject(1)), "CardJoker_");
    EXPECT_EQ(Slot(1).value, JOKER_VALUE);
    // With a single bonus card the stack is empty afterwards, which is shown by the index -1, an
    // empty reference and a count of 0 together.
    EXPECT_EQ(level().currentBonusCard, -1);
    EXPECT_FALSE(level().currentBonusCardObj);
    EXPECT_EQ(level().countBonusCard, 0);
    // A 2 would not fit the 7 that lay there before, so this play succeeds through the joker's
    // value alone.
    Play(0);
    EXPECT_EQ(level().currentCard, 0) << "any card goes onto the joker";
}

TEST_F(CardPlay, TheLastStockCardLeavesNoStockBehind) {
    // Slot 0 is the grid card, 1 the pile card, and 2 and 3 the stock, which is drawn in slot
    // order.
    DealAndSettle({Row({N::Card2Red}, N::Card9Red, {N::Card9Black, N::Card5Black})});
    audio.played.clear();
    DrawStock();
    EXPECT_EQ(level().currentCard, 2);
    EXPECT_EQ(SpriteOf(CardObject(2)), "Card9Black_");
    EXPECT_EQ(level().currentPackCard, 3);
    DrawStock();
    EXPECT_EQ(level().currentCard, 3);
    EXPECT_EQ(level().currentPackCard, -1);
    EXPECT_FALSE(level().currentPackCardObj);
    EXPECT_EQ(level().countPackCard, 0);
    EXPECT_EQ(Played("cards"), 2);
}

TEST_F(CardPlay, AGoldOrBlueCardRingsAndABlueOneSpeaks) {
    LevelObject record = Row({}, N::Card3Red, {N::Card9Black});
    record.cards.insert(record.cards.begin(),
                        {Grid(N::Card4Red, 1, 1, 0, StateCard::Normal, UnderCard::GreenFay, TypeCard::Blue),
                         Grid(N::Card5Red, 1, 5, 0, StateCard::Normal, UnderCard::GreenFay, TypeCard::Gold)});
    DealAndSettle({record});
    audio.played.clear();
    // The blue 4 goes onto the 3 and then the gold 5 onto the 4. Each play makes the ordinary card
    // sound as well as the ring.
    Play(0);
    EXPECT_EQ(Played("bonus_cards"), 1);
    EXPECT_TRUE(Shown(scene().Find("MessageWindow")->FindChild("Bubble")->ref()));
    Play(1);
    EXPECT_EQ(Played("bonus_cards"), 2);
    EXPECT_EQ(Played("cards"), 2);
}

/// Writes down what the cards ask of the tutorial.
class RecordingTutorial : public LevelTutorial {
  public:
    void DelayOpenTutorial(float) override {}
    void OpenTutorial() override {}
    // True for whichever card is tapped, so the number of closings depends on when the cards ask
    // and not on the tutorial step.
    bool ClosingByCard(int) const override { return true; }
    void CloseTutorial() override { ++closed; }
    int closed = 0;
};

TEST_F(CardPlay, ATutorialStepThatClosesByACardClosesEvenOnACardThatCannotMove) {
    auto& tutorial = scene().Create("Tutorial").Add<RecordingTutorial>();
    level().tutorial = engine::RefTo<LevelTutorial>(tutorial);
    store().tutorialLevel = 0;
    DealAndSettle({Row({N::Card9Red, N::Card2Red}, N::Card3Red, {N::Card9Black})}, 1);
    // A 9 does not fit the 3, so the pile stays at slot 2, yet the tutorial must be closed once.
    Play(0);
    EXPECT_EQ(tutorial.closed, 1);
    EXPECT_EQ(level().currentCard, 2);
}

TEST_F(CardPlay, ATutorialStepClosesByItsCardWhateverTutorialLevelTheServerSent) {
    auto& tutorial = scene().Create("Tutorial").Add<RecordingTutorial>();
    level().tutorial = engine::RefTo<LevelTutorial>(tutorial);
    DealAndSettle({Row({N::Card9Red, N::Card2Red}, N::Card3Red, {N::Card9Black})}, 1);
    // A login in mid-step brought the level itself as the saved tutorial level.
    store().tutorialLevel = 1;
    Play(1);
    EXPECT_EQ(tutorial.closed, 1);
}

TEST_F(CardPlay, AFreedFairyLetsALadybirdOfItsColourCrawlAway) {
    // Empty templates are enough, since the card sets the place and the scale on the copy, and the
    // copy is found by its name.
    level().greenLedyBird = {"greenLedyBird", [](engine::Object&) {}};
    level().yellowLedyBird = {"yellowLedyBird", [](engine::Object&) {}};
    DealAndSettle({Row({N::Card2Red, N::Card5Red}, N::Card3Red, {N::Card9Black})});
    // Read before the tap, because the played card leaves its cell for the pile.
    const engine::Vec3 at = CardObject(0).localPosition();
    Play(0);
    // The flag is shared by all cards and decides between the two colours, so the expected name is
    // worked out from it and not fixed.
    const std::string expected = Card::isMainColorLedyBird ? "yellowLedyBird(Clone)" : "greenLedyBird(Clone)";
    const engine::Object* ladybird = scene().Find(expected);
    ASSERT_NE(ladybird, nullptr);
    EXPECT_EQ(ladybird->localPosition(), (engine::Vec3{at.x, at.y, Card::LADYBIRD_Z}));
    EXPECT_EQ(ladybird->localScale().x, Card::LADYBIRD_SCALE);
}

}  // namespace
}  // namespace table::testing
