/*
 * Reads and writes the named values that are kept together as one text under a key of the
 * encrypted store. A read parses the whole text into a VarRecord; a write changes the record and
 * stores the whole text again. Numbers pass through strict parsing, and one that is absent or
 * unreadable gives way to its first-run value, so callers always get a number.
 */
#include <charconv>

#include <fmt/format.h>

#include "core/player/social_manager.h"
#include "engine/log.h"
#include "platform/key_value_store.h"

namespace core {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12" is read, while "12a", an empty text or a value out
    // of range gives nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// A number of a record, else its first-run value, reporting once why it was taken.
template <class Number>
Number ReadNumber(const SocialManager& store, const VarRecord& record, std::string_view key, std::string_view name) {
    const auto text = record.Find(name);
    if (text)
        if (auto value = ParseNumber<Number>(*text)) return *value;
    // If the first-run value is absent or unreadable too, the result is zero.
    const auto firstRun = store.FirstRunValue(key, name);
    const Number fallback = firstRun ? ParseNumber<Number>(*firstRun).value_or(Number{}) : Number{};
    engine::Log::Error("SM record {} {} {}; the first-run value {} is used", key, text ? "cannot read" : "lacks", name,
                       fallback);
    return fallback;
}

// True means the caller must drop the write; a bad name or a bad value is enough.
bool Refused(std::string_view name, std::string_view value) {
    if (VarRecord::IsWritable(name) && VarRecord::IsWritable(value)) return false;
    engine::Log::Error("SM SetValueToVar refused a value for {} that would damage the record", name);
    return true;
}

}  // namespace

VarRecord SocialManager::StringToDic(std::string_view text) {
    return VarRecord::Parse(text);
}

std::string SocialManager::DicToString(const VarRecord& record) {
    return record.Text();
}

VarRecord SocialManager::DicFromZPPKey(std::string_view key) const {
    return StringToDic(Secure().GetString(key));
}

std::optional<std::string> SocialManager::GetValueFromVar(std::string_view key, std::string_view name) const {
    return GetValueFromVar(DicFromZPPKey(key), name);
}

// Copies the text out, since the overload by key passes a temporary record that is gone when the
// caller uses the result.
std::optional<std::string> SocialManager::GetValueFromVar(const VarRecord& record, std::string_view name) {
    if (auto value = record.Find(name)) return std::string(*value);
    return std::nullopt;
}

// Rewrites the stored record at once. A copy of the same record read earlier does not see the
// change and would undo it if stored afterwards.
void SocialManager::SetValueToVar(std::string_view key, std::string_view name, std::string value) {
    if (Refused(name, value)) return;
    VarRecord record = DicFromZPPKey(key);
    record.Set(name, std::move(value));
    StoreRecord(key, record);
}

// Changes only the record in memory; the caller stores it with StoreRecord, so several changes
// cost one write.
void SocialManager::SetValueToVar(VarRecord& record, std::string_view name, std::string value) {
    if (Refused(name, value)) return;
    record.Set(name, std::move(value));
}

void SocialManager::StoreRecord(std::string_view key, const VarRecord& record) {
    Secure().SetString(key, DicToString(record));
}

int SocialManager::RecordInt(const VarRecord& record, std::string_view key, std::string_view name) const {
    return ReadNumber<int>(*this, record, key, name);
}

float SocialManager::RecordFloat(const VarRecord& record, std::string_view key, std::string_view name) const {
    return ReadNumber<float>(*this, record, key, name);
}

std::string SocialManager::IntText(int value) {
    return fmt::format("{}", value);
}

// Seven significant digits keep the text short: 0.8f becomes "0.8", not "0.800000012".
std::string SocialManager::FloatText(float value) {
    return fmt::format("{:.7g}", value);
}

}  // namespace core
