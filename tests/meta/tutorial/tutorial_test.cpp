// The in-level tutorial on a dealt level: each step of the eleven tutorials lifts its object and closes in its own
// way, the steps follow each other and the end is saved; a request made while one runs is dropped, leaving the
// level ends a step, and a login in mid-step cannot trap the player.
#include "meta/tutorial/tutorial_activate.h"

#include <gmock/gmock.h>

#include "core/game/game_manager.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/level_meta_fixture.h"
#include "meta/tutorial/tutorial_deactivate.h"
#include "meta/tutorial/tutorial_steps.h"
#include "table/card.h"

namespace meta::testing {
namespace {

using table::NameCard;
using tutorial::Closes;
using tutorial::Target;

// The lift depth must stay above the dimmer's, or a lifted card would lie beneath the dimmer and a
// tap on it would not reach it.
constexpr int DIMMER_DEPTH = 4000;
constexpr int LIFT_DEPTH = 4100;
// Identical levels are dealt in this number, so it must be at least the highest level that has a
// tutorial.
constexpr int LEVELS = 40;
// The dimmer's area covers this point, while the booster and magic-card buttons are moved to the
// opposite corner.
constexpr engine::Vec2 DIMMER_CORNER{500, 950};

/// Forty face-up cards, none over another, so that every step's card lies free; two bonus cards.
table::LevelObject Spread() {
    table::LevelObject level;
    level.progress1Star = 200;
    level.progress2Star = 1000;
    level.progress3Star = 2000;
    // Card indices run row by row, index = row * 8 + column. Card 15 is the last of row 1, and
    // card 38 is in row 4, column 6. The steps name cards by these indices, so the order of the
    // loops matters.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 8; ++column)
            level.cards.push_back(table::testing::Grid(NameCard::Card7Red, 1 + row * 2, 1 + column * 2));
    level.cards.push_back(table::testing::Pile(NameCard::Card2Red));
    for (int i = 0; i < 5; ++i)
        level.cards.push_back(table::testing::Stock(NameCard::Card9Red));
    level.bonusCards.resize(2);
    return level;
}

// Builds the tutorial's overlay under the level screen and links it to the level. Play deals a
// level and waits for its first step, Expected finds the object that a step should lift, and
// Lifted and Overlay read the state.
class Tutorial : public LevelMetaTest {
  protected:
    Tutorial() {
        engine::Object& holder = screen().AddChild("Tutorial");
        holder.SetActive(false);
        guide = engine::RefTo(holder.Add<TutorialActivate>());
        guide->liftDepth = LIFT_DEPTH;
        engine::Object& overlay = holder.AddChild("Container");
        overlay.SetActive(false);
        overlay.SetAlpha(0);
        guide->container = overlay.ref();
        engine::Object& dimmer = overlay.AddChild("Dimmer");
        dimmer.SetDepth(DIMMER_DEPTH);
        dimmer.Add<engine::TapArea>(engine::Vec2{4000, 4000});
        dimmer.Add<TutorialDeactivate>();
        engine::Object& popup = overlay.AddChild("Popup");
        guide->popup = popup.ref();
        guide->text = engine::RefTo(popup.AddChild("Text").Add<engine::Label>());
        // The loop stores each object through a pointer to the guide's own field. Both pointers
        // start hidden, so a visible one was switched on by a step.
        for (auto [name, pointer] : {std::pair{"Arrow", &guide->arrow}, std::pair{"Hand", &guide->hand}}) {
            engine::Object& object = overlay.AddChild(name);
            object.Add<engine::Sprite>("", engine::Vec2{100, 100});
            object.SetActive(false);
            *pointer = object.ref();
        }
        holder.SetActive(true);
        // The level knows the guide through the LevelTutorial interface alone, so this link is
        // what lets a deal ask for the tutorial.
        level().tutorial = engine::RefTo<table::LevelTutorial>(*guide);
        // Moves the buttons a step can lift to the corner away from DIMMER_CORNER, so a tap meant
        // for the dimmer cannot land on a lifted button.
        for (engine::Ref<engine::Object> table::Level::*button :
             {&table::Level::jokerBooster, &table::Level::bandageBooster, &table::Level::lianaBooster,
              &table::Level::lockBooster, &table::Level::branchBooster, &table::Level::chainBooster,
              &table::Level::backupMagicCard, &table::Level::nextMagicCard, &table::Level::turnMagicCard,
              &table::Level::freeMagicCard})
            (level().*button)->SetLocalPosition({-400, -800, 0});
    }

