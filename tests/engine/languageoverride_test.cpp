// A test's own wording of the engine's texts: which lines replace a text and how the new text
// is made, and that no file, however broken, changes anything but texts 1000 to 1205.
#include "languageoverride.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Texts = std::array<std::string, engineTextCount>;

Texts numberedTexts()
{
    Texts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = "text " + std::to_string(firstEngineText + i);
    return texts;
}

const std::string& entry(const Texts& texts, int n)
{
    return texts[static_cast<std::size_t>(n - firstEngineText)];
}

TEST(LanguageOverride, LinesAndTheTextsTheyGive)
{
    struct Row {
        const char* name;
        std::string file;
        int number;
        std::string text; // what the text becomes; "" keeps it
    } rows[] = {
        {"a comment is dropped before the placeholders", "1149\t\t Go on?ovReturnYes or no // why we ask\r\n", 1149,
         "Go on?\r\nYes or no"},
        {"ovSlash keeps two slashes", "1167\t\tSee http:ovSlashexample.org\n", 1167, "See http://example.org"},
        {"the first number", "1000\t\tFirst\n", 1000, "First"},
        {"the last number", "1205\t\tLast\n", 1205, "Last"},
        {"without a pair of TABs only the first character goes", "1150\tNew text\n", 1150, "150\tNew text"},
        {"999 is no engine text", "999\t\tNope\n", 999, ""},
        {"1206 is no engine text", "1206\t\tNope\n", 1205, ""},
        {"a line without a TAB", "1149  Nope\n", 1149, ""},
        {"a number with letters", "11a9\t\tNope\n", 1149, ""},
        {"a line too short", "1\t\t\n", 1149, ""},
    };
    for (const Row& row : rows) {
        Texts texts = numberedTexts();
        const Texts before = texts;
        applyLanguageOverride(row.file, texts);
        Texts expected = before;
        if (!row.text.empty())
            expected[static_cast<std::size_t>(row.number - firstEngineText)] = row.text;
        EXPECT_EQ(texts, expected) << row.name;
    }
}

TEST(LanguageOverride, OnlyTheFirstFiveHundredLinesCount)
{
    std::string file;
    for (int line = 1; line <= 500; ++line)
        file += "// line " + std::to_string(line) + "\r\n";
    file += "1149\t\tLine 501\r\n";
    Texts texts = numberedTexts();
    applyLanguageOverride(file, texts);
    EXPECT_EQ(texts, numberedTexts());

    applyLanguageOverride("1149\t\tLine 1\r\n" + file, texts);
    EXPECT_EQ(entry(texts, 1149), "Line 1");
}

// Broken files (cut anywhere, bytes changed, NULs, lone TABs, huge numbers) run under the
// sanitizers: nothing crashes, and only texts 1000 to 1205 are ever touched (they are all the
// array holds, so an index outside it would be caught).
TEST(LanguageOverride, TruncatedAndMutatedFilesNeverCrash)
{
    const std::string good = "1149\t\tGo on?ovReturn// c\r\n1000\t\tA\n1199\tB\n999\t\tC\n\t\t\n1150\t\t\t\t ovSlash\r\n"
                             "2147483648\t\tD\n-1\t\tE\n1167\t\tovReturn ovReturn\n";
    std::mt19937 random(20261213);
    const char pieces[] = {'\t', '\r', '\n', '/', '1', '0', '\0', '\xff', ' ', 'o'};
    const Texts start = numberedTexts();
    for (int round = 0; round < 3000; ++round) {
        std::string file = good.substr(0, random() % (good.size() + 1));
        for (int change = static_cast<int>(random() % 6); change > 0 && !file.empty(); --change)
            file[random() % file.size()] = pieces[random() % sizeof pieces];
        Texts texts = start;
        applyLanguageOverride(file, texts);
        for (const std::string& text : texts) {
            if (!text.empty()) {
                EXPECT_TRUE(static_cast<unsigned char>(text.front()) > ' ' && static_cast<unsigned char>(text.back()) > ' ')
                    << "every replaced text is trimmed: " << file;
            }
        }
    }
}

} // namespace
