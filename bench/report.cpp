/*
 * Collects a benchmark's figures in the order they are given and judges each limit as its figure
 * arrives. Add, AtMost and AtLeast all go through Keep, which also lists the key of a figure that
 * falls short; that list alone decides met(). Print writes the JSON line first, then the figures
 * and the notes.
 */
#include "bench/report.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

namespace bench {
namespace {

/// Figures keep three decimals in the JSON line: enough for milliseconds and shares of a core.
double Rounded(double value) {
    constexpr double SCALE = 1000;
    // 1.23456 becomes 1.235. Limits are judged on the unrounded value, so 1.7004 misses a limit of
    // 1.7 though the JSON shows 1.7.
    return std::round(value * SCALE) / SCALE;
}

}  // namespace

Report::Report(std::string bench) : bench_(std::move(bench)) {}

void Report::Keep(const std::string& key, double value, const std::string& unit, std::string limit, bool shortfall) {
    lines_.push_back({key, unit, std::move(limit), value, shortfall});
    if (shortfall) short_.push_back(key);
}

void Report::Add(const std::string& key, double value, const std::string& unit) {
    Keep(key, value, unit, "", false);
}

void Report::AtMost(const std::string& key, double value, const std::string& unit, double most) {
    // Negated instead of `value > most`, so that a NaN counts as a shortfall.
    Keep(key, value, unit, fmt::format("at most {:g}", most), !(value <= most));
}

void Report::AtLeast(const std::string& key, double value, const std::string& unit, double least) {
    Keep(key, value, unit, fmt::format("at least {:g}", least), !(value >= least));
}

nlohmann::json Report::Json() const {
    nlohmann::json line = {{"bench", bench_}};
    // A key given twice keeps its last value here, while Print shows both lines.
    for (const Line& figure : lines_)
        line[figure.key] = Rounded(figure.value);
    line["met"] = met();
    line["short"] = short_;
    return line;
}

void Report::Print(std::ostream& out) const {
    out << Json().dump() << '\n';
    for (const Line& figure : lines_) {
        out << fmt::format("  {:<28} {:>10.2f} {:<6}", figure.key, figure.value, figure.unit);
        if (!figure.limit.empty()) out << fmt::format("  {} {}", figure.limit, figure.shortfall ? "SHORT" : "ok");
        out << '\n';
    }
    for (const std::string& note : notes_)
        out << "  " << note << '\n';
    out.flush();
}

}  // namespace bench
