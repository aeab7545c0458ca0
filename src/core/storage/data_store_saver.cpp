/*
 * Maps the record to XML elements and back, keeping "absent" apart from "empty" for the offers and
 * for both lists: an absent one writes no element, and a missing element reads as absent.
 */
#include "core/storage/data_store_saver.h"

#include <vector>

namespace core {
namespace {

using Strings = std::vector<std::string>;
constexpr const char* OFFERS = "offers";
constexpr const char* KEYS = "keys";
constexpr const char* VALUES = "values";

void WriteList(pugi::xml_node parent, const char* name, const std::optional<Strings>& list) {
    if (list) XmlForm<Strings>::Write(parent.append_child(name), *list);
}

std::optional<Strings> ReadList(pugi::xml_node parent, const char* name) {
    const pugi::xml_node list = parent.child(name);
    if (!list) return std::nullopt;
    return XmlForm<Strings>::Read(list);
}

}  // namespace

void XmlForm<DataStoreSaver>::Write(pugi::xml_node root, const DataStoreSaver& record) {
    if (!record.offers) return;
    pugi::xml_node offers = root.append_child(OFFERS);
    WriteList(offers, KEYS, record.offers->keys);
    WriteList(offers, VALUES, record.offers->values);
}

DataStoreSaver XmlForm<DataStoreSaver>::Read(pugi::xml_node root) {
    DataStoreSaver record;
    // The list lengths are not compared here. Three keys with two values read without complaint,
    // and the error comes when Data_Dictionary::Create builds the dictionary.
    if (const pugi::xml_node offers = root.child(OFFERS))
        record.offers = Data_Dictionary<std::string, std::string>{ReadList(offers, KEYS), ReadList(offers, VALUES)};
    return record;
}

}  // namespace core
