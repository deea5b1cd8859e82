// The XML writer makes well-formed XML of any tag text: escaped text, XML names, closed empty
// elements; and a tag text that is well-formed XML as it stands keeps, byte for byte, the layout
// its exports always had, so exports that worked before do not change.
#include "xmlwriter.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    const char* what;
    std::string text;
    std::string expected;
};

TEST(XmlWriter, LaysOutTagTextAsWellFormedXml)
{
    const LayoutCase cases[] = {
        {"text escaped", "<a>R&D < 5 > 4</a>", "<a>R&amp;D &lt; 5 > 4</a>\r\n"},
        {"references XML knows kept, others escaped", "<a>&amp; &#228; &#x20AC; &nbsp; &#0; &</a>",
         "<a>&amp; &#228; &#x20AC; &amp;nbsp; &amp;#0; &amp;</a>\r\n"},
        {"empty element closed", "<a><b>1</b><c></c></a>", "<a>\r\n\t<b>1</b>\r\n\t<c></c>\r\n</a>\r\n"},
        {"name with a blank mapped", "<q><ApprovalAnne Marie>20110305143000</ApprovalAnne Marie></q>",
         "<q>\r\n\t<ApprovalAnne_Marie>20110305143000</ApprovalAnne_Marie>\r\n</q>\r\n"},
        {"open marker without close marker is text", "<a>if a<b and c>d</a>", "<a>if a&lt;b and c>d</a>\r\n"},
        {"element after a stray < still found", "<a>x < y <b>1</b></a>", "<a>\r\n\t<b>1</b>\r\nx &lt; y</a>\r\n"},
        {"loose text at the end of its level, escaped", "<a>x&y<b>1</b></a>", "<a>\r\n\t<b>1</b>\r\nx&amp;y</a>\r\n"},
        {"control characters dropped", std::string("<a>x\x01y\tz</a>"), "<a>xy\tz</a>\r\n"},
        {"end of a CDATA marker escaped", "<a>]]></a>", "<a>]]&gt;</a>\r\n"},
        {"Latin-1 letters kept in text and names", "<\xDC>\xDC\xE9</\xDC>", "<\xDC>\xDC\xE9</\xDC>\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xmlwriter::xmlLines(c.text), c.expected) << c.what;
}

TEST(XmlWriter, MapsNamesXmlCannotHold)
{
    const std::pair<const char*, const char*> names[] = {
        {"ovText", "ovText"},     {"Feedback-Contents", "Feedback-Contents"},
        {"a b", "a_b"},           {"x:y", "x_y"},
        {"1st", "_1st"},          {"-x", "_-x"},
        {"xmlThing", "_xmlThing"}, {"XMLa", "_XMLa"},
        {"", "_"},                {"a\"b=c", "a_b_c"},
        {"\x80x", "_x"},         {"Zo\xEB", "Zo\xEB"},
    };
    for (const auto& [name, expected] : names)
        EXPECT_EQ(xmlwriter::elementName(name), expected) << name;
}

// Page-shaped tag texts that were well formed as they stood: the layout their exports always had
// (blanks and line breaks between elements dropped, loose text at the end of its level) must not
// change by a byte.
TEST(XmlWriter, WellFormedTagTextKeepsItsLayout)
{
    const LayoutCase cases[] = {
        {"a page with a feedback box",
         "<Question><Settings><xSize>640</xSize><bgColour>clWhite</bgColour></Settings> "
         "<Text><textName>Title</textName><ovString>Which planet is largest? x > y</ovString></Text>\r\n"
         "<Feedback><id>FB1</id><Feedback-Contents><Text><ovString>Well done &amp; more</ovString></Text>"
         "</Feedback-Contents></Feedback> </Question>",
         "<Question>\r\n\t<Settings>\r\n\t\t<xSize>640</xSize>\r\n\t\t<bgColour>clWhite</bgColour>\r\n\t</Settings>\r\n"
         "\t<Text>\r\n\t\t<textName>Title</textName>\r\n\t\t<ovString>Which planet is largest? x > y</ovString>\r\n\t</Text>\r\n"
         "\t<Feedback>\r\n\t\t<id>FB1</id>\r\n\t\t<Feedback-Contents>\r\n\t\t\t<Text>\r\n"
         "\t\t\t\t<ovString>Well done &amp; more</ovString>\r\n\t\t\t</Text>\r\n\t\t</Feedback-Contents>\r\n"
         "\t</Feedback>\r\n</Question>\r\n"},
        {"loose text around an element", "<a>lead<b>1</b> tail</a>", "<a>\r\n\t<b>1</b>\r\nleadtail</a>\r\n"},
        {"deep nesting, then a sibling", "<a><b><c><d>deep</d></c></b></a><e>2</e>",
         "<a>\r\n\t<b>\r\n\t\t<c>\r\n\t\t\t<d>deep</d>\r\n\t\t</c>\r\n\t</b>\r\n</a>\r\n<e>2</e>\r\n"},
        {"line breaks between elements dropped", "<a>1</a>\r\n<b>2</b>\r\n", "<a>1</a>\r\n<b>2</b>\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xmlwriter::xmlLines(c.text), c.expected) << c.what;
}

// A hostile nesting depth neither overflows the stack nor loses its text: from 64 levels down the
// value is written as text.
TEST(XmlWriter, DeepNestingEndsInText)
{
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "<n" + std::to_string(i) + ">";
    text += "x";
    for (int i = 4999; i >= 0; --i)
        text += "</n" + std::to_string(i) + ">";
    const std::string lines = xmlwriter::xmlLines(text);
    EXPECT_NE(lines.find("<n64>&lt;n65>&lt;n66>"), std::string::npos);
    EXPECT_NE(lines.find("x&lt;/n4999>"), std::string::npos);
    EXPECT_TRUE(lines.ends_with("</n0>\r\n"));
}

} // namespace
