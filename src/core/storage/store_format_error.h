#pragma once
/// The error of a stored text that cannot be read back: not XML, the wrong record, or fields that do not fit.
#include <stdexcept>

namespace core {

class StoreFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace core
