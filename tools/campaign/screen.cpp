/*
 * Flattens a scene answer into a list of shown objects and looks names up by walking it from the
 * front, so the answer's own order decides between objects that share a name.
 */
#include "tools/campaign/screen.h"

#include <algorithm>

namespace campaign {

Screen::Screen(const nlohmann::json& answer) {
    // An answer without `objects` gives an empty screen, and an object without `tappable` counts
    // as out of reach.
    for (const auto& object : answer.value("objects", nlohmann::json::array()))
        objects_.push_back({object.value("path", ""), object.value("name", ""), object.value("text", ""),
                            object.value("tappable", false)});
}

bool Screen::Has(std::string_view name) const {
    return std::ranges::any_of(objects_, [name](const ShownObject& object) { return object.name == name; });
}

std::optional<std::string> Screen::Tappable(std::string_view name, std::string_view under) const {
    for (const ShownObject& object : objects_) {
        if (!object.tappable || object.name != name) continue;
        // `under` may match at any point in the path, so a whole window name or just a piece of
        // one will do.
        if (!under.empty() && object.path.find(under) == std::string::npos) continue;
        return object.path;
    }
    return std::nullopt;
}

std::optional<std::string> Screen::PathOf(std::string_view name) const {
    for (const ShownObject& object : objects_)
        if (object.name == name) return object.path;
    return std::nullopt;
}

std::string Screen::Describe() const {
    std::string text;
    for (const ShownObject& object : objects_) {
        if (!object.tappable) continue;
        if (!text.empty()) text += "; ";
        text += object.path;
    }
    return text;
}

}  // namespace campaign
