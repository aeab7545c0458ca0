/*
 * Reads the store anew at each enable; a missing store or negative story index hides the button.
 */
#include "meta/stories/story_journal_show.h"

#include "core/player/social_manager.h"

namespace meta {

void StoryJournalShow::OnEnable() {
    const core::SocialManager* store = core::SocialManager::Instance;
    if (engine::Object* shown = button.TryGet()) shown->SetActive(store && store->story >= 0);
}

}  // namespace meta
