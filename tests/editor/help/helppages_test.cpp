// The help pages the editor and the simple set editor open: every topic the code can ask for has its page, the pages link
// only to pages that exist, use no scripts, and show their title in a real browser. Set
// ORVANDEL_SCREENSHOTS to a folder to keep pictures of the index and of one topic page.
#include "answeredfiledialogs.h"
#include "browserharness.h"
#include "editorfixture.h"
#include "helptopics.h"
#include "pagecontrol.h"
#include "pagekinds.h"
#include "testenvironment.h"
#include "tinspector.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "ttest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>

#include <set>

namespace {

// Points at the Help folder of testenv::programFolder(), not at the copy EditorFixture makes for
// each test, so the plain TEST cases below can read the pages without the fixture.
QString helpFolder()
{
    return QString::fromStdString(testenv::programFolder()) + "/Help";
}

// Needs EditorFixture because the topics are collected from a live main form, which runs on the
// settings, runtime folder and program copy of each test.
class HelpPages : public EditorFixture {
protected:
    // Every topic the editor's code names, found by asking the code.
    std::set<std::string> topicsOfTheCode()
    {
        // A new video asks for its file: the author cancels.
        AnsweredFileDialogs fileDialogs;
        // Declared after fileDialogs, so the form is destroyed while the dialog answers still
        // exist.
        TMainForm form;
        auto* test = installTestListWindow(form);
        form.show();
        // Starts with the topics named by constants. The loops below add the others, and the set
        // keeps a topic shared by several windows only once.
        std::set<std::string> topics{helptopics::index,          helptopics::install,        helptopics::screenSize,
                                     helptopics::lightdeckIndex, helptopics::lightdeckStart, helptopics::lightdeckPrefs};
        for (const helptopics::FormTopic& entry : helptopics::formTopics())
            topics.insert(entry.topic);
        for (const helptopics::FormTopic& entry : helptopics::lightdeckFormTopics())
            topics.insert(entry.topic);
        for (int number = 0; number <= 5; ++number)
            topics.insert(helptopics::messageTopic(number));
        // The tab count comes from the window itself, so a new inspector tab is asked for its
        // topic without a change here.
        for (int tab = 0; tab < form.inspectorWindow->Pages->count(); ++tab)
            topics.insert(helptopics::inspectorTopic(tab));
        for (int tab = 0; tab < test->TestPages->count(); ++tab)
            topics.insert(helptopics::testListTopic(tab));
        // Relies on the form having a page window open as soon as it is shown.
        TMDIChild& page = *form.pageWindows().activePage();
        for (KindIndex kind : {KindIndex::field, KindIndex::menu, KindIndex::text, KindIndex::picture, KindIndex::shape,
                               KindIndex::feedback, KindIndex::video, KindIndex::button, KindIndex::drag}) {
            // Objects of earlier rounds stay on the page, so they are deselected first. Otherwise
            // the topic would be asked for a mixed selection instead of the new object alone.
            page.selection().deselectAll();
            page.createNewObject(kind)->SetSelected(true);
            topics.insert(page.helpTopicForSelection());
        }
        return topics;
    }
};

TEST_F(HelpPages, EveryTopicOfTheCodeHasItsPage)
{
    const std::set<std::string> topics = topicsOfTheCode();
    // A lower bound, not the exact number: with an empty set the loop below would pass without
    // checking a page.
    EXPECT_GE(topics.size(), 40u) << "the tables were not walked";
    for (const std::string& topic : topics)
        EXPECT_TRUE(QFile::exists(helpFolder() + "/" + QString::fromStdString(topic))) << topic;
}

TEST(HelpPageFiles, LinksLeadToPagesThatExistAndNoPageRunsScripts)
{
    const QStringList pages = QDir(helpFolder()).entryList({"*.html"}, QDir::Files);
    // Without pages both loops would have nothing to check and the test would pass.
    ASSERT_FALSE(pages.isEmpty());
    // Capture 1 is the text between double quotes; values quoted otherwise do not match. The
    // delimiter re is needed because the pattern itself contains )" which would end a plain raw
    // string.
    const QRegularExpression reference(R"re((?:href|src)="([^"]*)")re");
    std::set<QString> linked;
    for (const QString& name : pages) {
        QFile file(helpFolder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_FALSE(text.contains("<script", Qt::CaseInsensitive)) << name.toStdString();
        for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
            const QString target = match.captured(1);
            // A colon catches targets with a scheme, such as mailto:, and a leading slash catches
            // absolute paths, so links must be relative to the help folder.
            EXPECT_FALSE(target.contains(':') || target.startsWith('/')) << name.toStdString() << ": " << target.toStdString();
            // The fragment is cut off before the lookup: "ovLinks.html#top" is looked up as
            // "ovLinks.html".
            EXPECT_TRUE(QFile::exists(helpFolder() + "/" + target.section('#', 0, 0)))
                << name.toStdString() << " links to " << target.toStdString();
            linked.insert(target);
        }
    }
    // The index page is the entry point and needs no link to it; each other page must be the
    // target of at least one.
    for (const QString& name : pages)
        EXPECT_TRUE(name == "ovLinks.html" || linked.count(name)) << name.toStdString() << " is linked from no page";
}

TEST(HelpPageFiles, EveryPageShowsItsTitleInTheBrowser)
{
    testenv::BrowserHarness& browser = testenv::browser(helpFolder().toStdString(), 900, 700);
    ASSERT_TRUE(browser.ready()) << browser.error();
    for (const QString& name : QDir(helpFolder()).entryList({"*.html"}, QDir::Files)) {
        // A failed load ends the test, since the script below would otherwise not be judging this
        // page.
        ASSERT_TRUE(browser.load(browser.url(name.toStdString()))) << browser.error();
        // The null check comes first, so a page without a heading gives false instead of a script
        // error. The height shows that the heading is really laid out.
        EXPECT_EQ(browser.evaluate("const h = document.querySelector('h1');"
                                   "return h !== null && h.offsetHeight > 0 && document.title.length > 0"
                                   " && h.textContent === document.title;"),
                  "true")
            << name.toStdString();
    }
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        for (const char* name : {"ovLinks.html", "ovLinkInstall.html"}) {
            ASSERT_TRUE(browser.load(browser.url(name)));
            // The page name keeps its extension, giving for example help-ovLinks.html.png.
            browser.saveScreenshot(std::string(folder) + "/help-" + name + ".png");
        }
    }
}

} // namespace
