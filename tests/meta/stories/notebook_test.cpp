// The story journal: one story at a time, its pages with the kitten's faces, a title from the first named page,
// a counter of the stories opened, and browsing that stays within what was opened and what exists.
#include "meta/stories/notebook_controller.h"

#include <gmock/gmock.h>

#include "engine/widgets/drawing/sprite.h"
#include "meta/stories/story_fixture.h"

namespace meta::testing {
namespace {

// Adds a hidden journal window to the story fixture. The journal gets its widgets and a page
// template here but no link to the stories, which live in the player that StoryTest sets up.
class Journal : public StoryTest {
  protected:
    Journal() {
        engine::Object& window = scene().Create("StoryJournalWindow");
        window.SetActive(false);
        journal = engine::RefTo(window.Add<NotebookController>());
        journal->content = window.AddChild("Content").ref();
        journal->counterStory = engine::RefTo(window.AddChild("Counter").Add<engine::Label>());
        journal->nameGroupText = engine::RefTo(window.AddChild("Title").Add<engine::Label>());
        journal->pageTemplate = {"Page", [](engine::Object& page) {
                                     page.AddChild("TextPage").Add<engine::Label>();
                                     page.AddChild("ImageEmotion").Add<engine::Sprite>();
                                 }};
    }
    void Open(int opened) {
        // This is the index of the last story opened, not a count: 0 opens one story and 1 opens
        // two.
        store().story = opened;
        journal->object().SetActive(true);
        Frames(1);
    }
    std::vector<std::string> Pages() const {
        std::vector<std::string> texts;
        // Children that are switched off are skipped, so the list holds the pages on show, in
        // child order. A hidden face reads as "-".
        for (const auto& page : journal->content->children())
            if (page->activeSelf()) {
                const engine::Object* image = page->FindChild("ImageEmotion");
                texts.push_back(page->FindChild("TextPage")->Get<engine::Label>()->text + " | " +
                                (image->activeSelf() ? image->Get<engine::Sprite>()->name : "-"));
            }
        return texts;
    }

    engine::Ref<NotebookController> journal;
};

TEST_F(Journal, ShowsTheStoryPageByPageWithTheKittensFaces) {
    Open(1);
    // The faces follow the sample's EmotionKitten values: 3 is Joy, 5 is Surprised, and 0 on the
    // third page hides the image.
    EXPECT_THAT(Pages(), ::testing::ElementsAre("Pip, look! | notebook_kitten_Joy", "Mrrp? | notebook_kitten_Surprised",
                                                "The fairies are under the cards. | -"));
    EXPECT_EQ(journal->nameGroupText->text, "Mira");
    EXPECT_EQ(journal->counterStory->text, "1/2");
    journal->NextStory();
    Frames(1);
    EXPECT_EQ(journal->counterStory->text, "2/2");
    EXPECT_EQ(journal->nameGroupText->text, "Pip") << "the first page has no speaker";
    EXPECT_EQ(Pages().size(), 2U);
}

TEST_F(Journal, ALanguageWithoutStoryTextsShowsTheEnglishOnes) {
    engine::LocalizationStore::Instance().SetCurrentLanguage("Deutsch");
    // The fixture registers Deutsch but loads story texts for English alone, so the English title
    // and pages must appear.
    Open(0);
    EXPECT_EQ(journal->nameGroupText->text, "Mira");
    EXPECT_THAT(Pages().front(), ::testing::StartsWith("Pip, look!"));
}

TEST_F(Journal, BrowsingStaysWithinTheStoriesOpenedAndTheStoriesThatExist) {
    // With 0 opened, the one step forward has nowhere to go and the counter stays 1/1. With 1
    // opened, the first of three steps reaches 2/2 and the rest do nothing. With 9 opened, the two
    // existing stories are the limit.
    const struct {
        int opened;
        int nexts;
        const char* counter;
    } cases[] = {{0, 1, "1/1"}, {1, 3, "2/2"}, {9, 5, "2/2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        // The member is static and outlives the journal object, so a story reached in an earlier
        // test or case could otherwise carry over.
        NotebookController::currentStory = 0;
        Open(c.opened);
        for (int i = 0; i < c.nexts; ++i)
            journal->NextStory();
        EXPECT_EQ(journal->counterStory->text, c.counter);
        journal->PrevStory();
        // The journal is at index 1 at most, so this second step back would pass the first story
        // if nothing held it at 0.
        journal->PrevStory();
        EXPECT_EQ(NotebookController::currentStory, 0);
        // Hidden again so that the next case's Open really shows the window anew.
        journal->object().SetActive(false);
        Frames(1);
    }
}

}  // namespace
}  // namespace meta::testing
