// Reading many elements of one text through its marker list, and the fast marker search, must
// give exactly what the plain searches give: stored pages are marked with them, and a value that
// differs by one marker would change a candidate's mark.
#include "tagreader.h"
#include "tagtext.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Texts made of the few characters that markers are built from, so that markers, near misses,
// nesting, stray close markers and cut-off markers all turn up often.
std::string randomTagText(std::mt19937& random, std::size_t length)
{
    static constexpr std::string_view pieces[] = {"<", ">", "/", "a", "b", "ab", "<a>", "</a>", "<b>", "</b>", "<ab>", "x"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::string text;
    while (text.size() < length)
        text += pieces[pick(random)];
    return text;
}

TEST(TagReader, GivesGetTagsValueForEveryName)
{
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty text", ""},
        {"elements in a row", "<a>1</a><b>2</b><ab>3</ab>"},
        {"close marker before the open marker", "</a><a>x</a>"},
        {"first close marker ends the value", "<a><a>x</a>y</a>"},
        {"markers among angle brackets", "<<a>>x<</a>>"},
        {"a marker cut short at the end", "<a>x</a"},
        {"an open marker without its end", "<b>1</b><a"},
        {"empty names", "<>v</> <a></a>"},
        {"a name beginning with a slash", "<//a>v</a> <a>w</a>"},
    };
    const std::string names[] = {"a", "b", "ab", "", "/a", "x", "a>", "<a"};
    for (const auto& c : cases) {
        const TagReader reader(c.text);
        for (const std::string& name : names)
            EXPECT_EQ(reader.value(name), getTag(c.text, name)) << c.what << ", name " << name;
    }

    // The same over many generated texts, short and long.
    std::mt19937 random(20261214);
    for (int n = 0; n < 3000; ++n) {
        const std::string text = randomTagText(random, n % 40 + (n % 100 == 0 ? 600 : 0));
        const TagReader reader(text);
        for (const std::string& name : names)
            ASSERT_EQ(reader.value(name), getTag(text, name)) << "text " << text << ", name " << name;
    }
}

TEST(TagReader, TellsApartNamesOfTheSameLengthAndEnds)
{
    // Look-ups first compare a name's length and its first and last character: names alike in
    // those, and very long names whose lengths no longer fit, must still be read from the text.
    const std::string longName(40000, 'n');
    const std::string longerName(40001, 'n');
    const std::string text = "<axa>1</ayb><aya>2</axa></aya><" + longerName + ">3</" + longName + "><" + longName +
                             ">4</" + longerName + "></" + longName + "><ab>5</ab>";
    const TagReader reader(text);
    for (const std::string& name : {std::string("axa"), std::string("aya"), std::string("ayb"), longName, longerName,
                                    std::string(39999, 'n'), std::string("ab")})
        EXPECT_EQ(reader.value(name), getTag(text, name)) << "name of " << name.size() << " characters";

    // A part ending inside a long marker's name finds no such marker, as reading the part would.
    const std::size_t cut = text.find(">4</") + 35000;
    const TagReader part = reader.part(0, cut);
    const std::string partText = text.substr(0, cut);
    for (const std::string& name : {longName, longerName, std::string("ab")}) {
        EXPECT_EQ(part.value(name), getTag(partText, name)) << "name of " << name.size() << " characters";
        const std::size_t close = part.markerFrom(name, true, 0);
        EXPECT_EQ(close == part.markerCount() ? std::string::npos : part.markerPlace(close), findMarker(partText, "</" + name + ">"))
            << name.size();
    }
}

TEST(TagReader, InsideAnElementStartsAfterItsOpenMarker)
{
    // The open marker "<<a>" holds the start of the marker "<a>": the part inside the element
    // must not list that one, which stands before the part.
    const std::string text = "<<a>v<b>w</b></<a>";
    const TagReader reader(text);
    const auto [open, close] = reader.openAndCloseFrom("<a", 0);
    ASSERT_LT(close, reader.markerCount());
    const TagReader inside = reader.inside(open, close);
    EXPECT_EQ(inside.text(), "v<b>w</b>");
    ASSERT_EQ(inside.markerCount(), 2u);
    EXPECT_EQ(inside.markerPlace(0), 1u);
    EXPECT_EQ(inside.value("b"), "w");
}

