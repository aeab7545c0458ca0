#include "online/request_url.h"

#include <fmt/format.h>

#include "platform/http.h"

namespace online {
namespace {

constexpr std::string_view ESCAPED_DOT = "%2e";

}  // namespace

RequestUrl::RequestUrl(std::string_view base, std::string_view method)
    : text_(fmt::format("{}?method={}", base, method)) {}

RequestUrl& RequestUrl::Field(std::string_view name, std::string_view value) {
    fmt::format_to(std::back_inserter(text_), "&{}={}", name, QueryValue(value));
    return *this;
}

RequestUrl& RequestUrl::Escaped(std::string_view name, std::string_view value) {
    fmt::format_to(std::back_inserter(text_), "&{}={}", name, platform::EscapeForm(value));
    return *this;
}

RequestUrl& RequestUrl::Number(std::string_view name, int value) {
    fmt::format_to(std::back_inserter(text_), "&{}={}", name, value);
    return *this;
}

std::string QueryValue(std::string_view value) {
    std::string text;
    for (;;) {
        const std::size_t comma = value.find(',');
        text += platform::EscapeForm(value.substr(0, comma));
        if (comma == std::string_view::npos) return text;
        text += ',';
        value.remove_prefix(comma + 1);
    }
}

std::string PictureFileName(std::string_view name) {
    if (!name.empty() && name.find_first_not_of('.') == std::string_view::npos) {
        std::string dots;
        for (std::size_t i = 0; i < name.size(); ++i)
            dots += ESCAPED_DOT;
        return dots;
    }
    return platform::EscapeForm(name);
}

}  // namespace online
