/*
 * Passes the language change on, or does nothing without a Level.
 */
#include "table/level_caption_refresh.h"

#include "table/level.h"

namespace table {

void LevelCaptionRefresh::LanguageRefresh() {
    if (Level* screen = object().Get<Level>()) screen->LanguageRefresh();
}

}  // namespace table