    // Leaves a level that is still on screen first, so a second Play enters anew. The second after
    // the deal gives the first step time to lift its object.
    void Play(int levelNumber) {
        if (screen().activeSelf()) {
            screen().SetActive(false);
            Frames(1);
        }
        DealAndSettle(std::vector<table::LevelObject>(LEVELS, Spread()), levelNumber);
        RunFor(1);
    }
    /// What the step on show lifts, by the step table.
    engine::Object* Expected(const tutorial::Step& step) {
        // Looks in the level's own lists, which still refer to an object while it is lifted. A
        // card index past the level's cards throws from at(), and a bonus step always means bonus
        // card 0.
        switch (step.target) {
            case Target::Card:
                return level().cardsLevel.at(static_cast<std::size_t>(step.index)).TryGet();
            case Target::BonusCard:
                return level().bonusCardsLevel.at(0).TryGet();
            case Target::Button:
                return (level().*(step.button)).TryGet();
        }
        return nullptr;
    }
    // Lifting moves the object under the overlay's container, so its parent tells whether it is
    // lifted.
    bool Lifted(const engine::Object& object) const { return object.parent() == guide->container.TryGet(); }
    bool Overlay() const { return guide->container->activeSelf(); }
    void TapDimmer() { Touch(DIMMER_CORNER); }

