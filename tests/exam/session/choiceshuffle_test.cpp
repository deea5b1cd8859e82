// The shuffle of numbered choice/button pairs: which pairs take part, and that every choice
// stays with its button while each pair takes exactly one place.
#include "choiceshuffle.h"

#include "fixedrandom.h"
#include "tagtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The text and the top coordinate both derive from the caller's values, so a test can tell which
// choice it holds and which place it has taken.
std::string choice(int n, int top)
{
    return "<ovString>Choice " + std::to_string(n) + "</ovString><textLeft>60</textLeft><textTop>"
        + std::to_string(top) + "</textTop>";
}

std::string button(int n, int top)
{
    return "<ButtonName>Button " + std::to_string(n) + "</ButtonName><buttonLeft>30</buttonLeft><buttonTop>"
        + std::to_string(top) + "</buttonTop>";
}

TEST(ChoiceShuffle, PairsEndAtTheFirstMissingNumber)
{
    // Choice 3 and button 4 are missing. Index 2 holds choice 4 in one list and button 3 in the
    // other, so pairing by index instead of by number would wrongly yield a third pair.
    const std::vector<std::string> texts = {choice(1, 10), choice(2, 20), choice(4, 40)};
    const std::vector<std::string> buttons = {button(1, 10), button(2, 20), button(3, 30)};
    const std::vector<choiceshuffle::Pair> pairs = choiceshuffle::pairsOf(texts, buttons);
    EXPECT_EQ(pairs, (std::vector<choiceshuffle::Pair>{{0, 0}, {1, 1}}));
}

TEST(ChoiceShuffle, TwelvePairsKeepEveryChoiceWithItsButtonAndEachPlaceOnce)
{
    std::vector<std::string> texts, buttons;
    for (int n = 1; n <= 12; ++n) {
        // Tops run from 120 to 340 in steps of 20, all different, so a top identifies one place.
        texts.push_back(choice(n, 100 + 20 * n));
        buttons.push_back(button(n, 100 + 20 * n));
    }
    // "Button 1" and "Choice 1" stand in the blocks of 10, 11 and 12 too.
    ASSERT_EQ(choiceshuffle::pairsOf(texts, buttons).size(), 12u);
    // The callback ignores its bound and returns 12, 17, 22 and so on, so the draws vary but
    // repeat exactly on every run.
    std::uint32_t draw = 7;
    testenv::FixedRandom random([&draw](std::uint32_t) { return draw += 5; });
    ASSERT_TRUE(choiceshuffle::shuffle(texts, buttons, platform::randomSource()));

    std::set<int> places;
    // Without this flag, a shuffle that left everything where it was would pass the other checks.
    bool moved = false;
    for (int n = 1; n <= 12; ++n) {
        const std::string& text = texts[static_cast<std::size_t>(n - 1)];
        const std::string& pressed = buttons[static_cast<std::size_t>(n - 1)];
        // The fallbacks differ, -1 here and -2 for the button, so two missing coordinates cannot
        // pass as equal.
        const int top = getTagInt(text, "textTop", -1);
        EXPECT_EQ(getTagInt(pressed, "buttonTop", -2), top) << "choice " << n << " moved without its button";
        EXPECT_NE(text.find(choiceshuffle::marker), std::string::npos);
        EXPECT_NE(pressed.find(choiceshuffle::marker), std::string::npos);
        places.insert(top);
        moved = moved || top != 100 + 20 * n;
    }
    EXPECT_EQ(places.size(), 12u) << "two pairs on one place";
    EXPECT_TRUE(moved);
}

TEST(ChoiceShuffle, ADrawThatNeverCompletesStillGivesEveryNumberOnce)
{
    testenv::FixedRandom stuck([](std::uint32_t) { return 2; });
    // The first draw takes 2; every later draw repeats it, and the numbers still unused follow in
    // ascending order: 0, 1, 3.
    EXPECT_EQ(choiceshuffle::drawOrder(4, platform::randomSource()), (std::vector<std::size_t>{2, 0, 1, 3}));
    EXPECT_TRUE(choiceshuffle::drawOrder(0, platform::randomSource()).empty());
}

TEST(ChoiceShuffle, NoPairNoChange)
{
    // Both lists have an entry, but no number 1 exists among the choices, so pairing ends before
    // it begins.
    std::vector<std::string> texts = {choice(2, 10)};
    std::vector<std::string> buttons = {button(1, 10)};
    const auto before = texts;
    testenv::FixedRandom random([](std::uint32_t) { return 0; });
    EXPECT_FALSE(choiceshuffle::shuffle(texts, buttons, platform::randomSource()));
    EXPECT_EQ(texts, before);
}

} // namespace
