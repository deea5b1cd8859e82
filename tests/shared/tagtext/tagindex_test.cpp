// The index must answer every lookup exactly as the plain search does, on any text: these cases
// compare the two on hand-made and on random texts full of angle brackets.
#include "indexedtext.h"
#include "tagindex.h"
#include "tagtext.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const char* const names[] = {"a", "b", "ab", "", "/a", "a>b", "a<b", "questionFile1"};

// The index and the one-pass search of several names both answer as the plain search.
void expectSameAsSearch(const std::string& text)
{
    const TagIndex index(text);
    std::vector<std::string_view> wanted(std::begin(names), std::end(names));
    const std::vector<std::string_view> inOnePass = getTagViews(text, wanted);
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        const std::string_view searched = getTagView(text, wanted[k]);
        EXPECT_EQ(index.view(wanted[k]), searched) << "text \"" << text << "\" name \"" << wanted[k] << "\"";
        EXPECT_EQ(inOnePass[k], searched) << "text \"" << text << "\" name \"" << wanted[k] << "\"";
    }
}

TEST(TagIndex, AnswersAsTheSearchOnHandMadeTexts)
{
    const std::string texts[] = {
        "",
        "<a>x</a>",
        "<a><a>x</a>y</a>",
        "</a><a>x</a>",
        "<ab>1</ab><b>2</b>",
        "<<a>>x<</a>>",
        "<a>x</a",
        "x<a>",
        "<a<b>1</a<b></b>",
        "<a>b>x</a>b>",
        "<>e</>",
        "< a>x</a>",
        "<a>1</a> <a>2</a>",
        "<questionFile1>QUJD</questionFile1><questionFile10>x</questionFile10>",
        "a < b and <a>x</a> > c",
    };
    for (const std::string& text : texts)
        expectSameAsSearch(text);

    // A view of nothing holds no address at all.
    const std::string_view nothing;
    EXPECT_EQ(TagIndex(nothing).view("a"), "");
    EXPECT_EQ(getTagViews(nothing, std::vector<std::string_view>{"a"}).front(), "");
}

TEST(TagIndex, AnswersAsTheSearchOnRandomTexts)
{
    const char* const fragments[] = {"<", ">", "/", "a", "b", "<a>", "</a>", "<b>", "</b>", " "};
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const auto length = random() % 16;
        for (unsigned k = 0; k < length; ++k)
            text += fragments[random() % std::size(fragments)];
        expectSameAsSearch(text);
    }
}

TEST(TagIndex, AnswersAsTheSearchOnLongTexts)
{
    // Texts are read in blocks: markers and runs of other characters of every length, so that
    // markers straddle the blocks' edges and runs without a marker are skipped, an open "<"
    // pending across them or not.
    const char* const fragments[] = {"<", ">", "/", "<a>", "</a>", "<b>", "</b>", "<ab>", "</ab>"};
    std::mt19937 random(13);
    for (int round = 0; round < 1500; ++round) {
        std::string text;
        for (unsigned k = random() % 12; k > 0; --k) {
            text += fragments[random() % std::size(fragments)];
            text.append(random() % 4 == 0 ? random() % 200 : random() % 3, 'x');
        }
        expectSameAsSearch(text);
    }
}

TEST(TagIndex, AnswersAsTheSearchOnRepeatedRuns)
{
    // A settings text repeats one run of markers per question. Here the runs hold names of one
    // length that differ in a character (n10, n11, ...), change from run to run, and name more
    // markers than the first table holds, so it grows while runs repeat.
    std::mt19937 random(3);
    std::string text;
    for (int run = 0; run < 3000; ++run) {
        const std::string name = "n" + std::to_string(random() % (run < 1500 ? 20 : 400));
        text += "<ref><" + name + ">" + std::to_string(run) + "</" + name + "></ref>";
    }
    const TagIndex index(text);
    for (int k = 0; k < 401; ++k) {
        const std::string name = "n" + std::to_string(k);
        ASSERT_EQ(index.view(name), getTagView(text, name)) << name;
        ASSERT_EQ(index.view("/" + name), getTagView(text, "/" + name)) << name;
    }
    EXPECT_EQ(index.view("ref"), getTagView(text, "ref"));
}

TEST(TagIndex, ReadsALongRunOfOpenBracketsOnce)
{
    // A hostile text of brackets without a close one: each character is looked at once, so this
    // returns at once instead of after a search from every "<".
    const std::string text = std::string(2'000'000, '<') + "<a>x</a>";
    EXPECT_EQ(TagIndex(text).view("a"), "x");
}

TEST(IndexedText, SetTagAnswersAsOnThePlainText)
{
    // Elements added in front keep the index; any other change builds it again. Values and names
    // with angle brackets, elements present or missing, and open markers at the junction.
    const char* const fragments[] = {"<", ">", "/", "a", "b", "<a>", "</a>", "<b>", "</b>", " "};
    const char* const values[] = {"1", "", "<a>", "x</a>", "<", "b>"};
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        std::string plain;
        for (unsigned k = random() % 12; k > 0; --k)
            plain += fragments[random() % std::size(fragments)];
        IndexedText indexed(plain);
        for (int change = 0; change < 4; ++change) {
            indexed.view("a"); // builds the index
            const char* name = names[random() % std::size(names)];
            const char* value = values[random() % std::size(values)];
            plain = setTag(plain, name, value);
            indexed.setTag(name, value);
            ASSERT_EQ(indexed.str(), plain);
            for (const char* looked : names)
                ASSERT_EQ(indexed.view(looked), getTagView(plain, looked))
                    << "text \"" << plain << "\" name \"" << looked << "\"";
        }
    }
}

TEST(IndexedText, ChangesDropTheIndex)
{
    IndexedText settings(std::string("<a>1</a><b>2</b>"));
    EXPECT_EQ(getTagInt(settings, "a", 0), 1);
    settings = setTag(settings, "a", "3");
    EXPECT_EQ(getTagInt(settings, "a", 0), 3);

    // Copies and moves of a short text answer from their own characters.
    IndexedText copy = settings;
    settings = std::string("<a>9</a>");
    EXPECT_EQ(getTag(copy, "a"), "3");
    IndexedText moved = std::move(copy);
    EXPECT_EQ(getTag(moved, "b"), "2");
    copy = moved;
    moved.clear();
    EXPECT_EQ(getTag(moved, "b"), "");
    EXPECT_EQ(getTag(copy, "b"), "2");
}

} // namespace
