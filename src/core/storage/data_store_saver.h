#pragma once
/// The offers store as it is saved: offer ids and the JSON texts of their counters, as two parallel lists.
#include <optional>
#include <string>

#include "core/storage/data_dictionary.h"
#include "core/storage/xml_helper.h"

namespace core {

struct DataStoreSaver {
    /// Absent when the stored document leaves the element out.
    std::optional<Data_Dictionary<std::string, std::string>> offers;

    friend bool operator==(const DataStoreSaver&, const DataStoreSaver&) = default;
};

/// `<DataStoreSaver><offers><keys><string>id</string>...</keys><values><string>json</string>...</values>`.
template <>
struct XmlForm<DataStoreSaver> {
    static constexpr const char* ROOT = "DataStoreSaver";
    static void Write(pugi::xml_node root, const DataStoreSaver& record);
    static DataStoreSaver Read(pugi::xml_node root);
};

}  // namespace core
