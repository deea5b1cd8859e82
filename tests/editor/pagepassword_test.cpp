// Protected pages in the editor: the page file keeps a digest, never the password; the author's
// remembered digests open the page after a restart; a colleague types it once in the page password
// window and then opens the author's other pages; an older page holding the password itself still
// opens and is given the digest at its next save; the protect commands take the password from the
// window's set mode.
#include "editorfixture.h"
#include "passwordanswers.h"

#include "ovfile.h"
#include "pagepasswords.h"
#include "tagtext.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QAction>
#include <QComboBox>

#include <algorithm>

namespace {

class PagePasswords : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        keepDigestsQuick();
        dialogs.answerModal = std::ref(passwords);
    }

    // A remembered list of the fewest rounds a page allows, in the present settings store: the
    // editor makes new digests with the list's count, which keeps these tests quick.
    static void keepDigestsQuick()
    {
        pagepasswords::Remembered quick(pagepasswords::fewestRounds);
        quick.remember("unused");
        platform::Registry registry;
        ASSERT_TRUE(quick.writeMerged(registry));
    }

    std::string documentPath(const char* name) const { return (documents.path() + "/" + name).toStdString(); }

    std::string pageWith(const char* name, const std::string& settings)
    {
        const std::string path = documentPath(name);
        EXPECT_TRUE(saveOvFile("<ovQuestion><qSettings><xSize>640</xSize><ySize>434</ySize>" + settings +
                                   "</qSettings></ovQuestion>",
                               path));
        return path;
    }

    static std::string storedPassword(const std::string& path) { return getTag(getTag(ovOpen(path), "qSettings"), "ovpsswrd"); }


    // Opens the page; true when a window shows it afterwards.
    static bool opens(TMainForm& form, const std::string& path)
    {
        const int before = form.pageWindows().count();
        form.openPageFile(path, false);
        return form.pageWindows().count() == before + 1 && form.pageWindows().activePage()->document().filePath == path;
    }

    AnsweredDialogs dialogs;
    PasswordAnswers passwords;
};

TEST_F(PagePasswords, AProtectedPageOpensForItsAuthorAfterARestartAndForAColleagueWhoTypedItOnce)
{
    const std::string one = pageWith("one.ovq", "");
    const std::string two = pageWith("two.ovq", "");
    {
        TMainForm form;
        form.show();
        for (const std::string& path : {one, two}) {
            ASSERT_TRUE(opens(form, path));
            TMDIChild* page = form.pageWindows().activePage();
            page->page().changeSetting("ovpsswrdadd", "Secret");
            ASSERT_TRUE(page->pageFile().SaveQuestion());
            EXPECT_TRUE(pagepasswords::isDigestForm(storedPassword(path)));
            EXPECT_EQ(ovOpen(path).find("ecret"), std::string::npos) << "the password is nowhere in the file";
        }
        form.close();
    }
    {
        TMainForm form; // the same user's next run reopens both pages
        form.show();
        std::vector<std::string> reopened = form.pageWindows().filePaths();
        std::sort(reopened.begin(), reopened.end());
        EXPECT_EQ(reopened, (std::vector<std::string>{one, two}));
        EXPECT_EQ(passwords.asked, 0);
    }

    QTemporaryDir colleague;
    setenv("ORVANDEL_CONFIG_DIR", colleague.path().toLocal8Bit().constData(), 1);
    keepDigestsQuick();
    TMainForm form;
    form.show();
    passwords.attempts = {"  secret "};
    ASSERT_TRUE(opens(form, one));
    EXPECT_EQ(passwords.asked, 1);
    EXPECT_EQ(passwords.prompts, std::vector<std::string>{form.messageText(591) + "\none"}) << "names the page";
    EXPECT_TRUE(form.pageWindows().activePage()->PRemoveMIC->isEnabled());
    EXPECT_TRUE(form.pageWindows().activePage()->windowTitle().endsWith(" (p)"));
    passwords.attempts.clear();
    ASSERT_TRUE(opens(form, two)) << "the author's other page opens without a question";
    EXPECT_EQ(passwords.asked, 1);
}

