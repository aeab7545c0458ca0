/*
 * Converts the day's record to JSON text and back, and looks up weekday tasks with their
 * translation keys. INT_FIELDS ties each counter's key to its member and drives both directions,
 * so a counter listed there is written and read alike, in the table's order.
 */
#include "meta/daily/dr_info.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace meta {
namespace {

using Json = nlohmann::json;

struct IntField {
    const char* key;
    int DRInfo::*field;
};
constexpr IntField INT_FIELDS[] = {{"counter", &DRInfo::counter},
                                   {"goldCards", &DRInfo::goldCards},
                                   {"sparePackCards", &DRInfo::sparePackCards},
                                   {"blueCard", &DRInfo::blueCard},
                                   {"passed3StarLevels", &DRInfo::passed3StarLevels},
                                   {"ledyBird", &DRInfo::ledyBird},
                                   {"successivelyPassedLevels", &DRInfo::successivelyPassedLevels},
                                   {"gotGoldBars", &DRInfo::gotGoldBars}};

}  // namespace

std::string ToJson(const DRInfo& info) {
    // Written by hand, so that the keys keep their order.
    std::string text = "{";
    for (const IntField& entry : INT_FIELDS)
        text += fmt::format("\"{}\":{},", entry.key, info.*entry.field);
    // The day name goes through the JSON library for its quotes and escapes; the doubled brace at
    // the end prints as one.
    text += fmt::format("\"isDRCompleat\":{},\"currentDay\":{}}}", info.isDRCompleat ? "true" : "false",
                        Json(info.currentDay).dump());
    return text;
}

DRInfo DRInfoFromJson(std::string_view text) {
    DRInfo info;
    // With exceptions off, a malformed or empty text comes back as a discarded value, which the
    // next line turns into a fresh record.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return info;
    // Filled apart from `info`, so a value of the wrong type, such as 7.0 for a counter, yields a
    // wholly fresh record and not a half-read one.
    DRInfo read;
    for (const IntField& entry : INT_FIELDS)
        if (const auto found = json.find(entry.key); found != json.end()) {
            if (!found->is_number_integer()) return info;
            read.*entry.field = found->get<int>();
        }
    if (const auto found = json.find("isDRCompleat"); found != json.end()) {
        if (!found->is_boolean()) return info;
        read.isDRCompleat = found->get<bool>();
    }
    if (const auto found = json.find("currentDay"); found != json.end()) {
        if (!found->is_string()) return info;
        read.currentDay = found->get<std::string>();
    }
    return read;
}

const DayTask& TaskOf(int day) {
    // The remainder of a negative number is negative in C++, hence the added week: -1 becomes 6,
    // Saturday, and 7 becomes 0, Sunday.
    return DAY_TASKS[static_cast<std::size_t>(((day % DAYS_IN_WEEK) + DAYS_IN_WEEK) % DAYS_IN_WEEK)];
}

std::string TitleTerm(int day) {
    return fmt::format("DailyTasks/{}Title", TaskOf(day).name);
}

std::string TaskTerm(int day) {
    return fmt::format("DailyTasks/{}Task", TaskOf(day).name);
}

}  // namespace meta
