#pragma once
/// Turns records into XML documents and back. Each record type says in an XmlForm how its fields go below the
/// root element; the helper writes the document around them and checks, on reading, that the text is XML and
/// holds a record of the expected type.
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace core {

/// Specialised for each record type: `ROOT`, the root element's name, and `Write(root, record)` and
/// `Read(root) -> record`, which throw StoreFormatError for fields that do not fit.
template <class T>
struct XmlForm;

/// An array of strings: one `string` element each, in order. Other forms use it for their string lists.
template <>
struct XmlForm<std::vector<std::string>> {
    static constexpr const char* ROOT = "ArrayOfString";
    static void Write(pugi::xml_node parent, const std::vector<std::string>& strings);
    static std::vector<std::string> Read(pugi::xml_node parent);
};

class XMLHelper {
  public:
    template <class T>
    static std::string Serialize(const T& toSerialize) {
        pugi::xml_document document;
        XmlForm<T>::Write(StartDocument(document, XmlForm<T>::ROOT), toSerialize);
        return Text(document);
    }

    /// Throws StoreFormatError for a text that is not XML or whose root is not the record's.
    template <class T>
    static T Deserialize(std::string_view toDeserialize) {
        pugi::xml_document document;
        return XmlForm<T>::Read(Root(document, toDeserialize, XmlForm<T>::ROOT));
    }

  private:
    static pugi::xml_node StartDocument(pugi::xml_document& document, const char* root);
    static std::string Text(const pugi::xml_document& document);
    static pugi::xml_node Root(pugi::xml_document& document, std::string_view text, const char* expected);
};

}  // namespace core
