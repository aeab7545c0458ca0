#pragma once
/// A reply as the game reads it: "name=value" pairs joined by "&". The game takes every value exactly as sent, without
/// unescaping, and drops a whole reply for one piece without a value, so nothing in a value may look like the frame.
#include <cstdint>
#include <string>
#include <string_view>

namespace server {

class Reply {
  public:
    /// Adds a text made safe by SafeText, with `whenEmpty` standing in for an empty one.
    Reply& Add(std::string_view name, std::string_view value, std::string_view whenEmpty = "0");
    Reply& AddInt(std::string_view name, std::int64_t value);
    /// A number with "." as its decimal point, in as few digits as read back the same.
    Reply& AddDecimal(std::string_view name, double value);
    Reply& AddDecimal(std::string_view name, float value);

    const std::string& Text() const { return text_; }

  private:
    void Append(std::string_view name, std::string_view value);

    std::string text_;
};

/// A text that cannot break a reply: "&" and "=" become their full-width forms, which read the same on screen, control
/// characters become spaces, bytes that are not UTF-8 become "?", and an empty text becomes `whenEmpty`.
std::string SafeText(std::string_view text, std::string_view whenEmpty);

}  // namespace server
