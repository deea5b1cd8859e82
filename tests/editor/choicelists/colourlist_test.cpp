// The colour list shows stored colours and hands back what the author picks: a stored colour must
// come back unchanged whether it is a user colour, a named colour or neither, and the user colours
// must follow the provider when the list is reset.
#include "colourlist.h"

#include "colourtext.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::int32_t named(const char* name)
{
    return colourFromText(name).value();
}

ColourList::UserColours userColours(const std::vector<ColourList::UserColour>& table)
{
    return [table](int index) -> std::optional<ColourList::UserColour> {
        if (index < 0 || index >= static_cast<int>(table.size()))
            return std::nullopt;
        return table[static_cast<std::size_t>(index)];
    };
}

TEST(ColourList, OffersTheNamedColoursButNotTheNonColours)
{
    ColourList list;
    EXPECT_EQ(list.itemText(0), "Black");
    EXPECT_EQ(list.findData(named("clNavy")), list.findText("Navy"));
    EXPECT_GE(list.findText("BtnFace"), 0);
    EXPECT_EQ(list.findText("None"), -1);
    EXPECT_EQ(list.findText("Default"), -1);
}

TEST(ColourList, EveryStoredColourComesBackUnchanged)
{
    ColourList list;
    list.setUserColours(userColours({{"Sea", 0x806000}}));
    const int namedCount = list.count();
    // A colour without an entry shows its red, green and blue, never the stored colour text.
    list.setColour(named("$00D8F8FF"));
    EXPECT_EQ(list.currentText(), "#FFF8D8");
    for (const char* text : {"clNavy", "clBtnFace", "$00806000", "$00123456", "$00654321", "clNone", "clWhite"}) {
        list.setColour(named(text));
        EXPECT_EQ(colourText(list.colour()), text);
    }
    // Colours without an entry share one extra entry, which goes when the list is reset.
    EXPECT_EQ(list.count(), namedCount + 1);
    list.ResetColor();
    EXPECT_EQ(list.count(), namedCount);
    EXPECT_EQ(colourText(list.colour()), "clWhite");
}

TEST(ColourList, UserColoursComeFirstAndAreAskedForAgainOnReset)
{
    std::vector<ColourList::UserColour> table{{"Amber", 0x00BFFF}, {"Zinc", 0x9A9A9A}};
    int asked = 0;
    ColourList list;
    list.setUserColours([&](int index) -> std::optional<ColourList::UserColour> {
        ++asked;
        return index < static_cast<int>(table.size()) ? std::optional(table[static_cast<std::size_t>(index)]) : std::nullopt;
    });
    EXPECT_EQ(asked, 3); // two colours, then the refusal that ends the asking
    EXPECT_EQ(list.itemText(0), "Amber");
    EXPECT_EQ(list.itemText(1), "Zinc");
    EXPECT_EQ(list.itemText(2), "Black");

    list.setColour(0x9A9A9A);
    table.erase(table.begin());
    list.ResetColor();
    EXPECT_EQ(list.itemText(0), "Zinc");
    EXPECT_EQ(list.currentIndex(), 0); // the colour shown stays shown
}

TEST(ColourList, AnnouncesEveryChangeOfColourAndOnlyThose)
{
    ColourList list;
    list.setColour(named("clRed"));
    QSignalSpy changes(&list, &ColourList::colourChanged);
    list.setColour(named("clRed"));
    EXPECT_EQ(changes.count(), 0);
    list.setColour(0x123456);
    list.setColour(0x654321); // the extra entry, already shown, takes another colour
    list.setCurrentIndex(list.findText("Blue"));
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.at(1).at(0).toInt(), 0x654321);
    EXPECT_EQ(changes.at(2).at(0).toInt(), named("clBlue"));
    list.ResetColor();
    EXPECT_EQ(changes.count(), 3);
}

} // namespace