TEST(TagReader, ReadsNumbersAsGetTagIntDoes)
{
    const std::string text = "<n>42</n><bad>4x</bad><big>99999999999</big><neg> -7</neg>";
    const TagReader reader(text);
    for (const char* name : {"n", "bad", "big", "neg", "missing"})
        EXPECT_EQ(reader.getInt(name, -5), getTagInt(text, name, -5)) << name;
}

TEST(FindMarker, FindsWhatFindFindsFromAnyStart)
{
    // Long texts take the search over sixteen places at once, and the places near the end the
    // search one by one: markers are put at every distance from both ends.
    std::mt19937 random(1214);
    const std::string markers[] = {"<a>", "</a>", "<ab>", "</ab>", "<>", "a", "", "<questionFile12>"};
    for (int n = 0; n < 2000; ++n) {
        std::string text = randomTagText(random, static_cast<std::size_t>(n % 90));
        if (n % 7 == 0)
            text = std::string(static_cast<std::size_t>(n % 50), 'Q') + "<questionFile12>" + std::string(static_cast<std::size_t>(n % 33), 'Q');
        for (const std::string& marker : markers) {
            for (std::size_t from : {std::size_t(0), std::size_t(1), text.size() / 2, text.size(), text.size() + 1})
                ASSERT_EQ(findMarker(text, marker, from), std::string_view(text).find(marker, from))
                    << "text " << text << ", marker " << marker << ", from " << from;
        }
    }
}

TEST(TagReader, APartReadsAsTheTextOfThePartDoes)
{
    // Parts cut through markers, start inside names and end before a marker's ">"; each must read
    // as the part's own text reads, and find markers as findMarker does. "<a" names markers that
    // begin before another one ("<<a>").
    std::mt19937 random(141226);
    const std::string names[] = {"a", "b", "ab", "", "x", "<a"};
    for (int n = 0; n < 1500; ++n) {
        const std::string text = randomTagText(random, static_cast<std::size_t>(n % 60));
        const TagReader whole(text);
        std::uniform_int_distribution<std::size_t> place(0, text.size());
        std::size_t from = place(random);
        std::size_t to = place(random);
        if (from > to)
            std::swap(from, to);
        const std::string part = text.substr(from, to - from);
        const TagReader read = whole.part(from, to);
        // A part of a part, as the blocks of a page's objects are read.
        const TagReader inner = read.part(part.size() / 3, part.size() - part.size() / 4);
        const std::string innerText = part.substr(part.size() / 3, part.size() - part.size() / 4 - part.size() / 3);
        ASSERT_EQ(read.text(), part);
        for (const std::string& name : names) {
            ASSERT_EQ(read.value(name), getTag(part, name)) << "part " << part << " of " << text << ", name " << name;
            ASSERT_EQ(inner.value(name), getTag(innerText, name)) << "part " << innerText << " of " << text << ", name " << name;
            // Markers found by number from any place, and the part inside an element found so.
            const auto placeOf = [&](std::size_t marker) { return marker == read.markerCount() ? std::string::npos : read.markerPlace(marker); };
            for (std::size_t start : {std::size_t(0), part.size() / 2, part.size()}) {
                const std::size_t first = read.firstMarkerFrom(start);
                for (const bool close : {false, true}) {
                    const std::string marker = (close ? "</" : "<") + name + ">";
                    ASSERT_EQ(placeOf(read.markerFrom(name, close, first)), findMarker(part, marker, start))
                        << "part " << part << ", marker " << marker << ", from " << start;
                }
                const auto [open, close] = read.openAndCloseFrom(name, first);
                ASSERT_EQ(placeOf(open), findMarker(part, "<" + name + ">", start)) << "part " << part << ", from " << start;
                ASSERT_EQ(placeOf(close), findMarker(part, "</" + name + ">", start)) << "part " << part << ", from " << start;
                if (open < close && close < read.markerCount()) {
                    const std::size_t valueStart = read.markerPlace(open) + name.size() + 2;
                    const std::string value = part.substr(valueStart, read.markerPlace(close) - valueStart);
                    const TagReader inside = read.inside(open, close);
                    ASSERT_EQ(inside.text(), value);
                    for (std::size_t k = 0; k < inside.markerCount(); ++k)
                        ASSERT_EQ(value.at(inside.markerPlace(k)), '<') << "value " << value << " in " << part;
                    for (const std::string& other : names)
                        ASSERT_EQ(inside.value(other), getTag(value, other)) << "value " << value << " in " << part << ", name " << other;
                }
            }
        }
    }
}

} // namespace
