// The deal: where each card goes, how it looks and what it carries, what the counters say, and what a retry
// leaves behind.
#include <fmt/format.h>

#include "core/roles/stories.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "table/card.h"
#include "table/cards_surprise.h"
#include "table/level_fixture.h"
#include "table/roles/level_ads.h"

namespace table::testing {
namespace {

using enum NameCard;

// Looks at the dealt objects straight after a deal or once it has settled, mostly by slot number,
// which follows the order of the record's cards.
class Dealing : public LevelTest {
  protected:
    // An empty reference counts as hidden, so a button that was never set and one that was
    // switched off read the same.
    static bool Active(const engine::Ref<engine::Object>& object) { return object && object->activeSelf(); }
    static engine::Object& OverlayOf(engine::Object& card, std::string_view name) { return *card.FindChild(name); }
    std::vector<std::string> Contents() const {
        std::vector<std::string> names;
        // Objects marked for destruction can still be in the list of children. Skipping them
        // leaves just the cards of the current deal.
        for (const auto& child : screen().FindChild("Table/Content")->children())
            if (!child->IsDestroying()) names.push_back(child->name());
        return names;
    }
};

TEST_F(Dealing, GridCardsFlyToTheirCellsAndThePileCardToThePileWhileTheStockStays) {
    LevelObject record;
    record.progress1Star = 100, record.progress2Star = 200, record.progress3Star = 300;
    record.cards = {
        Grid(Card2Red, 1, 1), Grid(Card3Red, 11, 17), Grid(Card4Red, 6, 9, 1, StateCard::Normal, UnderCard::BlueFay),
        Pile(Card5Red),       Stock(Card6Red),        Stock(Card7Red)};
    record.bonusCards = {BonusCard{}, BonusCard{Card8Black, 0, StatusCard::Normal, 1}};
    DealAndSettle({record});
    // A column is 60 wide and a row 84 high: from (1, 1) at (-480, 616), row 6 and column 9 give
    // -480 + 8 × 60 = 0 and 616 - 5 × 84 = 196. The pile and the stock have fixed places, and both
    // stock cards share one.
    const struct {
        int slot;
        engine::Vec3 at;
    } places[] = {{0, {-480, 616, 0}},  {1, {480, -224, 0}}, {2, {0, 196, 0}},
                  {3, {-300, -540, 0}}, {4, {0, -540, 0}},   {5, {0, -540, 0}}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.slot);
        EXPECT_EQ(CardObject(place.slot).localPosition(), place.at);
    }
    EXPECT_EQ(CardObject(0).localScale(), level().scaleCards);
    EXPECT_EQ(CardObject(3).localScale(), level().scalePackCards);
    // The three grid cards and the pile card make 4 put cards. The stock is counted apart, and the
    // one card with something under it is the prize.
    EXPECT_EQ(level().countPutCard, 4);
    EXPECT_EQ(level().countPackCard, 2);
    EXPECT_EQ(level().countPrizeCard, 1);
    EXPECT_EQ(level().countBonusCard, 2);
    EXPECT_EQ(level().currentCard, 3);
    EXPECT_EQ(level().currentPackCard, 4);
    EXPECT_EQ(level().currentBonusCard, 0);
    EXPECT_EQ(Text("PackCardsLabel"), "2");
    EXPECT_EQ(Text("BonusCardsLabel"), "2");
    // The earlier stock card lies on top; the first bonus card on top of its stack.
    EXPECT_GT(CardObject(4).depth(), CardObject(5).depth());
    EXPECT_GT(level().bonusCardsLevel[0]->depth(), level().bonusCardsLevel[1]->depth());
    EXPECT_EQ(level().bonusCardsLevel[1]->name(), "Card8Black");
    EXPECT_EQ(SpriteOf(*level().bonusCardsLevel[1]), "Card8Black_");
    EXPECT_EQ(CardObject(2).depth(), 2);
    // The track's name ends in the slot number of the card that hides the butterfly.
    EXPECT_TRUE(Shown("butterflyTrack_2"));
}

TEST_F(Dealing, EachCardLooksAsItsStatusAndTypeSay) {
    // The two glow columns are read at different times: gold glows within the first frames, blue
    // after a wait, and a face-down card not at all. The tint applies to dimmed cards, whose glow
    // is coloured and partly transparent.
    const struct {
        StatusCard status;
        TypeCard type;
        std::string sprite;
        bool glowNow, glowLater;
        engine::Color tint;
    } looks[] = {
        {StatusCard::Normal, TypeCard::Normal, "CardQBlack_", false, false, engine::WHITE},
        {StatusCard::Normal, TypeCard::Gold, "CardQBlack_Gold", true, true, engine::WHITE},
        {StatusCard::Normal, TypeCard::Blue, "CardQBlack_Blue", false, true, engine::WHITE},
        {StatusCard::Block, TypeCard::Normal, "CardQBlack", false, false, engine::WHITE},
        {StatusCard::Block,
         TypeCard::Gold,
         "CardQBlackGold",
         true,
         true,
         {227 / 255.f, 191 / 255.f, 154 / 255.f, 0.72f}},
        {StatusCard::Block,
         TypeCard::Blue,
         "CardQBlackBlue",
         false,
         true,
         {191 / 255.f, 230 / 255.f, 242 / 255.f, 0.72f}},
        {StatusCard::CardBack, TypeCard::Gold, "CardBackGold", false, false, engine::WHITE},
        {StatusCard::CardBack, TypeCard::Blue, "CardBackBlue", false, false, engine::WHITE},
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(look.sprite);
        LevelObject record = Row({}, Card2Red, {Card3Red});
        // Covered by a card above it, so that the uncover rule leaves it as the deal made it.
        ItemCard card = Grid(CardQBlack, 2, 2, 0, StateCard::Normal, UnderCard::None, look.type);
        card.status = look.status;
        // The card under test becomes slot 0 and its cover slot 1. The cover is one row and one
        // column away and a layer higher, which is enough to hold it down.
        record.cards.insert(record.cards.begin(), {card, Grid(Card4Red, 1, 1, 1)});
        level().object().SetActive(false);
        Deal({record});
        // Two frames only, because settling the deal would use up the blue card's wait and the
        // first glow check would come too late.
        Frames(2);
        EXPECT_EQ(SpriteOf(CardObject(0)), look.sprite);
        EXPECT_EQ(Active(CardObject(0).Get<Card>()->blik), look.glowNow);
        EXPECT_EQ(level().cardBlue, look.type == TypeCard::Blue ? -1 : 0);
        RunFor(1.5);
        EXPECT_EQ(Active(CardObject(0).Get<Card>()->blik), look.glowLater);
        if (look.glowLater) {
            EXPECT_EQ(OverlayOf(CardObject(0), "blik").Get<engine::Sprite>()->color, look.tint);
        }
        EXPECT_FALSE(Enabled(0));
    }
}

TEST_F(Dealing, EachObstacleShowsItsOverlayAndItsRemover) {
    const struct {
        StateCard state;
        std::string overlay;
        // A pointer to a member lets one check read a different remover for each row. Null means
        // that the row expects none, and the check is skipped.
        engine::Ref<engine::Object> Level::*booster;
        bool blocked;
    } obstacles[] = {
        {StateCard::Lock, "lockCard", &Level::lockBooster, true},
        {StateCard::LockGreen, "lockCardGreen", &Level::lockBooster, true},
        {StateCard::LockPink, "lockCardPink", &Level::lockBooster, true},
        {StateCard::LockYellow, "lockCardYellow", &Level::lockBooster, true},
        {StateCard::LockBlue, "lockCardBlue", &Level::lockBooster, true},
        {StateCard::Key, "keyCard", nullptr, false},
        {StateCard::KeyBlue, "keyCardBlue", nullptr, false},
        {StateCard::Bandage, "bandageCard", &Level::bandageBooster, false},
        {StateCard::Machete, "macheteCard", nullptr, false},
        {StateCard::Liana, "lianaCard17", &Level::lianaBooster, true},
        {StateCard::Branch3, "branchCard3", &Level::branchBooster, true},
        {StateCard::Chain2, "chainCard2", &Level::chainBooster, true},
    };
    for (const auto& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.overlay);
        LevelObject record = Row({Card3Red}, Card2Red, {Card9Black});
        record.cards[0].state = obstacle.state;
        level().object().SetActive(false);
        // Clears the previous obstacle's card and counters first, so that a remover or an overlay
        // cannot pass on the strength of the row before.
        level().ClearLevel(false);
        DealAndSettle({record});
        engine::Object& card = CardObject(0);
        EXPECT_TRUE(OverlayOf(card, obstacle.overlay).activeSelf());
        EXPECT_EQ(OverlayOf(card, obstacle.overlay).depth(), 1);
        EXPECT_EQ(Enabled(0), !obstacle.blocked);
        if (obstacle.booster) {
            EXPECT_TRUE(Active(level().*(obstacle.booster)));
        }
    }
    // These look at the last row, a single Chain2 card. The branch dealt one row earlier must no
    // longer be counted, and the shared list, which outlives a deal, must hold one card and not
    // two.
    EXPECT_EQ(level().countBranch, 0);
    EXPECT_EQ(level().beginChain, 2);
    EXPECT_EQ(Level::ChainsAndBranchesCardsList.size(), 1u);
}

