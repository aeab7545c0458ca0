#pragma once
/// One offer's saved counters, kept in the offers store as a compact JSON object of its fields in this order.
#include <string>
#include <string_view>

namespace core {

struct DataOffer {
    int countShowConversion = 0;
    int countShowProgression = 0;
    int countBoughtConversion = 0;
    int countBoughtProgression = 0;
    int timeAddedToShop = 0;
    int timeLastBought = 0;
    int lastPackShown = 0;
    int lastTypeShown = 0;
    bool takeInTier = false;

    /// `{"countShowConversion":0,...,"takeInTier":false}`, without white space.
    std::string ToJson() const;
    /// A field left out reads as 0 (false). Throws StoreFormatError for a text that is not a JSON object or a
    /// field of the wrong type or range.
    static DataOffer FromJson(std::string_view json);

    friend bool operator==(const DataOffer&, const DataOffer&) = default;
};

}  // namespace core
