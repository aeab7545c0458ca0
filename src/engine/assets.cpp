/*
 * Estimates text width: a Utf8Length of 4 at size 20 gives 40.
 */
#include "engine/assets.h"

#include "engine/utf8.h"

namespace engine {

float PlainAssets::TextWidth(Font, float size, std::string_view utf8) const {
    return static_cast<float>(Utf8Length(utf8)) * size * 0.5f;
}

}  // namespace engine
