/*
 * Lays an overrides table over a shipped one and then hands out its values by path, checking type
 * and range as they are read. Overlay runs first and collects the paths it replaced; the reader
 * takes that set and uses it to decide which file an error should name. The first failure throws,
 * so a caller never gets a value that broke its check.
 */
#include "server/config/config_reader.h"

#include "server/config/server_config.h"

#include <fmt/format.h>

#include <algorithm>

namespace server {
namespace {

constexpr std::int64_t SECONDS_PER_MINUTE = 60;
constexpr std::int64_t SECONDS_PER_HOUR = 3600;
constexpr std::int64_t SECONDS_PER_DAY = 86400;

/// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    constexpr std::int64_t DAYS_PER_ERA = 146097;
    constexpr std::int64_t YEARS_PER_ERA = 400;
    constexpr std::int64_t EPOCH_SHIFT = 719468;  // days from 0000-03-01 to 1970-01-01
    constexpr unsigned MARCH = 3;
    constexpr unsigned MONTHS_FROM_MARCH_OFFSET = 9;
    constexpr unsigned DAYS_PER_FIVE_MONTHS = 153;
    constexpr unsigned FIVE_MONTHS = 5;
    constexpr unsigned DAYS_PER_YEAR = 365;
    constexpr unsigned LEAP_EVERY = 4;
    constexpr unsigned CENTURY = 100;
    // Years are counted from March, so that a leap day falls at the end of its year; January and
    // February belong to the year before.
    year -= month < MARCH ? 1 : 0;
    // Division truncates towards zero, so a negative year is shifted first: -1 gives (-1 - 399) /
    // 400 = -1, which keeps yearOfEra within 0 to 399.
    const std::int64_t era = (year >= 0 ? year : year - (YEARS_PER_ERA - 1)) / YEARS_PER_ERA;
    const auto yearOfEra = static_cast<unsigned>(year - era * YEARS_PER_ERA);
    const unsigned monthFromMarch = month >= MARCH ? month - MARCH : month + MONTHS_FROM_MARCH_OFFSET;
    // The fraction gives the days before a month counted from March: April is 1, (153 + 2) / 5 =
    // 31, and June is 3, 461 / 5 = 92.
    const unsigned dayOfYear = (DAYS_PER_FIVE_MONTHS * monthFromMarch + 2) / FIVE_MONTHS + day - 1;
    const unsigned dayOfEra = yearOfEra * DAYS_PER_YEAR + yearOfEra / LEAP_EVERY - yearOfEra / CENTURY + dayOfYear;
    // 1970-01-01 falls in year 369 of era 4, on day 306 of that year: 4 * 146097 + 135080 - 719468
    // = 0.
    return era * DAYS_PER_ERA + static_cast<std::int64_t>(dayOfEra) - EPOCH_SHIFT;
}

const char* TypeName(toml::node_type type) {
    switch (type) {
        case toml::node_type::table:
            return "a table";
        case toml::node_type::array:
            return "a list";
        case toml::node_type::string:
            return "a text";
        case toml::node_type::integer:
            return "a whole number";
        case toml::node_type::floating_point:
            return "a number";
        case toml::node_type::boolean:
            return "true or false";
        case toml::node_type::date_time:
            return "a date and time";
        default:
            return "a value";
    }
}

}  // namespace

// Keeps a reference to the table, not a copy: the table must outlive the reader and whatever Array
// or Table returned.
ConfigReader::ConfigReader(const toml::table& root, std::string shippedFile, std::string overridesFile,
                           std::set<std::string> overridden)
    : root_(root),
      shippedFile_(std::move(shippedFile)),
      overridesFile_(std::move(overridesFile)),
      overridden_(std::move(overridden)) {}

const std::string& ConfigReader::FileOf(std::string_view path) const {
    // An overridden list covers its entries: the key "lots" matches "lots[2].gold" but not
    // "lotsize". An equal path is caught first, so path[key.size()] stays within the text.
    const bool fromOverrides = std::any_of(overridden_.begin(), overridden_.end(), [path](const std::string& key) {
        return path == key || (path.starts_with(key) && (path[key.size()] == '.' || path[key.size()] == '['));
    });
    return fromOverrides ? overridesFile_ : shippedFile_;
}

void ConfigReader::Fail(std::string_view path, std::string_view expected) const {
    throw ServerConfigError(fmt::format("{}: {} must be {}", FileOf(path), path, expected));
}

