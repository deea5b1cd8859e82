// The user colour file's reader: name order without regard to case, at most 400 colours, white
// for a colour text that names none, and nothing worse than fewer colours from a broken file.
#include "usercolours.h"

#include "codepage.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::string colourElement(const std::string& name, const std::string& colour)
{
    return "<col><cn>" + name + "</cn><c>" + colour + "</c></col>";
}

std::vector<std::string> namesOf(const std::vector<usercolours::Entry>& colours)
{
    std::vector<std::string> names;
    for (const usercolours::Entry& colour : colours)
        names.push_back(colour.name);
    return names;
}

TEST(UserColourFile, ColoursComeInNameOrderWithTheirColours)
{
    const std::vector<usercolours::Entry> colours =
        usercolours::read(colourElement("Zinc", "$00A0A0A0") + colourElement("amber", "clRed")
                          + colourElement("\xC9" "cru", "$0080C0E0") + colourElement("Beige", "nonsense"));
    // The code page's lower case of "\xC9" sorts after the plain letters, as its byte does.
    EXPECT_EQ(namesOf(colours),
              (std::vector<std::string>{"amber", "Beige", "Zinc", "\xC9" "cru"}));
    EXPECT_EQ(colours[0].colour, 0x0000FF);
    EXPECT_EQ(colours[1].colour, 0xFFFFFF) << "a colour text that names no colour is white";
    EXPECT_EQ(colours[2].colour, 0x00A0A0A0);
    EXPECT_EQ(colours[3].colour, 0x0080C0E0);
}

TEST(UserColourFile, ReadingStopsAtFourHundredOrAtAnEmptyElement)
{
    std::string many;
    for (int n = 0; n < 401; ++n)
        many += colourElement("c" + std::to_string(1000 + n), "clRed");
    const std::vector<usercolours::Entry> colours = usercolours::read(many);
    ASSERT_EQ(colours.size(), 400u);
    EXPECT_EQ(colours.back().name, "c1399") << "the first 400 elements are read";

    EXPECT_EQ(namesOf(usercolours::read(colourElement("B", "clRed") + "<col></col>" + colourElement("A", "clRed"))),
              (std::vector<std::string>{"B"}));
    EXPECT_TRUE(usercolours::read("").empty());
    EXPECT_TRUE(usercolours::read("no colours here").empty());
}

// Truncated and mutated files (the file is copied between installations) under the sanitizers:
// a file cut short keeps its complete colours, and mutations never read past the text.
TEST(UserColourFile, BrokenFilesGiveWhatCanBeRead)
{
    std::string file;
    for (int n = 0; n < 12; ++n)
        file += colourElement("Colour " + std::to_string(n), n % 2 ? "$00102030" : "clNavy");
    // A file cut short keeps exactly its complete elements.
    for (std::size_t length = 0; length <= file.size(); ++length) {
        const std::string cut = file.substr(0, length);
        std::size_t complete = 0;
        for (std::size_t at = cut.find("</col>"); at != std::string::npos; at = cut.find("</col>", at + 1))
            ++complete;
        EXPECT_EQ(usercolours::read(cut).size(), complete) << length;
    }
    std::mt19937 random(7);
    const std::string bytes = "<>/ccnol$0\xFF";
    for (int round = 0; round < 2000; ++round) {
        std::string mutated = file;
        for (int change = 0; change < 6; ++change) {
            const std::size_t at = random() % mutated.size();
            switch (random() % 3) {
            case 0: mutated[at] = bytes[random() % bytes.size()]; break;
            case 1: mutated.erase(at, random() % 8); break;
            default: mutated.insert(at, mutated.substr(random() % mutated.size(), 12)); break;
            }
            if (mutated.empty())
                mutated = "<";
        }
        EXPECT_LE(usercolours::read(mutated).size(), usercolours::maxColours);
    }
}

} // namespace
