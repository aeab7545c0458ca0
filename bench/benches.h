#pragma once
/// The benchmarks of the game's speed and memory, each a function from its command line to its report.
#include <string>
#include <vector>

#include "bench/report.h"

namespace bench {

/// What a benchmark is given: its options as `--name value` pairs, read by name with a default.
class Arguments {
  public:
    Arguments(std::string executable, std::vector<std::string> words);
    const std::string& executable() const { return executable_; }
    double Number(const std::string& name, double otherwise) const;
    std::string Text(const std::string& name, const std::string& otherwise) const;
    bool Flag(const std::string& name) const;

  private:
    const std::string* Find(const std::string& name) const;
    std::string executable_;
    std::vector<std::string> words_;
};

Report Startup(const Arguments& arguments);
Report Memory(const Arguments& arguments);
Report Idle(const Arguments& arguments);
Report Frame(const Arguments& arguments);
Report Headless(const Arguments& arguments);

}  // namespace bench
