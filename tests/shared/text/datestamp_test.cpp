// Date stamps are stored in pages and results and shown in reports; unique names become object
// ids in stored pages. Clock and random source are fixed so the expected texts are exact.
#include "datestamp.h"
#include "uniquename.h"

#include "fixedclock.h"
#include "randomsource.h"

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

namespace {

class ScriptedRandom final : public platform::RandomSource {
public:
    std::vector<std::uint32_t> numbers;
    std::vector<std::uint32_t> bounds;
    std::uint32_t below(std::uint32_t bound) override
    {
        bounds.push_back(bound);
        const std::uint32_t n = numbers.empty() ? 0 : numbers.front();
        if (!numbers.empty())
            numbers.erase(numbers.begin());
        return n;
    }
};

class FixedTimeAndChance : public testing::Test {
protected:
    FixedClock clock;
    ScriptedRandom random;

    void SetUp() override
    {
        clock.time = {2011, 3, 5, 14, 30, 5, 0};
        platform::setClock(&clock);
        platform::setRandomSource(&random);
    }
    void TearDown() override
    {
        platform::setClock(nullptr);
        platform::setRandomSource(nullptr);
    }
};

TEST_F(FixedTimeAndChance, DateStampIsFourteenDigitsWithLeadingZeros)
{
    EXPECT_EQ(dateStamp(), "20110305143005");
    clock.time = {987, 12, 31, 0, 0, 9, 999};
    EXPECT_EQ(dateStamp(), "09871231000009");
}

TEST_F(FixedTimeAndChance, UniqueNameWritesStampAndRandomNumberInElevenBase62Digits)
{
    // 2011030514300542 in base 62 (0-9, a-z, A-Z), worked out by hand.
    random.numbers = {42};
    EXPECT_EQ(uniqueName("T"), "T009d3jPTWhw");
    ASSERT_EQ(random.bounds.size(), 1u);
    EXPECT_EQ(random.bounds[0], 99999u);

    // The largest random number still fits: 2011030514300599998.
    random.numbers = {99998};
    EXPECT_EQ(uniqueName("gp"), "gp2oyxxX8ghBA");

    // Random 0 adds one digit "0": 201103051430050.
    random.numbers = {0};
    EXPECT_EQ(uniqueName(""), "000V6wYZoqu");
}

TEST_F(FixedTimeAndChance, UniqueNamesOfOneSecondDifferByTheirRandomNumber)
{
    random.numbers = {1, 2};
    const std::string first = uniqueName("FB");
    const std::string second = uniqueName("FB");
    EXPECT_NE(first, second);
    for (const std::string& name : {first, second}) {
        ASSERT_EQ(name.size(), 13u) << name;
        EXPECT_EQ(name.substr(0, 2), "FB");
        for (char c : name.substr(2))
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << name;
    }
}

// Paste and set conversion make many names in one second: a random number drawn again gave the
// same name twice, and two objects of a page shared one id.
TEST_F(FixedTimeAndChance, UniqueNamesNeverRepeatEvenWithTheSameRandomNumber)
{
    random.numbers = {7, 7, 7};
    const std::string names[] = {uniqueName("FB"), uniqueName("FB"), uniqueName("FB")};
    for (std::size_t k = 0; k < std::size(names); ++k) {
        EXPECT_EQ(names[k].size(), 13u) << names[k];
        for (std::size_t j = 0; j < k; ++j)
            EXPECT_NE(names[j], names[k]);
    }
}

TEST_F(FixedTimeAndChance, UniqueNameBeyondSixtyFourBitsTakesASecondRandomNumber)
{
    // A year of five digits makes the stamp and random number too long for 64 bits.
    clock.time = {99999, 1, 1, 0, 0, 0, 0};
    random.numbers = {99998, 61};
    EXPECT_EQ(uniqueName("S"), "S0000000000Z");
    EXPECT_EQ(random.bounds, (std::vector<std::uint32_t>{99999, 99999}));
}

struct StampCase {
    const char* what;
    std::string stamp;
    int mode;
    std::string expected;
};

TEST(DateStampText, LayoutsByLengthAndMode)
{
    const StampCase cases[] = {
        {"day stamp, any mode", "20110305", 0, "05 March 2011"},
        {"day stamp ignores mode", "20110305", 1, "05 March 2011"},
        {"day stamp with month 13 keeps the digits", "20111305", 2, "05 13 2011"},
        {"default layout is 24-hour", "20110305143005", 0, "14:30 05/03/2011"},
        {"unknown mode is the default layout", "20110305143005", 7, "14:30 05/03/2011"},
        {"mode 1 is the day with slashes", "20110305143005", 1, "05/03/2011"},
        {"mode 2 afternoon", "20110305143005", 2, "2:30 pm, 05 March 2011"},
        {"mode 2 midnight", "20110305000500", 2, "0:05 am, 05 March 2011"},
        {"mode 2 noon", "20110305120500", 2, "12:05 pm, 05 March 2011"},
        {"mode 2 morning loses the leading zero", "20110305090000", 2, "9:00 am, 05 March 2011"},
        {"mode 2 December", "20111231235959", 2, "11:59 pm, 31 December 2011"},
        {"mode 3 is the long date", "20110305143005", 3, "05 March 2011"},
        {"longer stamps use the first fourteen", "20110305143005123", 0, "14:30 05/03/2011"},
        {"month 00 stays as its digits", "20110005143005", 3, "05 00 2011"},
        {"mode 2 with an hour that is no number", "20110305ab3005", 2, ""},
        {"empty", "", 0, ""},
        {"ten characters, mode 0", "2011030514", 0, ""},
        {"ten characters, mode 1", "2011030514", 1, ""},
        {"ten characters, mode 2", "2011030514", 2, ""},
        {"ten characters, mode 3", "2011030514", 3, ""},
        {"thirteen characters", "2011030514300", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateStampText(c.stamp, c.mode), c.expected) << c.what;
}

} // namespace
