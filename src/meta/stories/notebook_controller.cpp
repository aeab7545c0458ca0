/*
 * Fills the journal window with one opened story at a time. Enabling the window, or moving with
 * NextStory and PrevStory, leads to Show, which brings currentStory into range and rebuilds all
 * page copies from the StoryController's list. LastStory sets the upper limit, and the desk block
 * is on while the window is enabled.
 */
#include "meta/stories/notebook_controller.h"

#include <algorithm>
#include <string>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "engine/static_reset.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/stories/story_controller.h"

namespace meta {
namespace {

const engine::StaticReset resetStory([] { NotebookController::currentStory = 0; });

const std::vector<Story>& Stories() {
    // Gives the returned reference something lasting to point to when there is no controller.
    static const std::vector<Story> none;
    return StoryController::Instance ? StoryController::Instance->StoryList : none;
}

void ShowDeskBlock(bool shown) {
    if (core::GameManager* manager = core::GameManager::Instance())
        if (engine::Object* panel = manager->blockDeskPanel.TryGet()) panel->SetActive(shown);
}

}  // namespace

// Returns -1 when nothing can be shown, be it for want of a social manager or of stories. With
// story 4 opened and three stories loaded the result is min(4, 2) = 2.
int NotebookController::LastStory() {
    const int opened = core::SocialManager::Instance ? core::SocialManager::Instance->story : -1;
    // The server may know of more stories than this build has.
    return std::min(opened, static_cast<int>(Stories().size()) - 1);
}

void NotebookController::OnEnable() {
    Show();
    ShowDeskBlock(true);
}

void NotebookController::OnDisable() {
    ShowDeskBlock(false);
}

void NotebookController::Show() {
    // std::clamp needs an upper bound no lower than the lower one, so a LastStory of -1 is raised
    // to 0.
    currentStory = std::clamp(currentStory, 0, std::max(LastStory(), 0));
    engine::Object* holder = content.TryGet();
    if (holder)
        for (const auto& child : holder->children()) {
            // Gone from view at once, though the copy itself goes at the end of the frame.
            child->SetActive(false);
            child->Destroy();
        }
    const std::vector<Story>& stories = Stories();
    const StoryController* player = StoryController::Instance;
    std::string title;
    // With no story open, currentStory is 0 and LastStory is -1, so this test also keeps the index
    // below within the list.
    if (currentStory <= LastStory() && player) {
        const Story& story = stories[static_cast<std::size_t>(currentStory)];
        float y = 0;
        for (const StoryPage& page : story.storyPageList) {
            // The first page with a name term titles the whole story. This comes before the check
            // of holder and template, so the title appears even if no pages can be laid out.
            if (title.empty()) title = page.nameTerm;
            if (!holder || !pageTemplate) continue;
            engine::Object& copy = scene().Instantiate(pageTemplate, holder);
            copy.SetLocalPosition({0, y, 0});
            y -= pagePitch;
            if (engine::Object* text = copy.FindChild("TextPage"))
                if (auto* label = text->Get<engine::Label>()) label->text = player->Translate(page.pageTerm);
            if (engine::Object* image = copy.FindChild("ImageEmotion")) {
                const bool shown = page.EmotionKitten != EmotionsKittenType::None;
                image->SetActive(shown);
                if (auto* sprite = image->Get<engine::Sprite>(); sprite && shown)
                    sprite->name =
                        SpriteForPath(std::string(NOTEBOOK_PATH) + "kitten_" + std::string(NameOf(page.EmotionKitten)));
            }
            // Activated last, once its place, text and picture are set.
            copy.SetActive(true);
        }
    }
    if (engine::Label* name = nameGroupText.TryGet())
        name->text = player && !title.empty() ? player->Translate(title) : "";
    // The first of three stories reads "1/3"; with none open it reads "0/0".
    if (engine::Label* counter = counterStory.TryGet())
        counter->text = std::to_string(LastStory() >= 0 ? currentStory + 1 : 0) + "/" + std::to_string(LastStory() + 1);
}

void NotebookController::NextStory() {
    currentStory = std::clamp(currentStory + 1, 0, std::max(LastStory(), 0));
    Show();
}

void NotebookController::PrevStory() {
    currentStory = std::max(currentStory - 1, 0);
    Show();
}

}  // namespace meta
