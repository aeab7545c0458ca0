#pragma once
/// Hands a change of language to the level screen on the same object, which rewrites its caption. The screen is
/// a component of its own kind, so the language settings reach it through this.
#include "core/roles/level_caption.h"

namespace table {

class LevelCaptionRefresh : public core::LevelCaption {
  public:
    void LanguageRefresh() override;
};

}  // namespace table
