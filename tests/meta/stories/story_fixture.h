/*
 * Sets up a story player on top of the level fixture and feeds it from two JSON strings, so tests
 * know the texts and faces of the pages in advance. StoryTest parses both strings, links the
 * dialogue's widgets to the player and activates the holder at the end. Tests then drive the
 * player with Show and NextMessage, read the typed text with Shown, and use FinishTyping to run
 * the clock past the end of a page.
 */
#pragma once
// The story player and the journal over the level screen, with two small stories of our own and their texts.
#include <string>

#include "engine/localization/localization_store.h"
#include "meta/level_meta_fixture.h"
#include "meta/stories/story_book.h"
#include "meta/stories/story_controller.h"

namespace meta::testing {

// S000 has three pages and S001 has two. An emotion of 0 leaves that figure off the page: the
// second page of S000 has no girl and its third no kitten. Tests here and in the journal rest on
// these numbers, so a change to them must be followed there.
inline constexpr const char* SAMPLE_STORIES = R"({"stories":[
  {"id":"S000","storyPageList":[
    {"id":"S000_1","group":"","nameTerm":"Story/Name_Mira","pageTerm":"Story/S000_1","EmotionKitten":3,"EmotionGirl":2},
    {"id":"S000_2","group":"","nameTerm":"Story/Name_Pip","pageTerm":"Story/S000_2","EmotionKitten":5,"EmotionGirl":0},
    {"id":"S000_3","group":"","nameTerm":"Story/Name_Mira","pageTerm":"Story/S000_3","EmotionKitten":0,"EmotionGirl":6}]},
  {"id":"S001","storyPageList":[
    {"id":"S001_1","group":"","nameTerm":"","pageTerm":"Story/S001_1","EmotionKitten":1,"EmotionGirl":5},
    {"id":"S001_2","group":"","nameTerm":"Story/Name_Pip","pageTerm":"Story/S001_2","EmotionKitten":4,"EmotionGirl":1}]}]})";

inline constexpr const char* SAMPLE_TEXTS = R"({"Story/Name_Mira":"Mira","Story/Name_Pip":"Pip",
  "Story/S000_1":"Pip, look!","Story/S000_2":"Mrrp?","Story/S000_3":"The fairies are under the cards.",
  "Story/S001_1":"The gulls took the ribbon.","Story/S001_2":"Then we climb the lighthouse."})";

class StoryTest : public LevelMetaTest {
  protected:
    StoryTest() {
        engine::LocalizationStore::Instance().AddLanguage("English", {});
        engine::LocalizationStore::Instance().AddLanguage("Русский", {});
        // Registered without story texts of its own, which lets tests switch to a language that
        // the stories do not cover.
        engine::LocalizationStore::Instance().AddLanguage("Deutsch", {});
        engine::LocalizationStore::Instance().SetCurrentLanguage("English");
        engine::Object& holder = scene().Create("StoryController");
        // Inactive while the fields are filled in, so the player does not start on a half-linked
        // dialogue.
        holder.SetActive(false);
        player = engine::RefTo(holder.Add<StoryController>());
        player->StoryList = ParseStories(SAMPLE_STORIES, "stories.json");
        player->storyTexts.emplace("English", ParseStoryTexts(SAMPLE_TEXTS, "English.json"));
        player->level = engine::RefTo(level());
        engine::Object& dialogue = holder.AddChild("Dialogue");
        dialogue.SetActive(false);
        player->dialogue = dialogue.ref();
        engine::Object& text = dialogue.AddChild("Text");
        auto& typewriter = text.Add<UITypeWriterEffect>();
        typewriter.textBox = engine::RefTo(text.Add<engine::Label>());
        player->MessageText = engine::RefTo(typewriter);
        player->nameText = engine::RefTo(dialogue.AddChild("Name").Add<engine::Label>());
        player->imageEmotionGirl = engine::RefTo(dialogue.AddChild("Girl").Add<engine::Sprite>());
        player->imageEmotionKitten = engine::RefTo(dialogue.AddChild("Kitten").Add<engine::Sprite>());
        engine::Object& block = holder.AddChild("BlockDesk");
        block.SetActive(false);
        player->blockDeskPanel = block.ref();
        engine::Object& journal = scene().Create("StoryJournalButton");
        // Starts hidden, so tests can tell whether opening a story revealed it.
        journal.SetActive(false);
        player->storyJournalButton = journal.ref();
        // Activated last, when the widgets, the level and the stories are all in place.
        holder.SetActive(true);
    }

    // While a page is typing this is the part typed so far, possibly nothing. That is why
    // FinishTyping adds 60 letters: from an empty text, 60 steps still outlast the longest sample
    // page, which has 32 characters.
    std::string Shown() const { return player->MessageText->textBox->text; }
    /// Types the page to its end and lets the typing finish.
    void FinishTyping() { RunFor(static_cast<double>(Shown().size() + 60) * UITypeWriterEffect::LETTER_SECONDS); }

    engine::Ref<StoryController> player;
};

}  // namespace meta::testing
