#pragma once
/// One benchmark's figures: printed as one line of JSON for scripts, then a line each for a person, every figure
/// that has a limit marked as meeting it or falling short.
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bench {

class Report {
  public:
    explicit Report(std::string bench);

    /// A figure with no limit of its own.
    void Add(const std::string& key, double value, const std::string& unit);
    /// A figure that must stay at or under `most`.
    void AtMost(const std::string& key, double value, const std::string& unit, double most);
    /// A figure that must reach `least`.
    void AtLeast(const std::string& key, double value, const std::string& unit, double least);
    void Note(const std::string& text) { notes_.push_back(text); }

    /// Every limit met.
    bool met() const { return short_.empty(); }
    nlohmann::json Json() const;
    void Print(std::ostream& out) const;

  private:
    struct Line {
        std::string key, unit, limit;
        double value = 0;
        bool shortfall = false;
    };
    void Keep(const std::string& key, double value, const std::string& unit, std::string limit, bool shortfall);

    std::string bench_;
    std::vector<Line> lines_;
    std::vector<std::string> short_, notes_;
};

}  // namespace bench
