// Records to XML and back: string arrays keep every string exactly, and a document of another record is refused.
#include "core/storage/xml_helper.h"

#include <gmock/gmock.h>

#include "core/storage/store_format_error.h"

namespace core {
namespace {

using Strings = std::vector<std::string>;

// Turns string arrays into XML text and back, comparing the written form exactly and the read form
// string by string. The second test feeds in texts that are not such a document and checks the
// reason given in the StoreFormatError.
TEST(XmlHelper, WritesAnArrayOfStringsAndReadsBackAnyTextInIt) {
    EXPECT_EQ(XMLHelper::Serialize(Strings{"gold", "lives"}),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<ArrayOfString xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
              "  <string>gold</string>\n"
              "  <string>lives</string>\n"
              "</ArrayOfString>");

    // These entries change if written or read carelessly: markup characters need escaping, blank
    // and padded strings must keep their spaces, a bare carriage return would be read back as a
    // line feed, and the last one must not be unescaped once too often.
    const Strings odd = {
        "a & b < c > d", "\"double\" 'single'", " ", "", "  padded\t", "line\r\nbreak\rend\n", "Привет, (ﾟ︵ﾟ) 🌿",
        "]]> <![CDATA[", "&amp; stays as typed"};
    EXPECT_EQ(XMLHelper::Deserialize<Strings>(XMLHelper::Serialize(odd)), odd);
    EXPECT_EQ(XMLHelper::Deserialize<Strings>(XMLHelper::Serialize(Strings{})), Strings{});
}

TEST(XmlHelper, RefusesATextThatIsNotADocumentOfTheRecord) {
    // The first three are not well-formed; the fourth is, and fails on its root name.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "not an XML document"},
        {"ArrayOfString", "not an XML document"},
        {"<ArrayOfString><string>a</ArrayOfString>", "not an XML document"},
        {"<DataStoreSaver />", "expected the root element ArrayOfString, found DataStoreSaver"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            XMLHelper::Deserialize<Strings>(c.text);
            ADD_FAILURE() << "read as an array of strings";
        } catch (const StoreFormatError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.reason));
        }
    }
}

}  // namespace
}  // namespace core
