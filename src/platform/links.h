#pragma once
/// Opens web pages, the store page and the mail program outside the game.
#include <string_view>

namespace platform {

class Links {
  public:
    virtual ~Links() = default;

    /// Opens "https:", "mailto:" and "market:" addresses; any other address, or an empty one, opens nothing.
    /// True when the address was handed on.
    virtual bool Open(std::string_view url) = 0;
};

/// True for the address kinds that Open may hand on.
bool IsOpenableLink(std::string_view url);

}  // namespace platform
