/*
 * Reads the story list and its translations from JSON into plain structures. LoadStoryBook finds
 * the files and passes their contents to ParseStories and ParseStoryTexts, which build on the
 * small checked readers above them. Those readers treat an absent field as a default but a field
 * of the wrong type as an error. An error leaves as an exception through every level, so no
 * half-filled book is returned.
 */
#include "meta/stories/story_book.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace meta {
namespace {

using Json = nlohmann::json;

// Being marked noreturn, it lets callers use a value straight after their check without an else
// branch.
[[noreturn]] void Fail(std::string_view file, std::string_view place, std::string_view expected) {
    throw std::runtime_error(fmt::format("{}: {}: {}", file, place, expected));
}

Json Parse(std::string_view text, std::string_view file) {
    // The last argument turns off the library's own exceptions; bad input yields a discarded value
    // instead, which is reported below in the same form as other errors. An empty file ends up
    // there too.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) Fail(file, "the whole file", "expected valid JSON");
    return json;
}

// An absent key gives an empty text, whereas a key holding null or a number is an error.
std::string Text(const Json& object, const char* key, std::string_view file, const std::string& place) {
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (!found->is_string()) Fail(file, place + "." + key, "expected a text");
    return found->get<std::string>();
}

// An absent key gives 0, which is None in both enumerations. Both run from 0 to 6, so one check
// serves the two casts in ReadPage.
int Emotion(const Json& object, const char* key, std::string_view file, const std::string& place) {
    const auto found = object.find(key);
    if (found == object.end()) return 0;
    if (!found->is_number_integer() || found->get<int>() < 0 || found->get<int>() >= EMOTION_COUNT)
        Fail(file, place + "." + key, fmt::format("expected a whole number from 0 to {}", EMOTION_COUNT - 1));
    return found->get<int>();
}

StoryPage ReadPage(const Json& json, std::string_view file, const std::string& place) {
    if (!json.is_object()) Fail(file, place, "expected an object");
    StoryPage page;
    page.id = Text(json, "id", file, place);
    page.group = Text(json, "group", file, place);
    page.nameTerm = Text(json, "nameTerm", file, place);
    page.pageTerm = Text(json, "pageTerm", file, place);
    page.EmotionKitten = static_cast<EmotionsKittenType>(Emotion(json, "EmotionKitten", file, place));
    page.EmotionGirl = static_cast<EmotionsGirlType>(Emotion(json, "EmotionGirl", file, place));
    return page;
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are, without line-end conversion.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::vector<Story> ParseStories(std::string_view text, std::string_view file) {
    const Json json = Parse(text, file);
    // A top level that is not an object is mapped to end(), so the next line reports it together
    // with a missing or mistyped list.
    const auto list = json.is_object() ? json.find("stories") : json.end();
    if (list == json.end() || !list->is_array()) Fail(file, "the top", "expected an object with a list \"stories\"");
    std::vector<Story> stories;
    for (std::size_t s = 0; s < list->size(); ++s) {
        const Json& entry = (*list)[s];
        // Places grow as the reader descends, so a bad field is reported as, for example,
        // stories[2].storyPageList[0].pageTerm.
        const std::string place = fmt::format("stories[{}]", s);
        if (!entry.is_object()) Fail(file, place, "expected an object");
        Story story;
        story.id = Text(entry, "id", file, place);
        // A story without this key is still added, with no pages; skipping it would shift the
        // numbers of the stories after it.
        if (const auto pages = entry.find("storyPageList"); pages != entry.end()) {
            if (!pages->is_array()) Fail(file, place + ".storyPageList", "expected a list");
            for (std::size_t p = 0; p < pages->size(); ++p)
                story.storyPageList.push_back(
                    ReadPage((*pages)[p], file, fmt::format("{}.storyPageList[{}]", place, p)));
        }
        stories.push_back(std::move(story));
    }
    return stories;
}

engine::TermTable ParseStoryTexts(std::string_view text, std::string_view file) {
    const Json json = Parse(text, file);
    if (!json.is_object()) Fail(file, "the top", "expected an object of term and text");
    engine::TermTable terms;
    for (const auto& [term, value] : json.items()) {
        if (!value.is_string()) Fail(file, term, "expected a text");
        terms.emplace(term, value.get<std::string>());
    }
    return terms;
}

StoryBook LoadStoryBook(const std::filesystem::path& folder) {
    StoryBook book;
    const std::filesystem::path list = folder / STORY_LIST_FILE;
    // Without the list the language files are not even looked at, so the texts stay empty too.
    if (!std::filesystem::is_regular_file(list)) return book;
    book.stories = ParseStories(ReadFile(list), list.string());
    for (const StoryLanguage& language : STORY_LANGUAGES) {
        // The file stem and the key differ: Russian.json is stored under "Русский", the name by
        // which texts are later looked up.
        const std::filesystem::path file = folder / (std::string(language.file) + ".json");
        if (std::filesystem::is_regular_file(file))
            book.texts.emplace(language.store, ParseStoryTexts(ReadFile(file), file.string()));
    }
    return book;
}

}  // namespace meta
