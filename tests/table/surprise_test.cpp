// The enemy's surprise cards: the Mix card swaps the plain grid faces, the Steal card turns stock cards up one at a
// time, each once the one before has landed, and nothing on the table takes a tap meanwhile.
#include "engine/widgets/drawing/sprite.h"
#include "table/card_names.h"
#include "table/cards_surprise.h"
#include "table/table_fixture.h"

namespace table::testing {
namespace {

using N = NameCard;

// Adds the surprise component to the table screen and lets each test choose its rules. A test
// deals first and then turns a dealt slot into a surprise card, so which card it is does not
// depend on chance.
class Surprises : public TableTest {
  protected:
    Surprises() {
        surprises = &screen().Add<CardsSurprise>();
        Child("CardsMoveEffect");
        level().cardMoveEffect = {"CardMoveEffect", [](engine::Object& root) { root.Add<engine::Sprite>(); }};
        // Each draw takes the next number in turn, so that a partner is always found.
        draw = [next = 0](int from, int to) mutable { return to > from ? from + next++ % (to - from) : from; };
    }
    void Child(std::string name) { screen().AddChild(std::move(name)); }
    /// The rules of the first location: one Steal rule taking `stolen` cards, placing none by itself.
    void StealRule(int stolen, int count = 1) {
        surprises->packs = {PackObject{.description = "", .num = 1, .cards = {}}};
        // The third value is the chance of placement, 0 here, and the last is the number of stock
        // cards one Steal card takes.
        surprises->packs[0].cards.push_back({SurpriseCard::Steal, count, 0, stolen});
    }
    /// Makes a dealt grid card a surprise card, as the placement would have.
    void MakeSurprise(int slot, SurpriseCard kind) {
        Slot(slot).surprise = kind;
        Slot(slot).card = N::CardJoker;
        Slot(slot).value = JOKER_VALUE;
    }
    // The stock runs from the current slot to the end of the level's cards, and a negative slot
    // means it is used up. With 8 cards and slot 6 on top, 2 are left.
    int StockLeft() const {
        const int top = level().currentPackCard;
        return top < 0 ? 0 : static_cast<int>(level().level.cards.size()) - top;
    }