    engine::Ref<TutorialActivate> guide;
};

// Takes the level number as its parameter, so each level with a tutorial is reported as a test of
// its own.
class EveryTutorial : public Tutorial, public ::testing::WithParamInterface<int> {};

TEST_P(EveryTutorial, EveryStepLiftsItsObjectPointsAtItAndClosesItsOwnWay) {
    {
        const int levelNumber = GetParam();
        Play(levelNumber);
        EXPECT_EQ(store().tutorialLevel, -1) << "a tutorial in progress is saved as -1";
        for (int stepNumber = 1; stepNumber <= tutorial::StepCount(levelNumber); ++stepNumber) {
            SCOPED_TRACE(stepNumber);
            const tutorial::Step& step = *tutorial::FindStep(levelNumber, stepNumber);
            // Fetched before the step closes and used again afterwards, to check that this same
            // object went back.
            engine::Object* object = Expected(step);
            ASSERT_NE(object, nullptr);
            ASSERT_TRUE(guide->isTutorialActive);
            EXPECT_TRUE(Overlay());
            EXPECT_TRUE(Lifted(*object));
            EXPECT_EQ(object->depth(), LIFT_DEPTH);
            EXPECT_EQ(guide->text->text, step.term);
            EXPECT_EQ(guide->popup->localPosition(), step.popup);
            const bool onButton = step.target == Target::Button;
            const bool byCard = step.closes == Closes::ByCard;
            // The arrow shows for a step closed by its card or aimed at a button, the hand for a
            // step not closed by its card. A button step closed by a tap anywhere therefore shows
            // both, and a plain card step closed that way shows the hand alone.
            EXPECT_EQ(guide->arrow->activeSelf(), byCard || onButton);
            EXPECT_EQ(guide->hand->activeSelf(), !byCard);
            // Set when the tutorial starts, cleared after each closed step.
            EXPECT_EQ(core::GameManager::is_tutorial, stepNumber == 1);
            if (byCard) {
                // Neither the dimmer nor the back key closes it: only its card does.
                TapDimmer();
                Back();
                RunFor(1);
                EXPECT_TRUE(guide->isTutorialActive);
                // Tapping the lifted card must still work after the failed attempts above, so they
                // may not leave the step half closed.
                if (step.target == Target::BonusCard)
                    TapBonus(0);
                else
                    TapCard(step.index);
            } else if (stepNumber % 2 == 1) {
                // Odd steps close by the dimmer and even ones by the back key, so longer tutorials
                // go through both ways.
                TapDimmer();
            } else {
                Back();
            }
            // The step ends and its object returns at once, before the overlay has faded.
            EXPECT_FALSE(guide->isTutorialActive);
            EXPECT_FALSE(Lifted(*object));
            // The next step appears after the fade, so the loop waits it out with 0.1 s to spare.
            RunFor(TutorialActivate::FADE_SECONDS + 0.1);
        }
        EXPECT_FALSE(Overlay());
        EXPECT_FALSE(guide->isTutorialActive);
        EXPECT_FALSE(core::GameManager::is_tutorial);
        // The saved value goes from -1 to the level's number once the last step has closed.
        EXPECT_EQ(store().tutorialLevel, levelNumber);
        EXPECT_EQ(guide->state(), TutorialActivate::State::Idle);
    }
}

INSTANTIATE_TEST_SUITE_P(OnItsLevel, EveryTutorial,
                         ::testing::ValuesIn(tutorial::TutorialLevels().begin(), tutorial::TutorialLevels().end()));

TEST_F(Tutorial, ALiftedObjectGoesBackWithTheDepthsItHad) {
    Play(8);
    engine::Object& card = CardObject(0);
    ASSERT_TRUE(Lifted(card));
    TapDimmer();
    EXPECT_EQ(card.parent()->name(), table::Level::CONTENT);
    EXPECT_NE(card.depth(), LIFT_DEPTH);
    const int depth = card.depth();
    // A second look after the fade shows that nothing sets the depth again later.
    RunFor(1);
    EXPECT_EQ(card.depth(), depth);
}

TEST_F(Tutorial, ARequestWhileOneWaitsOrShowsIsDropped) {
    // A story over the deal holds the first step back; its exit asks again.
    core::GameManager::is_story = true;
    // The story flag is already set when the level is dealt, so the first step waits and the
    // request below arrives while it does.
    Play(15);
    guide->DelayOpenTutorial(1);
    RunFor(2);
    EXPECT_FALSE(guide->isTutorialActive);
    core::GameManager::is_story = false;
    // With the flag cleared, the waiting step opens without a new request.
    RunFor(1);
    engine::Object& card = CardObject(8);
    ASSERT_TRUE(Lifted(card));
    // A request while the step is on show. Had this or the earlier one been queued, the card would
    // be lifted again after the tap, and the state would not be idle a second later.
    guide->OpenTutorial();
    RunFor(1);
    TapCard(8);
    RunFor(1);
    EXPECT_EQ(guide->state(), TutorialActivate::State::Idle);
    EXPECT_FALSE(Overlay());
    EXPECT_NE(card.depth(), LIFT_DEPTH) << "the card was lifted once and went back once";
}

TEST_F(Tutorial, LeavingTheLevelEndsTheStepAndKeepsTheCounter) {
    Play(1);
    TapDimmer();
    RunFor(1);
    engine::Object& card = CardObject(5);
    ASSERT_TRUE(Lifted(card));
    screen().SetActive(false);
    Frames(1);
    EXPECT_EQ(card.parent()->name(), table::Level::CONTENT);
    EXPECT_FALSE(guide->container->activeSelf());
    EXPECT_FALSE(guide->arrow->activeSelf());
    EXPECT_FALSE(guide->isTutorialActive);
    EXPECT_FALSE(core::GameManager::is_tutorial);
    // The counter holds the next step to show: step 1 was closed and step 2 was not, so it stays
    // at 2.
    EXPECT_EQ(guide->counter(1), 2);

    Play(1);
    EXPECT_TRUE(Lifted(CardObject(5))) << "the level goes on with the step that was not closed";
}

TEST_F(Tutorial, ARetryDealtUnderAStepShowsTheStepAgain) {
    Play(15);
    ASSERT_TRUE(Lifted(CardObject(8)));
    // The lose window's retry deals again without leaving the screen.
    level().ClearLevel(false);
    level().RunLevel(true);
    RunFor(2);
    EXPECT_TRUE(guide->isTutorialActive);
    EXPECT_TRUE(Lifted(CardObject(8)));
    // Two cards here would mean that the first deal's card was left in the overlay beside the new
    // one.
    EXPECT_EQ(guide->container->GetAllInChildren<table::Card>(true).size(), 1U) << "the old deal's card went with it";
}

TEST_F(Tutorial, AStepWhoseCardTheLevelLacksIsLeftOutAndTheNextFollows) {
    table::LevelObject noBonus = Spread();
    noBonus.bonusCards.clear();
    // Dealt directly because Play uses Spread, whose bonus cards are just what this level must
    // lack.
    DealAndSettle(std::vector<table::LevelObject>(LEVELS, noBonus), 6);
    RunFor(1);
    EXPECT_TRUE(guide->isTutorialActive);
    EXPECT_TRUE(Lifted(*level().jokerBooster)) << "the joker's step follows at once";
    Back();
    RunFor(1);
    EXPECT_EQ(store().tutorialLevel, 6);
}

TEST_F(Tutorial, ACardTapClosesItsStepWhateverTheSavedTutorialLevel) {
    Play(2);
    // A login in mid-step brings the server's tutorial level.
    store().tutorialLevel = 2;
    // The store no longer holds -1 but the value of a finished tutorial. The tap has to be judged
    // by the step on show, since a step waiting for its card would otherwise stay open.
    TapCard(15);
    EXPECT_FALSE(guide->isTutorialActive);
}

TEST_F(Tutorial, ACompletedTutorialShowsNoStepUntilAnotherLevelsTutorialRan) {
    Play(12);
    for (int step = 0; step < 3; ++step) {
        if (step == 0)
            TapCard(7);
        else
            TapDimmer();
        RunFor(1);
    }
    EXPECT_EQ(store().tutorialLevel, 12);
    Play(12);
    EXPECT_FALSE(guide->isTutorialActive);
    // One past the last of the three steps, which marks the tutorial as finished.
    EXPECT_EQ(guide->counter(12), 4);
    // Starting another tutorial replaces the saved 12, so the next visit to level 12 begins again
    // with its first step, on card 7.
    Play(21);
    RunFor(1);
    EXPECT_TRUE(guide->isTutorialActive);
    Play(12);
    EXPECT_TRUE(Lifted(CardObject(7)));
}

TEST_F(Tutorial, Level21LiftsItsCardAMomentAfterTheArrow) {
    // Deal is used without settling, because Play would run past the short gap between the arrow
    // and the lift.
    Deal(std::vector<table::LevelObject>(LEVELS, Spread()), 21);
    // The deal's end and the poll: step up to where the arrow shows, then the 0.3 s.
    for (int frame = 0; frame < 600 && !guide->arrow->activeSelf(); ++frame)
        Frames(1);
    // The search above gives up after 600 frames, so this stops the test if the arrow never came.
    ASSERT_TRUE(guide->arrow->activeSelf());
    EXPECT_FALSE(guide->isTutorialActive);
    // Closing in the gap must not cancel the step: it is not active yet, and its card is still
    // lifted afterwards.
    guide->CloseTutorial();
    EXPECT_FALSE(Lifted(CardObject(38)));
    // Just over the 0.3 s delay, counted from the frame in which the arrow was seen.
    RunFor(0.35);
    EXPECT_TRUE(guide->isTutorialActive);
    EXPECT_TRUE(Lifted(CardObject(38)));
}

}  // namespace
}  // namespace meta::testing
