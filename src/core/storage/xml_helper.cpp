#include "core/storage/xml_helper.h"

#include <sstream>

#include <fmt/format.h>

#include "core/storage/store_format_error.h"

namespace core {
namespace {

constexpr const char* ITEM = "string";
constexpr const char* INDENT = "  ";
// The declaration names the encoding of the text buffer the documents were first written into; the bytes
// themselves are UTF-8 here, and reading ignores the declaration.
constexpr const char* DECLARED_ENCODING = "utf-16";
constexpr const char* XSD_NAMESPACE = "http://www.w3.org/2001/XMLSchema";
constexpr const char* XSI_NAMESPACE = "http://www.w3.org/2001/XMLSchema-instance";
// A value of blanks only, alone in its element, is a value and not indentation. Line ends stay as they are,
// since values are written with their carriage returns unescaped.
constexpr unsigned PARSE_OPTIONS = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;

}  // namespace

void XmlForm<std::vector<std::string>>::Write(pugi::xml_node parent, const std::vector<std::string>& strings) {
    for (const auto& text : strings)
        parent.append_child(ITEM).text().set(text.c_str());
}

std::vector<std::string> XmlForm<std::vector<std::string>>::Read(pugi::xml_node parent) {
    std::vector<std::string> strings;
    for (pugi::xml_node item : parent.children(ITEM))
        strings.emplace_back(item.text().get());
    return strings;
}

pugi::xml_node XMLHelper::StartDocument(pugi::xml_document& document, const char* root) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = DECLARED_ENCODING;
    pugi::xml_node element = document.append_child(root);
    element.append_attribute("xmlns:xsd") = XSD_NAMESPACE;
    element.append_attribute("xmlns:xsi") = XSI_NAMESPACE;
    return element;
}

std::string XMLHelper::Text(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, INDENT, pugi::format_indent, pugi::encoding_utf8);
    std::string text = std::move(out).str();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

pugi::xml_node XMLHelper::Root(pugi::xml_document& document, std::string_view text, const char* expected) {
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), PARSE_OPTIONS, pugi::encoding_utf8);
    if (!parsed)
        throw StoreFormatError(fmt::format("not an XML document: {} at byte {}", parsed.description(), parsed.offset));
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != expected)
        throw StoreFormatError(
            fmt::format("expected the root element {}, found {}", expected, root ? root.name() : "none"));
    return root;
}

}  // namespace core