    CardsSurprise* surprises = nullptr;
};

TEST_F(Surprises, AStealCardTurnsUpItsCountOfStockCardsHalfASecondApart) {
    // The number taken is the smaller of the stock and the rule's count, so a stock of 1 gives up
    // 1 of the 3 asked for.
    const struct { int stock, stolen, taken; } cases[] = {{5, 3, 3}, {1, 3, 1}, {0, 3, 0}, {4, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stock << " stock cards, " << c.stolen << " to steal");
        StealRule(c.stolen);
        // The deal gets at least one stock card; the case with an empty stock draws that card
        // before the steal begins.
        std::vector<N> stock(static_cast<std::size_t>(std::max(c.stock, 1)), N::Card9Black);
        DealAndSettle({Row({N::Card4Red, N::Card9Red}, N::Card3Red, stock)});
        // An empty stock: the only stock card drawn first.
        if (c.stock == 0) DrawStock();
        MakeSurprise(0, SurpriseCard::Steal);
        // Read after that draw and before the tap, so the difference below counts stolen cards
        // only.
        const int before = level().countPackCard;
        TapCard(0);
        RunFor(0.3);
        // With nothing to steal the flag is not checked at this point, only after the longer wait.
        EXPECT_TRUE(surprises->stealing() || c.taken == 0);
        RunFor(2.5);
        EXPECT_FALSE(surprises->stealing());
        EXPECT_EQ(before - level().countPackCard, c.taken);
        EXPECT_EQ(level().countPackCard, StockLeft()) << "the count agrees with the cards left";
        EXPECT_FALSE(level().motion.Moving());
        // Takes the table down and lets a frame pass, so that the next case deals afresh on the
        // same screen.
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
}

TEST_F(Surprises, WithPageFlipsSlowerThanTheStealEveryStepStillTakesACardOfItsOwn) {
    StealRule(3);
    // The flip now lasts longer than the half second between steps. A step that chose its card by
    // what had already landed could take the same one twice.
    level().speedRotationCard = 0.1f;  // a flip of a whole second
    DealAndSettle({Row({N::Card4Red, N::Card9Red}, N::Card3Red,
                       {N::Card9Black, N::Card8Black, N::Card7Black, N::Card6Black, N::Card5Black})});
    MakeSurprise(0, SurpriseCard::Steal);
    TapCard(0);
    RunFor(5);
    EXPECT_EQ(level().countPackCard, 2);
    // The stock fills slots 3 to 7. Slots 3, 4 and 5 are stolen, which leaves 6 and 7 and puts
    // slot 5 on the pile.
    EXPECT_EQ(StockLeft(), 2);
    EXPECT_EQ(level().currentCard, 5) << "the third stock card lies on the pile";
}

TEST_F(Surprises, WhileAStealRunsNothingOnTheTableTakesATapAndTheEndTestWaits) {
    StealRule(2);
    DealAndSettle({Row({N::Card4Red, N::Card9Red}, N::Card3Red, {N::Card9Black, N::Card8Black, N::Card7Black})});
    MakeSurprise(0, SurpriseCard::Steal);
    TapCard(0);
    RunFor(0.55);  // the first stolen card has landed, the second not yet taken
    ASSERT_TRUE(surprises->stealing());
    // Both kinds of tap are tried in the gap between two stolen cards, when no card is moving and
    // only the running steal can hold them off.
    TapCard(1);
    TapCard(level().currentPackCard);
    RunFor(2);
    EXPECT_TRUE(Slot(1).OnGrid()) << "the 10 stayed on the grid";
    EXPECT_EQ(level().countPackCard, 1) << "two stolen, none drawn by the taps";
    // Slot 4 is the second stock card, so the pile holds the last stolen card and nothing was
    // played or drawn over it.
    EXPECT_EQ(level().currentCard, 4);
}

TEST_F(Surprises, TheEndTestGivesNoVerdictUntilTheLastStolenCardHasLanded) {
    StealRule(1);
    DealAndSettle({Row({N::Card4Red, N::Card9Red}, N::Card3Red, {N::CardKBlack})});
    MakeSurprise(0, SurpriseCard::Steal);
    TapCard(0);
    RunFor(0.25);  // the surprise card has landed, the stolen King is turning
    // The count falls when the card is taken, not when it lands. An end test that looked at the
    // count alone would now see an empty stock and close the attempt too early.
    EXPECT_EQ(level().countPackCard, 0);
    EXPECT_EQ(level().attempt.stage(), Attempt::Stage::Open) << "no verdict while the King turns";
    RunFor(1);
    EXPECT_EQ(level().attempt.stage(), Attempt::Stage::OutOfMoves) << "the 10 does not fit the King";
}

TEST_F(Surprises, TheFirstStealRuleWithACountDecidesHowManyCardsGo) {
    surprises->packs = {PackObject{.description = "", .num = 1, .cards = {}}};
    // The Mix rule is passed over for its kind and the first Steal rule for its count of 0. The
    // next one takes 2 of the 4 stock cards, and the last is never reached.
    surprises->packs[0].cards = {{SurpriseCard::Mix, 1, 0, 5},
                                 {SurpriseCard::Steal, 0, 0, 4},
                                 {SurpriseCard::Steal, 2, 0, 2},
                                 {SurpriseCard::Steal, 1, 0, 3}};
    DealAndSettle(
        {Row({N::Card4Red, N::Card9Red}, N::Card3Red, {N::Card9Black, N::Card8Black, N::Card7Black, N::Card6Black})});
    MakeSurprise(0, SurpriseCard::Steal);
    Play(0);
    RunFor(2);
    EXPECT_EQ(level().countPackCard, 2);
}

TEST_F(Surprises, AMixSwapsOnlyThePlainGridFacesAndTheObjectsTakeTheirNewNames) {
    LevelObject record = Row({}, N::Card3Red, {N::Card9Black});
    // The grid cards go in front of the pile and stock, so they become slots 0 to 6. Slot 5 lies
    // one row below slot 4 and a layer higher, and so covers it.
    record.cards.insert(record.cards.begin(),
                        {Grid(N::Card4Red, 1, 1), Grid(N::Card5Red, 1, 3, 0, StateCard::Lock),
                         Grid(N::Card6Red, 1, 5, 0, StateCard::Normal, UnderCard::None, TypeCard::Gold),
                         Grid(N::CardJoker, 1, 7), Grid(N::Card7Black, 5, 5, 0), Grid(N::Card8Black, 6, 5, 1),
                         Grid(N::Card10Red, 1, 9, 0, StateCard::Normal, UnderCard::BlueFay)});
    DealAndSettle({record});
    MakeSurprise(0, SurpriseCard::Mix);
    const LevelObject before = level().level;
    Play(0);
    RunFor(1);
    std::vector<N> mixed;
    // These four take part in the mix although one is locked, one covered and one has a fairy
    // under it. The gold card in slot 2 and the joker in slot 3 do not.
    for (int slot : {1, 4, 5, 6}) {
        EXPECT_EQ(std::string(MemberName(Slot(slot).card)), CardObject(slot).name()) << slot;
        EXPECT_EQ(Slot(slot).value, CardValue(Slot(slot).card)) << slot;
        mixed.push_back(Slot(slot).card);
    }
    // The faces may land in any order, so they are sorted first. The expected list follows the
    // enum's order, in which Card10Red comes before Card7Black.
    std::ranges::sort(mixed);
    EXPECT_EQ(mixed, (std::vector<N>{N::Card5Red, N::Card10Red, N::Card7Black, N::Card8Black}));
    EXPECT_EQ(Slot(2).card, N::Card6Red) << "gold keeps its face";
    EXPECT_EQ(Slot(3).card, N::CardJoker);
    // Obstacles and prizes stay in their places under the new faces.
    EXPECT_EQ(Slot(1).state, StateCard::Lock);
    EXPECT_EQ(Slot(6).under, UnderCard::BlueFay);
    EXPECT_EQ(SpriteOf(CardObject(4)), std::string(MemberName(Slot(4).card))) << "a covered card shows it dimmed";
    // An uncovered card's sprite is named after the face with an underscore added; the covered
    // card above uses the bare name.
    EXPECT_EQ(SpriteOf(CardObject(5)), std::string(MemberName(Slot(5).card)) + "_");
    EXPECT_EQ(CardObject(4).alpha(), 1);
    EXPECT_TRUE(scene().Find("CardsMoveEffect")->children().empty()) << "the moving pictures are gone";
}

TEST_F(Surprises, AMixWithFewerThanTwoPlainGridCardsChangesNothing) {
    LevelObject record = Row({}, N::Card3Red, {N::Card9Black});
    // Slot 0 becomes the Mix card itself and slot 1 is blue, so no plain card is left to swap. The
    // face must stay and no moving picture may be left behind.
    record.cards.insert(record.cards.begin(), {Grid(N::Card4Red, 1, 1), Grid(N::Card5Red, 1, 5, 0, StateCard::Normal,
                                                                             UnderCard::None, TypeCard::Blue)});
    DealAndSettle({record});
    MakeSurprise(0, SurpriseCard::Mix);
    Play(0);
    EXPECT_EQ(Slot(1).card, N::Card5Red);
    EXPECT_TRUE(scene().Find("CardsMoveEffect")->children().empty());
}

}  // namespace
}  // namespace table::testing