bool ConfigReader::Has(std::string_view path) const {
    return static_cast<bool>(root_.at_path(path));
}

const toml::node& ConfigReader::Node(std::string_view path) const {
    const auto view = root_.at_path(path);
    if (!view) throw ServerConfigError(fmt::format("{}: missing setting {}", FileOf(path), path));
    return *view.node();
}

std::string ConfigReader::Text(std::string_view path) const {
    const auto* value = Node(path).as_string();
    if (!value) Fail(path, "a text");
    return value->get();
}

std::int64_t ConfigReader::Int(std::string_view path, std::int64_t least, std::int64_t most) const {
    const auto* value = Node(path).as_integer();
    // A value written as 5.0 is a floating-point number in TOML and fails here, although it has no
    // fraction.
    if (!value || value->get() < least || value->get() > most)
        Fail(path, fmt::format("a whole number from {} to {}", least, most));
    return value->get();
}

double ConfigReader::Number(std::string_view path, double least, double most) const {
    const toml::node& node = Node(path);
    double number = 0;
    if (const auto* integer = node.as_integer()) {
        number = static_cast<double>(integer->get());
    } else if (const auto* floating = node.as_floating_point()) {
        number = floating->get();
    } else {
        Fail(path, "a number");
    }
    // Written as a negated range so that TOML's nan, for which both comparisons are false, fails
    // too.
    if (!(number >= least && number <= most)) Fail(path, fmt::format("a number from {} to {}", least, most));
    return number;
}

std::int64_t ConfigReader::Moment(std::string_view path) const {
    const auto* value = Node(path).as_date_time();
    if (!value || !value->get().offset) Fail(path, "a date and time with its zone, as 2027-01-01T00:00:00Z");
    const toml::date_time& moment = value->get();
    const std::int64_t days = DaysFromCivil(moment.date.year, moment.date.month, moment.date.day);
    // The offset is subtracted to reach UTC: 02:00 at +02:00 has 120 minutes, so 7200 - 7200 = 0
    // seconds into the day. Fractions of a second are dropped.
    return days * SECONDS_PER_DAY + moment.time.hour * SECONDS_PER_HOUR + moment.time.minute * SECONDS_PER_MINUTE +
           moment.time.second - std::int64_t{moment.offset->minutes} * SECONDS_PER_MINUTE;
}

const toml::array& ConfigReader::Array(std::string_view path) const {
    const auto* value = Node(path).as_array();
    if (!value) Fail(path, "a list");
    return *value;
}

const toml::array& ConfigReader::Array(std::string_view path, std::size_t size) const {
    const toml::array& value = Array(path);
    if (value.size() != size) Fail(path, fmt::format("a list of {}", size));
    return value;
}

const toml::table& ConfigReader::Table(std::string_view path) const {
    const auto* value = Node(path).as_table();
    if (!value) Fail(path, "a table");
    return *value;
}

void ConfigReader::OnlyKeys(std::string_view path, std::initializer_list<std::string_view> known) const {
    for (const auto& [key, value] : Table(path)) {
        if (std::find(known.begin(), known.end(), key.str()) == known.end())
            throw ServerConfigError(fmt::format("{}: unknown setting {}.{}", FileOf(path), path, key.str()));
    }
}

void Overlay(toml::table& base, const toml::table& over, const std::string& file, std::set<std::string>& overridden,
             const std::string& where) {
    for (const auto& [key, value] : over) {
        const std::string path = where.empty() ? std::string(key.str()) : where + "." + std::string(key.str());
        toml::node* existing = base.get(key.str());
        // The base decides which keys exist, so an override cannot add a setting, except inside a
        // list, which is replaced whole and checked when it is read.
        if (!existing) throw ServerConfigError(fmt::format("{}: unknown setting {}", file, path));
        // Whole numbers and fractions may replace each other at this point; Int still refuses a
        // fraction where it needs a whole number.
        const bool numbers = existing->is_number() && value.is_number();
        if (existing->type() != value.type() && !numbers)
            throw ServerConfigError(fmt::format("{}: {} must be {}", file, path, TypeName(existing->type())));
        if (value.is_table()) {
            Overlay(*existing->as_table(), *value.as_table(), file, overridden, path);
        } else {
            base.insert_or_assign(key.str(), value);
            overridden.insert(path);
        }
    }
}

}  // namespace server
