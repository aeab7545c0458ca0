#include "online/payload.h"

#include <fmt/format.h>

namespace online {
namespace {

/// Control characters, which JSON allows only escaped.
constexpr unsigned char FIRST_PLAIN = 0x20;

void AppendJsonString(std::string& text, std::string_view value) {
    text += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (static_cast<unsigned char>(c) < FIRST_PLAIN) {
            fmt::format_to(std::back_inserter(text), "\\u{:04x}", static_cast<unsigned char>(c));
        } else {
            text += c;
        }
    }
    text += '"';
}

}  // namespace

std::string PayloadText(std::initializer_list<PayloadMember> members) {
    std::string text = "{";
    bool first = true;
    for (const auto& [name, value] : members) {
        if (!first) text += ',';
        first = false;
        AppendJsonString(text, name);
        text += ':';
        AppendJsonString(text, value);
    }
    return text + "}";
}

}  // namespace online
