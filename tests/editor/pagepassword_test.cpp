// Protected pages in the editor: the page file keeps a digest, never the password; the author's
// remembered digests open the page after a restart; a colleague types it once and then opens the
// author's other pages; an older page holding the password itself still opens and is given the
// digest at its next save.
#include "editorfixture.h"

#include "ovfile.h"
#include "pagepasswords.h"
#include "tagtext.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QAction>

#include <algorithm>

namespace {

class PagePasswords : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        keepDigestsQuick();
    }

    // A remembered list of the fewest rounds a page allows, in the present settings store: the
    // editor makes new digests with the list's count, which keeps these tests quick.
    static void keepDigestsQuick()
    {
        pagepasswords::Remembered quick(pagepasswords::fewestRounds);
        quick.remember("unused");
        platform::Registry registry;
        ASSERT_TRUE(quick.write(registry));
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

    int prompts(const TMainForm& form) const
    {
        return static_cast<int>(std::count(boxes.shown.begin(), boxes.shown.end(), form.messageText(440)));
    }

    // Opens the page; true when a window shows it afterwards.
    static bool opens(TMainForm& form, const std::string& path)
    {
        const int before = form.pageWindows().count();
        form.openPageFile(path, false);
        return form.pageWindows().count() == before + 1 && form.pageWindows().activePage()->filePath == path;
    }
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
            page->changeSetting("ovpsswrdadd", "Secret");
            ASSERT_TRUE(page->SaveQuestion());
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
        EXPECT_EQ(prompts(form), 0);
    }

    QTemporaryDir colleague;
    setenv("ORVANDEL_CONFIG_DIR", colleague.path().toLocal8Bit().constData(), 1);
    keepDigestsQuick();
    TMainForm form;
    form.show();
    boxes.password = " SECRET ";
    ASSERT_TRUE(opens(form, one));
    EXPECT_EQ(prompts(form), 1);
    EXPECT_TRUE(form.pageWindows().activePage()->PRemoveMIC->isEnabled());
    EXPECT_TRUE(form.pageWindows().activePage()->windowTitle().endsWith(" (p)"));
    boxes.password.reset();
    ASSERT_TRUE(opens(form, two)) << "the author's other page opens without a question";
    EXPECT_EQ(prompts(form), 1);
}

TEST_F(PagePasswords, AnOlderPageHoldingThePasswordOpensAndGetsTheDigestAtItsNextSave)
{
    const std::string older = pageWith("older.ovq", "<ovpsswrd>Secret</ovpsswrd>");
    const std::string other = pageWith("other.ovq", "<ovpsswrd>Other</ovpsswrd>");
    TMainForm form;
    form.show();
    boxes.password = "secret";
    ASSERT_TRUE(opens(form, older));
    EXPECT_EQ(storedPassword(older), "Secret") << "opening alone writes nothing";
    ASSERT_TRUE(form.pageWindows().activePage()->SaveQuestion());
    const std::string stored = storedPassword(older);
    EXPECT_TRUE(pagepasswords::isDigestForm(stored)) << stored;
    EXPECT_TRUE(pagepasswords::opens(stored, "Secret"));

    EXPECT_FALSE(opens(form, other)) << "a wrong password leaves the page closed";
    boxes.password.reset();
    EXPECT_FALSE(opens(form, other)) << "so does a cancelled question";
    EXPECT_EQ(prompts(form), 3);
}

} // namespace
