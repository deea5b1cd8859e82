// Every colour on a page is stored as a colour text; reading one wrongly, or writing one that
// reads back as another colour, changes what authors and candidates see.
#include "colourtext.h"
#include "qtcolour.h"

#include <gtest/gtest.h>

namespace {

// Builds a system colour the way stored texts hold it: top byte FF, index in the low bits. Index 5
// gives 0xFF000005, which as a signed 32-bit number is -16777211, the decimal form one row below
// reads back.
constexpr std::int32_t systemColour(int index)
{
    // The bits are joined as unsigned, then cast, because the result does not fit a positive
    // int32.
    return static_cast<std::int32_t>(0xFF000000u | static_cast<unsigned>(index));
}

struct ColourCase {
    const char* what;
    std::string text;
    std::string fallback;
    std::int32_t expected;
};

TEST(ColourText, ColourOfReadsNamesAndNumbers)
{
    // A text under four characters goes to the fallback without being tried as a number, so "255"
    // gives clBlue while "1000" is read as 1000. The fallback has no such minimum: "255" there
    // gives 0x0000FF. When neither can be read the result is white, so a caller gets a colour for
    // any pair of texts.
    const ColourCase cases[] = {
        {"standard name", "clRed", "clWhite", 0x0000FF},
        {"names ignore case", "CLNAVY", "clWhite", 0x800000},
        {"system colour is negative", "clBtnFace", "clWhite", systemColour(15)},
        {"tooltip background", "clInfoBk", "clWhite", systemColour(24)},
        {"decimal", "16711680", "clWhite", 0xFF0000},
        {"dollar hex", "$00DCF8FF", "clWhite", 0x00DCF8FF},
        {"0x hex, as the shape and feedback defaults are stored", "0x00A09E5F", "clYellow", 0x00A09E5F},
        {"hex system colour", "$FF000005", "clWhite", systemColour(5)},
        {"negative decimal system colour", "-16777211", "clWhite", systemColour(5)},
        {"short text takes the fallback", "", "clRed", 0x0000FF},
        {"three characters take the fallback", "255", "clBlue", 0xFF0000},
        {"four characters are read", "1000", "clBlue", 1000},
        {"unknown name takes the fallback", "clPink", "clGreen", 0x008000},
        {"neither is a colour: white", "nonsense", "junk!", 0xFFFFFF},
        {"short fallback is still read", "nonsense", "255", 0x0000FF},
        {"trailing blank is no colour", "clRed ", "clLime", 0x00FF00},
        {"clNone and clDefault are identifiers", "clNone", "clWhite", 0x1FFFFFFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(colourOf(c.text, c.fallback), c.expected) << c.what;
}

TEST(ColourText, ColourTextUsesTheNameElseDollarHex)
{
    EXPECT_EQ(colourText(0x0000FF), "clRed");
    EXPECT_EQ(colourText(0xC0C0C0), "clSilver");
    EXPECT_EQ(colourText(systemColour(15)), "clBtnFace");
    EXPECT_EQ(colourText(0x20000000), "clDefault");
    EXPECT_EQ(colourText(0x00A09E5F), "$00A09E5F");
    EXPECT_EQ(colourText(0x000001), "$00000001");
    // Index 25 has no name here, so its text is the eight hex digits with the FF byte kept; 25 is
    // 19 in hex.
    EXPECT_EQ(colourText(systemColour(25)), "$FF000019");
}

TEST(ColourText, TheZeroXFormChangesOnlyTheHexPrefix)
{
    EXPECT_EQ(colourText(0x800000, HexColourForm::ZeroX), "clNavy");
    EXPECT_EQ(colourText(0x00A09E5F, HexColourForm::ZeroX), "0x00A09E5F");
    EXPECT_EQ(colourText(systemColour(25), HexColourForm::ZeroX), "0xFF000019");
    // Both prefixes must be readable, since the form chosen for writing is not told to the reader.
    EXPECT_EQ(colourFromText(colourText(0x00A09E5F, HexColourForm::ZeroX)), 0x00A09E5F);
}

TEST(ColourText, EveryColourTextReadsBackAsItsColour)
{
    // Mixes named colours with ones that can only be written in hex, so both ways of writing are
    // read back.
    const std::int32_t colours[] = {0, 0xFFFFFF, 0x00A09E5F, 0x123456, systemColour(0), systemColour(8),
                                    systemColour(30), systemColour(25), 0x1FFFFFFF, 0x20000000};
    for (std::int32_t colour : colours)
        EXPECT_EQ(colourFromText(colourText(colour)), colour) << colourText(colour);
}

TEST(ColourText, SystemColoursResolveToTheClassicScheme)
{
    EXPECT_TRUE(isSystemColour(colourOf("clWindowText", "")));
    EXPECT_FALSE(isSystemColour(0xFFFFFF));
    EXPECT_EQ(colourToRgb(colourOf("clBtnFace", "")), 0xC8D0D4);
    EXPECT_EQ(colourToRgb(colourOf("clWindow", "")), 0xFFFFFF);
    EXPECT_EQ(colourToRgb(colourOf("clWindowText", "")), 0x000000);
    EXPECT_EQ(colourToRgb(colourOf("clInfoBk", "")), 0xE1FFFF);
    EXPECT_EQ(colourToRgb(colourOf("clHighlight", "")), 0x6A240A);
    // An index outside the scheme resolves to black.
    EXPECT_EQ(colourToRgb(systemColour(99)), 0x000000);
    EXPECT_EQ(colourToRgb(0x00A09E5F), 0xA09E5F);
    // For a colour that is no system colour only the low 24 bits count: 0x1FFFFFFF loses its top
    // byte and becomes white.
    EXPECT_EQ(colourToRgb(0x1FFFFFFF), 0xFFFFFF);
}

TEST(QtColour, BlueGreenRedBytesBecomeRedGreenBlue)
{
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0x00A09E5F), QColor(0x5F, 0x9E, 0xA0));
    // The system colour is resolved before its bytes are swapped: 0xC8D0D4 is blue 200, green 208,
    // red 212.
    EXPECT_EQ(toQColor(colourOf("clBtnFace", "")), QColor(212, 208, 200));
    EXPECT_EQ(colourOfQColor(QColor(0x5F, 0x9E, 0xA0)), 0x00A09E5F);
    // A stored colour has no place for opacity, so the alpha of 100 is lost.
    EXPECT_EQ(colourOfQColor(QColor(255, 0, 0, 100)), 0x0000FF);
    EXPECT_EQ(colourText(colourOfQColor(QColor(Qt::red))), "clRed");
}

} // namespace