TEST_F(PagePasswords, AnOlderPageHoldingThePasswordOpensAndGetsTheDigestAtItsNextSave)
{
    const std::string older = pageWith("older.ovq", "<ovpsswrd>Secret</ovpsswrd>");
    const std::string other = pageWith("other.ovq", "<ovpsswrd>Other</ovpsswrd>");
    TMainForm form;
    form.show();
    passwords.attempts = {"secret"};
    ASSERT_TRUE(opens(form, older));
    EXPECT_EQ(storedPassword(older), "Secret") << "opening alone writes nothing";
    ASSERT_TRUE(form.pageWindows().activePage()->pageFile().SaveQuestion());
    const std::string stored = storedPassword(older);
    EXPECT_TRUE(pagepasswords::isDigestForm(stored)) << stored;
    EXPECT_TRUE(pagepasswords::opens(stored, "Secret"));

    EXPECT_FALSE(opens(form, other)) << "a wrong password, then Cancel, leaves the page closed";
    EXPECT_EQ(passwords.warnings, std::vector<std::string>{form.messageText(499)});
    passwords.attempts.clear();
    EXPECT_FALSE(opens(form, other)) << "so does Cancel at once";
    EXPECT_EQ(passwords.asked, 3);
}

// Set mode from the protect commands: the run's list keeps every password, the drop-down the 20
// newest; the pages keep the digest of the trimmed password, which a colleague's run asks for.
TEST_F(PagePasswords, ProtectingPagesTakesThePasswordFromTheWindow)
{
    const std::string one = pageWith("one.ovq", "");
    const std::string two = pageWith("two.ovq", "");
    {
        TMainForm form;
        form.show();
        ASSERT_TRUE(opens(form, one));
        for (int n = 1; n <= 24; ++n) {
            passwords.attempts = {"pw" + std::to_string(n)};
            form.protectPages(false);
        }
        ASSERT_TRUE(opens(form, two));
        passwords.attempts = {" pw "};
        form.protectPages(true);
        EXPECT_EQ(passwords.prompts.front(), form.messageText(592) + "\none") << "names the page it protects";
        EXPECT_EQ(passwords.prompts.back(), form.messageText(593)) << "every open page";
        EXPECT_TRUE(form.rememberedPasswords.starts_with("<p>pw</p><p>pw24</p><p>pw23</p>"));
        EXPECT_EQ(std::count(form.rememberedPasswords.begin(), form.rememberedPasswords.end(), '/'), 25)
            << "all 25 in the run's list";
        const QComboBox* listed = form.passwordWindow->ovPWordPWordCB;
        ASSERT_EQ(listed->count(), 20);
        EXPECT_EQ(listed->itemText(0), "pw");
        EXPECT_EQ(listed->itemText(19), "pw6");
        for (TMDIChild* page : form.pageWindows().windows())
            if (!page->document().filePath.empty()) {
                ASSERT_TRUE(page->pageFile().SaveQuestion());
            }
        form.close();
    }
    for (const std::string& path : {one, two}) {
        const std::string stored = storedPassword(path);
        EXPECT_TRUE(pagepasswords::isDigestForm(stored)) << stored;
        EXPECT_TRUE(pagepasswords::opens(stored, "pw"));
        EXPECT_FALSE(pagepasswords::opens(stored, "pw24"));
    }

    QTemporaryDir colleague;
    setenv("ORVANDEL_CONFIG_DIR", colleague.path().toLocal8Bit().constData(), 1);
    keepDigestsQuick();
    TMainForm form;
    form.show();
    passwords.asked = 0;
    passwords.attempts.clear();
    EXPECT_FALSE(opens(form, two)) << "Cancel leaves the page closed";
    EXPECT_EQ(passwords.asked, 1);
    passwords.attempts = {"PW"};
    EXPECT_TRUE(opens(form, two));
    EXPECT_EQ(passwords.asked, 2);
}

} // namespace
