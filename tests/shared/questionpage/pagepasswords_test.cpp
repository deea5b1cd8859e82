// Remembered page passwords must survive a restart for the editor, the simple set editor and
// the engine, without the registry ever holding a password that can be read back.
#include "pagepasswords.h"

#include "reporter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using pagepasswords::Remembered;

// The fewest rounds a page allows keep the tests quick; the stored value carries its own count.
constexpr int testRounds = pagepasswords::fewestRounds;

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
    ASSERT_TRUE(remembered.writeMerged(registry));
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
    ASSERT_TRUE(remembered.writeMerged(registry));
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
    EXPECT_FALSE(Remembered(testRounds).writeMerged(registry));
    EXPECT_EQ(stored(), "kept");
}

// A list in another form, or one whose rounds a page would refuse (its pages could never open),
// is not used.
TEST_F(PagePasswordsTest, AValueInAnotherFormIsReportedAndForgotten)
{
    const std::string digest = "<d>" + std::string(64, 'a') + "</d>";
    for (const std::string& value : {std::string("<p>clear</p>"), "<salt>00</salt><rounds>500</rounds>" + digest,
                                    "<salt>00</salt><rounds>2000000</rounds>" + digest}) {
        std::vector<std::string> reports;
        platform::setReporter([&](std::string_view message) { reports.emplace_back(message); });
        registry.openKey("Software\\Orvandel\\All", true);
        registry.writeString("UserData1", value);
        registry.closeKey();
        const Remembered read = Remembered::read(registry);
        platform::setReporter({});
        EXPECT_TRUE(read.empty()) << value;
        EXPECT_FALSE(read.holds("clear"));
        EXPECT_EQ(reports.size(), 1u);
    }
}

// A page protected here keeps a digest of this user's salt: after a restart the remembered
// digests open it without the password. A colleague with a salt of their own must type it once;
// from then on the author's other pages with that password open for the colleague too.
TEST_F(PagePasswordsTest, RememberedDigestsOpenTheirOwnPagesAndTypedOnesAColleaguesPages)
{
    Remembered author(testRounds);
    author.remember("Secret");
    const std::string page = author.pageValue(" Secret ");
    const std::string otherPage = author.pageValue("SECRET");
    EXPECT_TRUE(pagepasswords::isDigestForm(page));
    ASSERT_TRUE(author.writeMerged(registry));
    EXPECT_TRUE(Remembered::read(registry).opens(page));

    QTemporaryDir colleagueFolder;
    platform::Registry colleagueRegistry{colleagueFolder.path().toStdString() + "/registry.db"};
    Remembered colleague(testRounds);
    colleague.remember("secret");
    EXPECT_FALSE(colleague.opens(page)) << "the same password under another salt is another digest";
    colleague.rememberOpening(page, "secret");
    ASSERT_TRUE(colleague.writeMerged(colleagueRegistry));
    const Remembered restarted = Remembered::read(colleagueRegistry);
    EXPECT_TRUE(restarted.opens(page));
    EXPECT_TRUE(restarted.opens(otherPage));
    EXPECT_FALSE(restarted.opens(Remembered(testRounds).pageValue("secret"))) << "a third author's page";
}

TEST_F(PagePasswordsTest, AnOlderPagesPlainPasswordOpensFromTheRememberedDigests)
{
    Remembered remembered(testRounds);
    EXPECT_FALSE(remembered.opens("Secret"));
    remembered.remember("secret");
    EXPECT_TRUE(remembered.opens("SECRET"));
    EXPECT_FALSE(remembered.opens("other"));
    EXPECT_FALSE(remembered.opens("pbkdf2-sha256:10000:zz:00")) << "a broken digest opens nothing";
}

