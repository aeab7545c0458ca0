/*
 * Plays a story page by page in the dialogue panel. Show starts a story, NextMessage advances it,
 * and ShowPage either fills the panel or, when the page does not exist, passes to EndStory.
 * EndStory undoes what Show switched on, and after the opening story it launches the first level.
 * The single Instance also serves the journal, which reads StoryList and calls Translate.
 */
#include "meta/stories/story_controller.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/roles/tutorial.h"
#include "engine/localization/localization_store.h"
#include "engine/scene.h"
#include "engine/static_reset.h"
#include "table/level.h"

namespace meta {
namespace {

constexpr int OPENING_STORY = 0;
constexpr int FIRST_LEVEL = 1;
/// A closed story hands a tutorial level back to its tutorial after this many seconds.
constexpr float TUTORIAL_DELAY = 1;
constexpr std::string_view FALLBACK_LANGUAGE = "English";

const engine::StaticReset resetInstance([] { StoryController::Instance = nullptr; });

void Switch(const engine::Ref<engine::Object>& object, bool on) {
    if (engine::Object* target = object.TryGet()) target->SetActive(on);
}

// Works for both emotion enumerations, since each has None and its own NameOf. Smile with the
// prefix "girl_" becomes "Stories/Emotions/girl_Smile" and then the sprite girl_Smile; None hides
// the picture and leaves its sprite name alone.
template <class Emotion>
void ShowEmotion(const engine::Ref<engine::Sprite>& image, Emotion emotion, std::string_view prefix) {
    engine::Sprite* sprite = image.TryGet();
    if (!sprite) return;
    const bool shown = emotion != Emotion::None;
    sprite->object().SetActive(shown);
    if (shown)
        sprite->name = SpriteForPath(std::string(EMOTIONS_PATH) + std::string(prefix) + std::string(NameOf(emotion)));
}

}  // namespace

// The first controller stays; a later one destroys its own object and leaves Instance untouched.
void StoryController::Awake() {
    if (Instance && Instance != this) {
        object().Destroy();
        return;
    }
    Instance = this;
}

void StoryController::OnDestroy() {
    // A destroyed duplicate also gets here and must not clear the surviving controller.
    if (Instance == this) Instance = nullptr;
}

void StoryController::Show(int index) {
    const std::string& language = engine::LocalizationStore::Instance().CurrentLanguage();
    if (std::ranges::find(storyTranslatedLanguages, language) == storyTranslatedLanguages.end()) {
        // In a language without stories nothing is shown or saved, but the first level must still
        // start, as no EndStory will launch it.
        if (index == OPENING_STORY) LaunchFirstLevel();
        return;
    }
    currentStory = index;
    currentPage = 0;
    Switch(blockDeskPanel, true);
    // Must be set before ShowPage: a story without pages ends inside that call, and setting the
    // flag afterwards would leave it on with no story showing.
    core::GameManager::is_story = true;
    ShowPage(index, 0);
    if (core::SocialManager* store = core::SocialManager::Instance) store->SaveStory(index);
    Switch(storyJournalButton, true);
}

void StoryController::ShowPage(int indexStory, int indexPage) {
    const bool exists =
        indexStory >= 0 && indexStory < static_cast<int>(StoryList.size()) && indexPage >= 0 &&
        indexPage < static_cast<int>(StoryList[static_cast<std::size_t>(indexStory)].storyPageList.size());
    // This is also the normal end of a story: after the last of three pages, indexes 0 to 2,
    // NextMessage asks for page 3 and arrives here.
    if (!exists) {
        EndStory(indexStory);
        return;
    }
    const StoryPage& page =
        StoryList[static_cast<std::size_t>(indexStory)].storyPageList[static_cast<std::size_t>(indexPage)];
    Switch(dialogue, true);
    if (UITypeWriterEffect* typewriter = MessageText.TryGet()) typewriter->ShowText(Translate(page.pageTerm));
    if (engine::Label* name = nameText.TryGet()) name->text = Translate(page.nameTerm);
    ShowEmotion(imageEmotionGirl, page.EmotionGirl, "girl_");
    ShowEmotion(imageEmotionKitten, page.EmotionKitten, "kitten_");
}

void StoryController::NextMessage() {
    UITypeWriterEffect* typewriter = MessageText.TryGet();
    // While the text is still being typed, a tap only completes it; the next tap turns the page.
    if (typewriter && typewriter->isShowing) {
        typewriter->SkipAnimateText();
        return;
    }
    ++currentPage;
    ShowPage(currentStory, currentPage);
}

void StoryController::ExitStory() {
    // Without this check, a call after the opening story had closed would launch the first level
    // again.
    if (!Showing()) return;
    EndStory(currentStory);
    // Read after EndStory, which may just have set the level and activated the screen; the
    // tutorial test has to see that new state.
    const table::Level* screen = level.TryGet();
    if (!screen || !screen->object().activeInHierarchy() ||
        !core::SocialManager::IsLevelTutorial(screen->CurrentLevel()))
        return;
    if (auto* tutorial = scene().FindOfType<core::Tutorial>()) tutorial->DelayOpenTutorial(TUTORIAL_DELAY);
}

void StoryController::EndStory(int indexStory) {
    Switch(dialogue, false);
    Switch(blockDeskPanel, false);
    core::GameManager::is_story = false;
    if (indexStory == OPENING_STORY) LaunchFirstLevel();
}

void StoryController::LaunchFirstLevel() {
    table::Level* screen = level.TryGet();
    if (!screen) return;
    // The level is set before the screen is activated, so the screen comes up with its level
    // already chosen.
    screen->SetCurrentLevel(FIRST_LEVEL);
    screen->object().SetActive(true);
}

// Looks in the story texts of the current language, then in the English ones, and last in the
// general store. The fallback works term by term, so a single missing translation shows in English
// while the rest stays in the current language.
std::string StoryController::Translate(const std::string& term) const {
    engine::LocalizationStore& store = engine::LocalizationStore::Instance();
    // The journal is open in every language; where the stories have no text of their own, the English one shows.
    for (const std::string& language : {store.CurrentLanguage(), std::string(FALLBACK_LANGUAGE)})
        if (const auto texts = storyTexts.find(language); texts != storyTexts.end())
            if (const auto found = texts->second.find(term); found != texts->second.end()) return found->second;
    return store.GetTermTranslation(term);
}

bool StoryController::Showing() const {
    const engine::Object* panel = dialogue.TryGet();
    return panel && panel->activeSelf();
}

}  // namespace meta
