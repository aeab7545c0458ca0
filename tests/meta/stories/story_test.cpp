// The story player: where a story opens and what stands in for it without a story language, the typing and the
// page turns, the emotions, and what the end of the first story leads to; and the story files' reader.
#include <gmock/gmock.h>

#include "core/game/game_manager.h"
#include "meta/stories/story_fixture.h"

namespace meta::testing {
namespace {

using ::testing::HasSubstr;

TEST_F(StoryTest, OutsideTheStoryLanguagesTheFirstStoryStartsLevelOneAtOnceAndOthersDoNothing) {
    engine::LocalizationStore::Instance().SetCurrentLanguage("Deutsch");
    // Level one has to exist for the story to start it, so five small levels stand ready.
    level().Levels = std::vector<table::LevelObject>(
        5, table::testing::Row({table::NameCard::Card5Red}, table::NameCard::Card4Red, {}));
    // Story 3 is tried first, while the level screen is still hidden. After Show(0) the screen is
    // active and could no longer prove that a later story did nothing.
    player->Show(3);
    EXPECT_FALSE(player->dialogue->activeSelf());
    EXPECT_FALSE(screen().activeSelf());
    player->Show(0);
    EXPECT_TRUE(screen().activeSelf());
    EXPECT_EQ(level().CurrentLevel(), 1);
    // Still below the index of the first story: starting the level in its place does not count the
    // story as seen.
    EXPECT_EQ(store().story, -1);
    EXPECT_FALSE(player->storyJournalButton->activeSelf());
    EXPECT_FALSE(core::GameManager::is_story);
}

TEST_F(StoryTest, AStoryCountsAsSeenWhenItOpensAndItsPagesTypeAndTurnByTaps) {
    player->Show(0);
    EXPECT_TRUE(player->dialogue->activeSelf());
    EXPECT_TRUE(player->blockDeskPanel->activeSelf());
    EXPECT_TRUE(core::GameManager::is_story);
    EXPECT_EQ(store().story, 0);
    EXPECT_TRUE(player->storyJournalButton->activeSelf());
    EXPECT_EQ(player->nameText->text, "Mira");
    EXPECT_EQ(player->imageEmotionGirl->name, "girl_Smile");
    EXPECT_EQ(player->imageEmotionKitten->name, "kitten_Joy");

    // The checks need at least 3 of the text's 10 characters typed by now, and fewer than all 10.
    // A change to LETTER_SECONDS has to keep 0.1 s within that range.
    RunFor(0.1);
    EXPECT_THAT(Shown(), ::testing::StartsWith("Pip"));
    EXPECT_NE(Shown(), "Pip, look!");
    player->NextMessage();
    EXPECT_EQ(Shown(), "Pip, look!") << "a tap while typing shows the whole text";
    EXPECT_EQ(player->currentPage, 0);
    // The text is whole now, so this second tap turns the page. Pages count from 0.
    player->NextMessage();
    EXPECT_EQ(player->currentPage, 1);
    EXPECT_EQ(player->nameText->text, "Pip");
    EXPECT_FALSE(player->imageEmotionGirl->object().activeSelf()) << "no girl on this page";
    // Without this wait the next tap would complete the text of page 1 and not turn to page 2.
    FinishTyping();
    player->NextMessage();
    // The girl was switched off on the page before, so the player has to switch her on again as
    // well as change the sprite.
    EXPECT_TRUE(player->imageEmotionGirl->object().activeSelf());
    EXPECT_EQ(player->imageEmotionGirl->name, "girl_Touching");
    EXPECT_FALSE(player->imageEmotionKitten->object().activeSelf());
}

TEST_F(StoryTest, TheLastPageOfTheFirstStoryStartsLevelOne) {
    level().Levels = std::vector<table::LevelObject>(
        5, table::testing::Row({table::NameCard::Card5Red}, table::NameCard::Card4Red, {}));
    player->Show(0);
    // Three pages take three taps: the first two turn to pages 1 and 2, and the third ends the
    // story.
    for (int page = 0; page < 3; ++page) {
        FinishTyping();
        player->NextMessage();
    }
    EXPECT_FALSE(player->dialogue->activeSelf());
    EXPECT_FALSE(player->blockDeskPanel->activeSelf());
    EXPECT_FALSE(core::GameManager::is_story);
    EXPECT_TRUE(screen().activeSelf());
    EXPECT_EQ(level().CurrentLevel(), 1);
}

TEST_F(StoryTest, AStoryThatDoesNotExistEndsAtOnceButCountsAsSeen) {
    // The sample has stories 0 and 1, so 7 lies past the end. The dialogue closes again within the
    // call, yet 7 is stored.
    player->Show(7);
    EXPECT_FALSE(player->dialogue->activeSelf());
    EXPECT_FALSE(core::GameManager::is_story);
    EXPECT_EQ(store().story, 7);
    EXPECT_TRUE(player->storyJournalButton->activeSelf());
}

TEST_F(StoryTest, ALetterTakesItsTimeAndAnEmptyTextEndsAfterOneStep) {
    UITypeWriterEffect& typewriter = *player->MessageText;
    // The typewriter sits under the dialogue, which the fixture leaves hidden. It is shown
    // directly, so no story's own text gets in the way.
    player->dialogue->SetActive(true);
    // The last text has three letters but six bytes in UTF-8. Its three steps show that typing
    // advances by letters and never leaves half a character on show.
    const struct {
        std::string text;
        int stepsToWhole;
    } cases[] = {{"Mrrp?", 5}, {"", 0}, {"Мяу", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        typewriter.ShowText(c.text);
        // One step a letter: the whole text shows after n steps, and the typing ends one step later.
        for (int step = 0; step < c.stepsToWhole; ++step)
            RunFor(UITypeWriterEffect::LETTER_SECONDS);
        EXPECT_EQ(Shown(), c.text);
        // For the empty text this holds after no steps at all: the text is already whole, but the
        // typing still takes one step to end.
        EXPECT_TRUE(typewriter.isShowing);
        // The extra 0.01 s carries the clock past the edge of the step, so the check does not hang
        // on rounding.
        RunFor(UITypeWriterEffect::LETTER_SECONDS + 0.01);
        EXPECT_FALSE(typewriter.isShowing);
    }
}

TEST_F(StoryTest, DealingEveryFifthLevelOpensItsStoryOnceOverTheLevel) {
    level().Levels = std::vector<table::LevelObject>(
        10, table::testing::Row({table::NameCard::Card5Red}, table::NameCard::Card4Red, {}));
    // The first story counts as seen, so level 5 brings story 1, the next one.
    store().story = 0;
    DealAndSettle(level().Levels, 5);
    EXPECT_TRUE(player->dialogue->activeSelf());
    EXPECT_EQ(player->currentStory, 1);
    EXPECT_EQ(store().story, 1);
    player->ExitStory();
    // The screen is left for a frame, so the second deal enters the level afresh. The store holds
    // 1 by then, which keeps the same story from opening again.
    screen().SetActive(false);
    Frames(1);
    DealAndSettle(level().Levels, 5);
    EXPECT_FALSE(player->dialogue->activeSelf());
}

TEST(StoryFiles, FaultsNameTheFileThePlaceAndWhatWasExpected) {
    // The cases go from the outside in: text that is not JSON, a top object without the expected
    // list, an emotion out of range, and a number in place of a text. The deeper ones must give
    // the path with its indices.
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {"{", "stories.json: the whole file: expected valid JSON"},
        {R"({"list":[]})", "stories.json: the top"},
        {R"({"stories":[{"storyPageList":[{"EmotionKitten":9}]}]})", "stories[0].storyPageList[0].EmotionKitten"},
        {R"({"stories":[{"storyPageList":[{"pageTerm":3}]}]})",
         "stories[0].storyPageList[0].pageTerm: expected a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            ParseStories(c.json, "stories.json");
            // Reached if the parser accepts the text. Without it such a case would pass unnoticed,
            // since the check sits in the handler.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.expected));
        }
    }
}

TEST(StoryFiles, AFolderWithoutAListHasNoStories) {
    // A folder that is not there yields an empty book and does not throw, unlike a faulty file.
    EXPECT_TRUE(LoadStoryBook("/nonexistent/stories").stories.empty());
    const std::vector<Story> stories = ParseStories(SAMPLE_STORIES, "stories.json");
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(stories.size(), 2U);
    EXPECT_EQ(stories[1].storyPageList[1].EmotionKitten, EmotionsKittenType::Resolve);
    EXPECT_EQ(stories[0].storyPageList[2].EmotionGirl, EmotionsGirlType::Touching);
}

}  // namespace
}  // namespace meta::testing
