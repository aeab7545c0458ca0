#pragma once
/// A story: the pages of one illustrated dialogue between the girl and the kitten, with the emotions that each
/// page shows. Stories are content, read by story_book.h.
#include <string>
#include <string_view>
#include <vector>

namespace meta {

enum class EmotionsKittenType {
    None = 0,
    Sadness = 1,
    Dreaminess = 2,
    Joy = 3,
    Resolve = 4,
    Surprised = 5,
    Discontent = 6
};
enum class EmotionsGirlType { None = 0, Joy = 1, Smile = 2, Surprised = 3, Dreaminess = 4, Sorrow = 5, Touching = 6 };

inline constexpr int EMOTION_COUNT = 7;

/// The member's name, as it appears in the emotion pictures' paths; "" for a value outside the enumeration.
std::string_view NameOf(EmotionsKittenType emotion);
std::string_view NameOf(EmotionsGirlType emotion);

struct StoryPage {
    std::string id;
    std::string group;
    std::string nameTerm;
    std::string pageTerm;
    EmotionsKittenType EmotionKitten = EmotionsKittenType::None;
    EmotionsGirlType EmotionGirl = EmotionsGirlType::None;
};

struct Story {
    std::string id;
    std::vector<StoryPage> storyPageList;
};

/// Resource paths of the emotion pictures, and the sprite that stands for each.
inline constexpr std::string_view EMOTIONS_PATH = "Stories/Emotions/";
inline constexpr std::string_view NOTEBOOK_PATH = "Stories/EmotionNotebook/";
/// "Stories/Emotions/girl_Smile" is the sprite girl_Smile, "Stories/EmotionNotebook/kitten_Joy" notebook_kitten_Joy.
std::string SpriteForPath(std::string_view path);

}  // namespace meta
