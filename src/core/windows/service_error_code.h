#pragma once
/// The codes of the service-error window: why a server-backed action cannot be done, the text key that the
/// window shows for it, and how the log describes it.
#include <string_view>

namespace core {

struct ServiceErrorCode {
    static constexpr std::string_view error_intenet = "error_intenet";
    static constexpr std::string_view error_buy = "error_buy";
    static constexpr std::string_view error_give = "error_give";
    static constexpr std::string_view error_version = "error_version";
    static constexpr std::string_view error_block = "error_block";

    std::string_view code;
    std::string_view key;
    std::string_view description;

    /// The entry of a code, compared exactly; nullptr for a code outside the table.
    static const ServiceErrorCode* Find(std::string_view code);
};

}  // namespace core
