/*
 * Finds options by scanning the command line's words for the name behind two dashes, afresh on
 * each call. Number and Text share one lookup that yields the word after the name or throws when
 * the name comes last, while Flag only asks whether the name is there.
 */
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "bench/benches.h"

namespace bench {

Arguments::Arguments(std::string executable, std::vector<std::string> words)
    : executable_(std::move(executable)), words_(std::move(words)) {}

const std::string* Arguments::Find(const std::string& name) const {
    const auto at = std::find(words_.begin(), words_.end(), "--" + name);
    if (at == words_.end()) return nullptr;
    if (std::next(at) == words_.end()) throw std::invalid_argument(fmt::format("--{} needs a value", name));
    return &*std::next(at);
}

double Arguments::Number(const std::string& name, double otherwise) const {
    const std::string* value = Find(name);
    if (!value) return otherwise;
    std::size_t used = 0;
    const double number = std::stod(*value, &used);
    // stod stops at the first character it cannot use: 12abc gives 12 with 2 of 5 characters used,
    // which is refused here.
    if (used != value->size()) throw std::invalid_argument(fmt::format("--{} takes a number", name));
    return number;
}

std::string Arguments::Text(const std::string& name, const std::string& otherwise) const {
    const std::string* value = Find(name);
    return value ? *value : otherwise;
}

bool Arguments::Flag(const std::string& name) const {
    return std::find(words_.begin(), words_.end(), "--" + name) != words_.end();
}

}  // namespace bench
