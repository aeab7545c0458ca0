#pragma once
/// The story dialogue over the screens, the story player that lives for the whole run, and the story journal's
/// window with the start menu's button that opens it.
#include "engine/object.h"
#include "engine/template.h"
#include "meta/stories/story_book.h"

namespace table {
class Level;
}
namespace meta {
class StoryController;
}

namespace scene {

inline constexpr const char* STORY_JOURNAL_WINDOW = "StoryJournalWindow";
inline constexpr const char* STORY_JOURNAL_BUTTON = "StoryJournalButton";

/// The player on its own root object, its dialogue under the interface root.
meta::StoryController& BuildStoryPlayer(engine::Scene& scene, engine::Object& uiRoot, table::Level& level,
                                        meta::StoryBook stories);
engine::Template StoryJournalTemplate();
/// The journal's button, opening the journal, under `parent` at `at`.
engine::Object& AddStoryJournalButton(engine::Object& parent, engine::Vec2 at, meta::StoryController& player);

}  // namespace scene
