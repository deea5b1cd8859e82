// Remembered page passwords must survive a restart for the editor, the simple set editor and
// the engine, without the registry ever holding a password that can be read back.
#include "pagepasswords.h"

#include "reporter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using pagepasswords::Remembered;

// Few rounds keep the tests quick; the stored value carries its own count.
constexpr int testRounds = 500;

class PagePasswordsTest : public testing::Test {
protected:
    std::string stored()
    {
        registry.openKey("Software\\Orvandel\\All", true);
        const std::string value = registry.readString("UserData1", "");
        registry.closeKey();
        return value;
    }

    QTemporaryDir folder;
    platform::Registry registry{folder.path().toStdString() + "/registry.db"};
};

TEST_F(PagePasswordsTest, ARememberedPasswordIsConfirmedAfterARestartButNotStoredReadably)
{
    Remembered remembered(testRounds);
    remembered.remember("Secret7");
    remembered.remember("other");
    ASSERT_TRUE(remembered.write(registry));
    const std::string value = stored();
    EXPECT_EQ(value.find("Secret7"), std::string::npos);
    EXPECT_EQ(value.find("secret7"), std::string::npos);

    const Remembered again = Remembered::read(registry);
    EXPECT_TRUE(again.holds("Secret7"));
    EXPECT_TRUE(again.holds("SECRET7")); // pages compare passwords lower-cased
    EXPECT_TRUE(again.holds("other"));
    EXPECT_FALSE(again.holds("secret"));
}

TEST_F(PagePasswordsTest, TwentyAreKeptTheNewestFirst)
{
    Remembered remembered(testRounds);
    for (int i = 0; i < 22; ++i)
        remembered.remember("pw" + std::to_string(i));
    remembered.remember("pw5"); // again: moves to the front, once
    ASSERT_TRUE(remembered.write(registry));
    const Remembered again = Remembered::read(registry);
    EXPECT_TRUE(again.holds("pw5"));
    EXPECT_TRUE(again.holds("pw21"));
    EXPECT_TRUE(again.holds("pw2"));
    EXPECT_FALSE(again.holds("pw1"));
    EXPECT_FALSE(again.holds("pw0"));
}

TEST_F(PagePasswordsTest, NothingToRememberWritesNothing)
{
    registry.openKey("Software\\Orvandel\\All", true);
    registry.writeString("UserData1", "kept");
    registry.closeKey();
    EXPECT_FALSE(Remembered(testRounds).write(registry));
    EXPECT_EQ(stored(), "kept");
}

TEST_F(PagePasswordsTest, AValueInAnotherFormIsReportedAndForgotten)
{
    std::vector<std::string> reports;
    platform::setReporter([&](std::string_view message) { reports.emplace_back(message); });
    registry.openKey("Software\\Orvandel\\All", true);
    registry.writeString("UserData1", "<p>clear</p>");
    registry.closeKey();
    const Remembered read = Remembered::read(registry);
    platform::setReporter({});
    EXPECT_TRUE(read.empty());
    EXPECT_FALSE(read.holds("clear"));
    EXPECT_EQ(reports.size(), 1u);
}

TEST(PagePasswordElementsTest, TheSessionListGivesUpToTwentyUntilTheFirstEmpty)
{
    EXPECT_EQ(pagepasswords::passwordsOf("<p>a</p><p>b</p><p></p><p>c</p>"), (std::vector<std::string>{"a", "b"}));
    std::string many;
    for (int i = 0; i < 25; ++i)
        many += "<p>x" + std::to_string(i) + "</p>";
    EXPECT_EQ(pagepasswords::passwordsOf(many).size(), 20u);
}

} // namespace