// Two programs run side by side: each read the list at its start, each remembers a new password
// and protects a page with it, and they close in either order. The one that closes last must not
// drop what the other remembered meanwhile, whichever salt each made its digests under.
TEST_F(PagePasswordsTest, ProgramsClosingInEitherOrderKeepEachOthersPasswords)
{
    for (const bool storedBefore : {false, true}) {
        for (const bool editorFirst : {false, true}) {
            registry.openKey("Software\\Orvandel\\All", true);
            registry.deleteValue("UserData1");
            registry.closeKey();
            if (storedBefore) {
                Remembered earlier(testRounds);
                earlier.remember("earlier");
                ASSERT_TRUE(earlier.writeMerged(registry));
            }
            Remembered editor = Remembered::read(registry);
            Remembered lightdeck = Remembered::read(registry);
            if (!storedBefore) {
                editor = Remembered(testRounds);
                lightdeck = Remembered(testRounds);
            }
            editor.remember("fromEditor");
            const std::string editorPage = editor.pageValue("fromEditor");
            lightdeck.remember("fromLightdeck");
            const std::string lightdeckPage = lightdeck.pageValue("fromLightdeck");
            ASSERT_TRUE((editorFirst ? editor : lightdeck).writeMerged(registry));
            ASSERT_TRUE((editorFirst ? lightdeck : editor).writeMerged(registry));

            const Remembered next = Remembered::read(registry);
            const std::string label = std::string(storedBefore ? "a list stored, " : "none stored, ")
                                    + (editorFirst ? "editor first" : "editor last");
            EXPECT_TRUE(next.opens(editorPage)) << label;
            EXPECT_TRUE(next.opens(lightdeckPage)) << label;
            EXPECT_TRUE(next.holds("fromEditor")) << label;
            EXPECT_TRUE(next.holds("fromLightdeck")) << label;
            EXPECT_EQ(next.holds("earlier"), storedBefore) << label;
            for (const char* password : {"fromEditor", "fromLightdeck", "fromeditor", "earlier"})
                EXPECT_EQ(stored().find(password), std::string::npos) << label;
        }
    }
}

TEST_F(PagePasswordsTest, AMergeKeepsTwentyTheNewestFirstAndWritesNothingWithoutANewPassword)
{
    Remembered before(testRounds);
    for (int i = 0; i < 15; ++i)
        before.remember("old" + std::to_string(i));
    ASSERT_TRUE(before.writeMerged(registry));
    const std::string earlierValue = stored();
    EXPECT_FALSE(Remembered::read(registry).writeMerged(registry)) << "nothing new in this run";
    EXPECT_EQ(stored(), earlierValue);

    Remembered run = Remembered::read(registry);
    for (int i = 0; i < 10; ++i)
        run.remember("new" + std::to_string(i));
    run.remember("old14"); // already stored: once, in front
    ASSERT_TRUE(run.writeMerged(registry));
    const Remembered next = Remembered::read(registry);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(next.holds("new" + std::to_string(i))) << i;
    EXPECT_TRUE(next.holds("old14"));
    EXPECT_TRUE(next.holds("old5"));
    EXPECT_FALSE(next.holds("old4")) << "21st and later are dropped";
    EXPECT_FALSE(next.holds("old0"));
}

TEST_F(PagePasswordsTest, AMergeReplacesAStoredValueInAnotherForm)
{
    registry.openKey("Software\\Orvandel\\All", true);
    registry.writeString("UserData1", "<p>clear</p>");
    registry.closeKey();
    Remembered run(testRounds);
    run.remember("typed");
    ASSERT_TRUE(run.writeMerged(registry));
    EXPECT_TRUE(Remembered::read(registry).holds("typed"));
    EXPECT_EQ(stored().find("clear"), std::string::npos);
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

namespace {

// Opening a page tried every password typed in the run against its digest, each try costing the
// digest's rounds: a page made with the most rounds the form allows took 1.6 seconds a try, and
// 20 passwords held the window for half a minute. A digest of more rounds than the suite writes
// is left to the password window, which checks the one password typed; the others open as before.
TEST(TypedPagePasswords, OpenOnlyDigestsOfTheRoundsTheSuiteWrites)
{
    const std::string typed = "<p>Secret</p><p>first</p>";
    const std::string salt = "a colleague's salt";
    // One round more than the suite writes already counts: the password typed is the page's.
    const std::string slow = pagepasswords::storedForm("secret", salt, pagepasswords::defaultRounds + 1);
    const struct {
        const char* shows;
        std::string stored;
        bool opens;
    } rows[] = {
        {"a digest of few rounds", pagepasswords::storedForm("SECRET", salt, pagepasswords::fewestRounds), true},
        {"another password", pagepasswords::storedForm("other", salt, pagepasswords::fewestRounds), false},
        {"an older page's plain password", "Secret", true},
        {"a digest of more rounds than the suite writes", slow, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(pagepasswords::typedPasswordOpens(row.stored, typed), row.opens) << row.shows;
    EXPECT_FALSE(pagepasswords::typedPasswordOpens(pagepasswords::storedForm("secret", salt, pagepasswords::fewestRounds), ""))
        << "no password typed";
}

} // namespace
