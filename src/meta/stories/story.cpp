/*
 * Maps emotions to their names and picture paths to sprite names, using fixed tables and prefixes.
 */
#include "meta/stories/story.h"

#include <array>

namespace meta {
namespace {

// Indexed by the enumeration's value, so the order must follow EmotionsKittenType. The girl needs
// her own table because the numbers differ: Joy is 3 here and 1 there.
constexpr std::array<std::string_view, EMOTION_COUNT> KITTEN_NAMES{"None",    "Sadness",   "Dreaminess", "Joy",
                                                                   "Resolve", "Surprised", "Discontent"};
constexpr std::array<std::string_view, EMOTION_COUNT> GIRL_NAMES{"None",       "Joy",    "Smile",   "Surprised",
                                                                 "Dreaminess", "Sorrow", "Touching"};
constexpr std::string_view NOTEBOOK_PREFIX = "notebook_";

// The range check covers values cast from plain integers, which an enumeration does not limit.
std::string_view Named(const std::array<std::string_view, EMOTION_COUNT>& names, int value) {
    return value >= 0 && value < EMOTION_COUNT ? names[static_cast<std::size_t>(value)] : std::string_view();
}

}  // namespace

std::string_view NameOf(EmotionsKittenType emotion) {
    return Named(KITTEN_NAMES, static_cast<int>(emotion));
}

std::string_view NameOf(EmotionsGirlType emotion) {
    return Named(GIRL_NAMES, static_cast<int>(emotion));
}

// Neither path is a prefix of the other, so the order of the tests does not matter. A path with
// neither prefix comes back unchanged.
std::string SpriteForPath(std::string_view path) {
    if (path.starts_with(NOTEBOOK_PATH))
        return std::string(NOTEBOOK_PREFIX) + std::string(path.substr(NOTEBOOK_PATH.size()));
    if (path.starts_with(EMOTIONS_PATH)) return std::string(path.substr(EMOTIONS_PATH.size()));
    return std::string(path);
}

}  // namespace meta
