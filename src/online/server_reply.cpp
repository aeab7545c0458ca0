#include "online/server_reply.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace online {
namespace {

/// Calls `piece` for every non-empty piece of `text` between separators.
template <class Piece>
void ForEachPiece(std::string_view text, char separator, Piece piece) {
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty()) piece(part);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

/// A leading "+" is allowed as well as "-"; from_chars takes only the latter.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class Number>
std::optional<Number> ReadWhole(std::string_view text, std::chars_format format) {
    text = WithoutPlus(text);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, format);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ServerReply> ServerReply::Parse(std::string_view body) {
    ServerReply reply;
    bool readable = true;
    ForEachPiece(body, '&', [&](std::string_view piece) {
        std::string_view parts[2];
        int count = 0;
        ForEachPiece(piece, '=', [&](std::string_view part) {
            if (count < 2) parts[count] = part;
            ++count;
        });
        if (count < 2 || !reply.values_.emplace(parts[0], parts[1]).second) readable = false;
    });
    if (!readable) return std::nullopt;
    return reply;
}

std::optional<std::string_view> ServerReply::Find(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

const std::string& ServerReply::Text(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) throw ReplyError(fmt::format("the reply lacks \"{}\"", name));
    return found->second;
}

int ServerReply::Integer(std::string_view name) const {
    if (auto value = ReadInteger(Text(name))) return *value;
    throw ReplyError(fmt::format("\"{}\" of the reply is not an integer", name));
}

int ServerReply::IntegerOr(std::string_view name, int absent) const {
    return Has(name) ? Integer(name) : absent;
}

float ServerReply::Decimal(std::string_view name) const {
    if (auto value = ReadFloat(Text(name))) return *value;
    throw ReplyError(fmt::format("\"{}\" of the reply is not a number", name));
}

std::optional<int> ServerReply::ReadInteger(std::string_view text) {
    text = WithoutPlus(text);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<float> ServerReply::ReadFloat(std::string_view text) {
    return ReadWhole<float>(text, std::chars_format::fixed);
}

std::optional<double> ServerReply::ReadDouble(std::string_view text) {
    return ReadWhole<double>(text, std::chars_format::fixed);
}

}  // namespace online
