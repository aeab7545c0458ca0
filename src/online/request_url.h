#pragma once
/// A game-server request address, made by plain concatenation: the base address, "?method=" and the method's
/// name, then each field as "&", its name, "=" and its value, in the order they are added.
#include <string>
#include <string_view>

namespace online {

class RequestUrl {
  public:
    RequestUrl(std::string_view base, std::string_view method);

    /// A value that the protocol sends as it is (ids, item names, numbers as text). Ordinary values go in
    /// unchanged, commas included; a byte that could end the value or add a field is escaped as the form escaping
    /// does.
    RequestUrl& Field(std::string_view name, std::string_view value);
    /// A value sent form-escaped (names, photo addresses, the cipher text, the signature).
    RequestUrl& Escaped(std::string_view name, std::string_view value);
    RequestUrl& Number(std::string_view name, int value);

    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

/// The form escaping of each comma-separated part, the commas kept: a list of item names stays a list.
std::string QueryValue(std::string_view value);

/// A file name of a reply as the last part of a picture address: form-escaped, so that no "/" or "\" leads out of
/// the folder, and a name of dots alone escaped as well, as "." and ".." would name the folder or its parent.
std::string PictureFileName(std::string_view name);

}  // namespace online
