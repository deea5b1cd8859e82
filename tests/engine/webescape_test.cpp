// The escapers of web output and the colours of pages. Hostile values from a page or a user list
// must come out as the same text in the browser, never as script, markup or a path.
#include "ovexport.h"
#include "webescape.h"

#include "filebytes.h"
#include "textoperations.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> hostileValues = {
    "plain",      "it's",     "say \"hi\"", "back\\slash\\", "two\r\nlines", "</script><script>alert(1)</script>",
    "</SCRIPT >", "<!--",     "javascript:alert(1)", "../../x", "a/b", "\\'; alert(1); //",
};

// The character codes of each value, comma-separated, one value a line: what node prints back.
std::string codesOf(const std::vector<std::string>& values)
{
    std::string codes;
    for (const std::string& value : values) {
        for (const char c : value)
            codes += std::to_string(static_cast<unsigned char>(c)) + ",";
        codes += "\n";
    }
    return codes;
}

// The escaped values, in both kinds of quotes, run by node inside an inline script element's text:
// every literal reads back as the value, and none ends the script element early.
TEST(WebEscape, ScriptStringsReadBackAsTheValueInEitherQuotes)
{
    std::string script = "const values = [";
    for (const std::string& value : hostileValues) {
        const std::string escaped = webescape::scriptString(value);
        EXPECT_EQ(lowerAscii(escaped).find("</"), std::string::npos) << value;
        EXPECT_EQ(escaped.find_first_of("\r\n"), std::string::npos) << value;
        script += "\"" + escaped + "\", '" + escaped + "',\n";
    }
    script += "];\nfor (const v of values) console.log([...v].map(c => c.charCodeAt(0)).join(',') + ',');\n";
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/values.js";
    ASSERT_TRUE(filebytes::write(file, script).ok);
    QProcess node;
    node.start("node", {QString::fromStdString(file)});
    ASSERT_TRUE(node.waitForFinished(30000)) << "node is installed by scripts/install-deps.sh";
    ASSERT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
    std::vector<std::string> twice;
    for (const std::string& value : hostileValues)
        twice.insert(twice.end(), {value, value});
    EXPECT_EQ(node.readAllStandardOutput().toStdString(), codesOf(twice));
}

TEST(WebEscape, MarkupTextAndAttributesHoldNoMarkupAndDecodeToTheValue)
{
    for (const std::string& value : hostileValues) {
        const std::string text = webescape::htmlText(value);
        const std::string attribute = webescape::htmlAttribute(value);
        EXPECT_EQ(text.find_first_of("<>"), std::string::npos) << value;
        EXPECT_EQ(attribute.find_first_of("<>\"'"), std::string::npos) << value;
        std::string decoded = attribute;
        for (const auto& [entity, character] : std::vector<std::pair<const char*, const char*>>{
                 {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}})
            decoded = replaceAll(decoded, entity, character);
        EXPECT_EQ(decoded, value);
    }
    EXPECT_EQ(webescape::htmlText("a & b's \"c\""), "a &amp; b's \"c\"");
}

TEST(WebEscape, FileNamePartsKeepOnlyLettersDigitsUnderscoreAndHyphen)
{
    const std::pair<const char*, const char*> cases[] = {
        {"FB1a2-b_C9", "FB1a2-b_C9"}, {"../../x", "______x"}, {"a/b", "a_b"}, {"a\\b:c", "a_b_c"},
        {"\"'<>", "____"},            {"\xE9t\xE9", "_t_"},   {"", ""},
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(webescape::fileNamePart(id), name) << id;
}

TEST(WebEscape, LinksPassOnlyForWebAndMailAddressesAndRelativePaths)
{
    const std::pair<const char*, bool> cases[] = {
        {"http://example.org/a?b=1", true},
        {"HTTPS://example.org", true},
        {"mailto:someone@example.org", true},
        {"page2.htm", true},
        {"media/a b.htm#top", true},
        {"//example.org/x", true},
        {"", true},
        {"javascript:alert(1)", false},
        {"  JavaScript:alert(1)", false},
        {"java\tscript:alert(1)", false},
        {"java\r\nscript:alert(1)", false},
        {"\x01javascript:alert(1)", false},
        {"vbscript:msgbox(1)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"file:///etc/passwd", false},
        {"C:\\tests\\page.htm", false},
    };
    for (const auto& [link, safe] : cases)
        EXPECT_EQ(webescape::isSafeLink(link), safe) << link;
}

TEST(HtmlColour, ColourTextsAsSixLowerCaseDigitsRedFirst)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"clWhite", "clRed", "ffffff"},
        {"clRed", "clWhite", "ff0000"},
        {"$00FF8000", "clWhite", "0080ff"},   // stored blue, green, red
        {"clHighlight", "clWhite", "0a246a"}, // a system colour in the classic scheme
        {"no colour", "clRed", "ff0000"},
        {"", "nothing either", "ffffff"},
    };
    for (const auto& [colour, fallback, html] : cases)
        EXPECT_EQ(ovExport::htmlColour(colour, fallback), html) << colour;
}

} // namespace