TEST_F(Dealing, AVineHasAsManySegmentsAsItsLevelsMachetesAllow) {
    // The segment is the smallest that the machetes call for: one gives 8, three give 12, six give
    // 14 and seven give 17. Without a machete the vine has the full 17 too.
    const struct {
        int machetes;
        std::string segment;
    } vines[] = {{0, "lianaCard17"}, {1, "lianaCard8"}, {3, "lianaCard12"}, {6, "lianaCard14"}, {7, "lianaCard17"}};
    for (const auto& vine : vines) {
        SCOPED_TRACE(vine.machetes);
        LevelObject record = Row({Card3Red}, Card2Red, {Card9Black});
        record.cards[0].state = StateCard::Liana;
        // Each machete goes in at the front and pushes the vine back by one. With three of them
        // they fill slots 0 to 2 and the vine is slot 3, so its slot equals their number.
        for (int i = 0; i < vine.machetes; ++i)
            record.cards.insert(record.cards.begin(), Grid(Card9Black, 11, 17 - i, 0, StateCard::Machete));
        level().object().SetActive(false);
        DealAndSettle({record});
        const auto vineCard = static_cast<int>(vine.machetes);
        EXPECT_TRUE(OverlayOf(CardObject(vineCard), vine.segment).activeSelf());
        EXPECT_EQ(fmt::format("lianaCard{}", level().currentLiana), vine.segment);
        EXPECT_EQ(level().countMachete, vine.machetes);
    }
}

