#pragma once
/// The story player: it shows a story's pages one by one over whatever screen is on show (the map for the first
/// story, the freshly dealt level for the others), each with its speaker, its typed text and the two characters'
/// emotions, and records the story as seen as soon as it opens. One instance lives for the whole run.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/roles/stories.h"
#include "engine/localization/term_tables.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/stories/story.h"
#include "meta/stories/ui_type_writer_effect.h"

namespace table {
class Level;
}

namespace meta {

class StoryController : public core::Stories {
  public:
    static inline StoryController* Instance = nullptr;

    std::vector<Story> StoryList;
    /// The story terms' texts by the term store's language; a term found in none is looked up in the term store.
    std::map<std::string, engine::TermTable, std::less<>> storyTexts;
    int currentStory = 0;
    int currentPage = 0;
    engine::Ref<engine::Object> dialogue;
    engine::Ref<engine::Object> noteBook;
    engine::Ref<table::Level> level;
    engine::Ref<engine::Object> blockDeskPanel;
    engine::Ref<UITypeWriterEffect> MessageText;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Sprite> imageEmotionKitten, imageEmotionGirl;
    /// The term store's languages that have stories.
    std::array<std::string, 2> storyTranslatedLanguages{"Русский", "English"};

    void Show(int index) override;
    void ShowPage(int indexStory, int indexPage);
    /// A tap on the dialogue: completes the typing, or turns the page.
    void NextMessage();
    /// The dialogue's close button: the story ends as after its last page, and a tutorial level's steps follow.
    void ExitStory();
    void LaunchFirstLevel();
    /// A term's text in the current language, or the term itself.
    std::string Translate(const std::string& term) const;
    bool Showing() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void EndStory(int indexStory);
};

}  // namespace meta
