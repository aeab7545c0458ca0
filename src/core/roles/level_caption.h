#pragma once
/// The level screen's caption as a change of language sees it: the screen rewrites its level caption in the new
/// language. It sits on the level screen's object "LevelWindow"; the screen lives with the card table.
#include "engine/component.h"

namespace core {

class LevelCaption : public engine::Component {
  public:
    virtual void LanguageRefresh() = 0;
};

}  // namespace core