TEST_F(Dealing, FacesAreShuffledFromLevelFiveOnButNotOnTutorialLevelsAndJokersKeepTheirSlots) {
    const LevelObject record = Row({Card2Red, CardJoker, Card4Red, Card5Red}, Card9Black, {Card10Black, CardKRed});
    // Ten copies of one record, so that level 9 exists and any difference between the cases comes
    // from the level number.
    std::vector<LevelObject> levels(10, record);
    // Each slot swaps with the first.
    draw = [](int from, int) { return from; };
    // Level 4 lies below the start of shuffling, and 6 and 7 are tutorial levels, so the three
    // keep their order; 5 and 9 do not.
    const struct {
        int level;
        bool shuffled;
    } cases[] = {{4, false}, {5, true}, {6, false}, {7, false}, {9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        level().object().SetActive(false);
        DealAndSettle(levels, c.level);
        std::vector<std::string> faces;
        for (const auto& card : level().cardsLevel)
            faces.push_back(card->name());
        // The joker sits in slot 1 before and after. Slot 0 is the one compared for the shuffle,
        // because the fixed draw makes the others swap with it.
        EXPECT_EQ(faces[1], "CardJoker");
        EXPECT_EQ(faces[0] != "Card2Red", c.shuffled);
        // A face carries its own value.
        for (const ItemCard& slot : level().level.cards)
            EXPECT_EQ(slot.value, CardValue(slot.card));
        // The scene's records are never changed by a deal.
        EXPECT_EQ(level().Levels[0].cards[0].card, Card2Red);
    }
}

TEST_F(Dealing, ALocationsSurpriseRulesTurnGridCardsIntoJokersThatStrike) {
    auto& surprises = screen().Add<CardsSurprise>();
    surprises.packs = {PackObject{"first", 1, {SurpriseObject{SurpriseCard::Steal, 2, 100, 1}}}};
    const LevelObject record = Row({Card2Red, Card3Red, Card4Red}, Card9Black, {Card10Black, CardKRed});
    DealAndSettle({record});
    int thieves = 0;
    // Which grid cards are struck is left to the draw, so the loop searches for them and does not
    // expect fixed slots.
    for (int slot = 0; slot < 3; ++slot)
        if (level().level.cards[static_cast<std::size_t>(slot)].surprise == SurpriseCard::Steal) {
            ++thieves;
            EXPECT_EQ(CardObject(slot).name(), "CardJoker");
            EXPECT_EQ(SpriteOf(CardObject(slot)), "CardThief_");
            EXPECT_EQ(level().level.cards[static_cast<std::size_t>(slot)].value, JOKER_VALUE);
        }
    // Without this count the test would also pass if no card had been struck, since the checks
    // above run for thieves alone.
    EXPECT_EQ(thieves, 2);
}

TEST_F(Dealing, ARetryDealsFreshObjectsAndOnlyLeavingTakesTheBackground) {
    level().fonesArray.fones = {"level_meadow", "level_shore"};
    level().levelBG = engine::RefTo(screen().AddChild("Background").Add<engine::Picture>());
    LevelObject record = Row({Card3Red}, Card2Red, {Card9Black});
    record.cards[0].under = UnderCard::Drop;
    DealAndSettle({record});
    EXPECT_EQ(level().levelBG->name, "level_meadow");
    const auto first = Contents();
    // The card's drop and its track follow the card itself, and both carry its slot number 0.
    EXPECT_EQ(first, (std::vector<std::string>{"Card3Red", "drop_0", "dropTrack_0", "Card2Red", "Card9Black"}));
    // False keeps the background for the retry. The frame after the new run lets the old objects
    // go, and the list must then match the first deal with nothing doubled.
    level().ClearLevel(false);
    level().RunLevel(false);
    Frames(1);
    EXPECT_EQ(Contents(), first);
    EXPECT_EQ(level().levelBG->name, "level_meadow");
    // True is the way out of the level: cards, background name and level container all go.
    level().ClearLevel(true);
    Frames(1);
    EXPECT_TRUE(Contents().empty());
    EXPECT_EQ(level().levelBG->name, "");
    EXPECT_FALSE(level().wndLevelContainer->activeSelf());
}

TEST_F(Dealing, ALevelOutsideTheRecordsHidesTheScreenInsteadOfDealing) {
    // One record and level number 2, so there is nothing to deal. The frame gives the screen time
    // to hide itself.
    Deal({Row({Card3Red}, Card2Red, {Card9Black})}, 2);
    Frames(1);
    EXPECT_FALSE(screen().activeSelf());
}

// Stands in for the real stories and notes the index of each one asked for, so nothing is shown
// and the order can be compared.
class RecordingStories : public core::Stories {
  public:
    std::vector<int> shown;
    void Show(int index) override { shown.push_back(index); }
};

// Counts the requests for a video without playing one.
class RecordingAds : public Interstitials {
  public:
    int videos = 0;
    void ShowVideo() override { ++videos; }
};

TEST_F(Dealing, AStoryComesBeforeEveryFifthLevelNotYetToldAndAnInterstitialOnSomeLevels) {
    auto& stories = scene().Create("Stories").Add<RecordingStories>();
    auto& ads = scene().Create("Ads").Add<RecordingAds>();
    // Level numbers count from 1 and the highest case is 151, so 152 records keep each case inside
    // the range.
    std::vector<LevelObject> levels(152, Row({Card3Red}, Card2Red, {Card9Black}));
    // Level 5 asks for story 1 and level 10 for story 2, unless the saved number has already
    // reached it. Levels 11, 16 and 56 bring a video, but a failed attempt stops it on 11, and 51,
    // 101 and 151 have none although they too come one after a multiple of five.
    const struct {
        int level, story, failures;
        std::vector<int> stories;
        int videos;
    } cases[] = {{5, 0, 0, {1}, 0},   {5, 1, 0, {}, 0},    {10, 1, 0, {2}, 0}, {11, 9, 0, {}, 1},
                 {11, 9, 1, {}, 0},   {12, 9, 0, {}, 0},   {16, 9, 0, {}, 1},  {51, 99, 0, {}, 0},
                 {101, 99, 0, {}, 0}, {151, 99, 0, {}, 0}, {56, 99, 0, {}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Both records are emptied for each row, since the same two recorders serve all the deals.
        stories.shown.clear();
        ads.videos = 0;
        store().story = c.story;
        manager().SetNumberFailedAttempts(c.failures);
        level().object().SetActive(false);
        Deal(levels, c.level);
        EXPECT_EQ(stories.shown, c.stories);
        EXPECT_EQ(ads.videos, c.videos);
    }
}

TEST_F(Dealing, TheMagicCardButtonsShowByLevel) {
    std::vector<LevelObject> levels(14, Row({Card3Red}, Card2Red, {Card9Black}));
    // Level 12 shows the remover alone and 13 all the buttons. Level 3 comes last on purpose of
    // order: the remover shown on 13 has to be hidden again by a later deal.
    const struct {
        int level;
        bool three, remover;
    } cases[] = {{7, true, false}, {11, true, false}, {12, false, true}, {13, true, true}, {3, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        level().object().SetActive(false);
        Deal(levels, c.level);
        EXPECT_EQ(Active(level().backupMagicCard), c.three);
        EXPECT_EQ(Active(level().turnMagicCard), c.three);
        EXPECT_EQ(Active(level().freeMagicCard), c.remover);
    }
}

}  // namespace
}  // namespace table::testing
