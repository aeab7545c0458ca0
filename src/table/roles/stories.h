#pragma once
/// The story player as the deal opens a story before every fifth level. It lives with the meta-game.
#include "engine/component.h"

namespace table {

class Stories : public engine::Component {
  public:
    /// Shows story `index` from its first page and saves it as shown, in the story languages; otherwise index 0
    /// starts level 1 and any other does nothing.
    virtual void Show(int index) = 0;
};

}  // namespace table
