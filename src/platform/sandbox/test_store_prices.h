#pragma once
/// What the test store charges for each product the game sells, in US dollars. A bonus variant ("_gold20") costs
/// what its base product does, a discount variant ("_price30", "_discount_30") that much less, rounded to cents.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<double> TestStorePrice(std::string_view productId);
/// "$4.99".
std::string TestStorePriceText(double dollars);

}  // namespace platform
