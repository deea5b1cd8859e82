// The colour window's edits of a colour file's text: records written as the reader reads them,
// a deletion that takes every record of the name and keeps the file order, and a new colour that
// is read even behind a record cut short.
#include "usercolouredits.h"

#include <gtest/gtest.h>

namespace {

// Cuts each name out of the raw text by tag position, without using the reader under test. For
// "<cn>b</cn>" at 0 the end tag is found at 5, so 5 - 0 - 4 = 1 character is taken. Each name
// needs its end tag.
std::vector<std::string> namesOf(const std::string& text)
{
    std::vector<std::string> names;
    std::string rest = text;
    // File order, unlike read(), which sorts.
    for (std::size_t at = 0; (at = rest.find("<cn>", at)) != std::string::npos; at += 4)
        names.push_back(rest.substr(at + 4, rest.find("</cn>", at) - at - 4));
    return names;
}

} // namespace

TEST(UserColourEdits, TableTextWritesColourTextsInTableOrder)
{
    // The table is deliberately not in name order: writing keeps the order given, while reading it
    // back sorts, so "Red one" comes first below. 0x0000FF has a name and is written as clRed;
    // 0xA0A0A0 has none and becomes "$" with eight digits.
    const std::string text = usercolours::tableText({{"Zinc", 0xA0A0A0}, {"Red one", 0x0000FF}});
    EXPECT_EQ(text, "<col><cn>Zinc</cn><c>$00A0A0A0</c></col><col><cn>Red one</cn><c>clRed</c></col>");
    const std::vector<usercolours::Entry> back = usercolours::read(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, "Red one");
    EXPECT_EQ(back[1].colour, 0xA0A0A0);
}

TEST(UserColourEdits, DeletionTakesEveryRecordOfTheNameAmongTheFirstFourHundred)
{
    struct Row {
        const char* name;
        std::string text;
        const char* deleted;
        std::vector<std::string> kept;
    };
    const Row rows[] = {
        {"both of a name, file order kept",
         usercolours::record("Dup", "clRed") + usercolours::record("b", "clRed") + usercolours::record("Dup", "1")
             + usercolours::record("a", "clRed"),
         "Dup", {"b", "a"}},
        {"letter case counts", usercolours::record("dup", "clRed") + usercolours::record("Dup", "clRed"), "Dup",
         {"dup"}},
        {"a missing file gives an empty one", "", "Dup", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(namesOf(usercolours::withoutName(row.text, row.deleted)), row.kept);
    }

    // Records behind the first four hundred are not read, so they are not written back.
    std::string crowded;
    // Makes 402 records: x0 to x400, then "Late". Only x0 to x399 are read, and deleting x0 leaves
    // 399. A limit applied after the deletion would let x400 in and give 400.
    for (int n = 0; n < 402; ++n)
        crowded += usercolours::record(n == 401 ? "Late" : "x" + std::to_string(n), "clRed");
    const std::string after = usercolours::withoutName(crowded, "x0");
    EXPECT_EQ(namesOf(after).size(), 399u);
    EXPECT_EQ(after.find("Late"), std::string::npos);
}

TEST(UserColourEdits, ANewColourIsReadEvenBehindARecordCutShort)
{
    // The two damaged texts end inside a name and just before the closing col tag. In both, "Amb"
    // or "Amber" must neither count as a colour nor swallow the record added behind it.
    const std::string whole = usercolours::record("Zinc", "$00A0A0A0");
    for (const std::string& text : {whole, whole + "<col><cn>Amb", whole + "<col><cn>Amber</cn><c>clRed</c>"}) {
        SCOPED_TRACE(text);
        const std::vector<usercolours::Entry> colours = usercolours::read(usercolours::withNewColour(text, " New"));
        ASSERT_EQ(colours.size(), 2u);
        // The leading space sorts before "Z", so the new colour comes first; it starts out white.
        EXPECT_EQ(colours[0].name, " New");
        EXPECT_EQ(colours[0].colour, 0xFFFFFF);
        EXPECT_EQ(colours[1].name, "Zinc");
    }
}

TEST(UserColourEdits, SavingWhatWasReadTwiceGivesTheSameFile)
{
    // Names with markup characters, names differing only in case and an empty name are the hard
    // cases for a round trip.
    const std::string first = usercolours::tableText(
        {{"sea & sky", 0x804020}, {"a<b", 0x0000FF}, {"Zinc", 0xA0A0A0}, {"zinc", 0x000001}, {"", 0xFFFFFF}});
    const std::string second = usercolours::tableText(usercolours::read(first));
    // The text comparison starts from the second file, because the first is in the order given
    // above and the second in the reader's order.
    EXPECT_EQ(usercolours::tableText(usercolours::read(second)), second);
    const std::vector<usercolours::Entry> before = usercolours::read(first);
    const std::vector<usercolours::Entry> after = usercolours::read(second);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].name, before[i].name);
        EXPECT_EQ(after[i].colour, before[i].colour);
    }
}
