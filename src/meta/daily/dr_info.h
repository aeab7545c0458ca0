#pragma once
/// The day's task record and its stored form: one JSON object under "DailyRewardSaving" in the plain store, with
/// the ten keys in a fixed order and no white space. A missing, empty or unreadable text reads as a fresh record.
#include <array>
#include <string>
#include <string_view>

namespace meta {

struct DRInfo {
    int counter = 0;
    int goldCards = 0;
    int sparePackCards = 0;
    int blueCard = 0;
    int passed3StarLevels = 0;
    int ledyBird = 0;
    int successivelyPassedLevels = 0;
    int gotGoldBars = 0;
    bool isDRCompleat = false;
    /// The English weekday name of the record's day; empty in a fresh record.
    std::string currentDay;

    friend bool operator==(const DRInfo&, const DRInfo&) = default;
};

std::string ToJson(const DRInfo& info);
/// Keys that are missing keep their fresh values and unknown keys are ignored; a text that is not a record gives a
/// fresh one.
DRInfo DRInfoFromJson(std::string_view text);

/// What a weekday's task counts and shows.
struct DayTask {
    const char* name;
    int DRInfo::*progress;
    int target;
    const char* logo;
    const char* logoMini;
    const char* logoBtn;
    float aspectRatioLogo;
    float aspectRatioLogoMini;
};

inline constexpr int DAYS_IN_WEEK = 7;
/// By weekday, Sunday = 0.
inline constexpr std::array<DayTask, DAYS_IN_WEEK> DAY_TASKS{{
    {"Sunday", &DRInfo::gotGoldBars, 10, "ingots_number", "mini_ingots_number", "ingots", 2.04f, 0.88f},
    {"Monday", &DRInfo::goldCards, 20, "gold_card", "mini_gold_card", "gold_card", 1.99f, 1.3f},
    {"Tuesday", &DRInfo::sparePackCards, 25, "gold_card", "mini_gold_card", "gold_card", 1.99f, 1.3f},
    {"Wednesday", &DRInfo::passed3StarLevels, 10, "star", "mini_star", "stars", 1.7f, 1.7f},
    {"Thursday", &DRInfo::blueCard, 1, "blue_card-2", "mini_blue_card-2", "blue_card", 0.7f, 0.8f},
    {"Friday", &DRInfo::ledyBird, 20, "beetles", "one_beetle", "bug_blue", 2.16f, 0.97f},
    {"Saturday", &DRInfo::successivelyPassedLevels, 10, "lvl", "mini_lvl", "star_lvl", 1.04f, 1.03f},
}};

/// The task of a weekday; out-of-range days wrap into the week.
const DayTask& TaskOf(int day);
/// "DailyTasks/MondayTitle", "DailyTasks/MondayTask".
std::string TitleTerm(int day);
std::string TaskTerm(int day);

}  // namespace meta
