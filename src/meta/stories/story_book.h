#pragma once
/// The stories as content: the list of stories (index = story number) from stories.json, and the texts of their
/// terms from one file a language beside it. Everything is read and checked before anything is returned, and an
/// error names the file, the place and what was expected.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/term_tables.h"
#include "meta/stories/story.h"

namespace meta {

struct StoryBook {
    std::vector<Story> stories;
    /// The story terms' texts by the term store's name of each language ("English", "Русский").
    std::map<std::string, engine::TermTable, std::less<>> texts;
};

/// The story files' languages: the file's stem and the term store's name.
struct StoryLanguage {
    const char* file;
    const char* store;
};
inline constexpr StoryLanguage STORY_LANGUAGES[] = {{"English", "English"}, {"Russian", "Русский"}};
inline constexpr std::string_view STORY_LIST_FILE = "stories.json";

/// Reads a folder of story files; a folder without a list gives no stories, a language without its file no texts.
StoryBook LoadStoryBook(const std::filesystem::path& folder);
/// The list of stories of one stories.json text; `file` names it in errors.
std::vector<Story> ParseStories(std::string_view json, std::string_view file);
/// A flat map of term to text; `file` names it in errors.
engine::TermTable ParseStoryTexts(std::string_view json, std::string_view file);

}  // namespace meta
