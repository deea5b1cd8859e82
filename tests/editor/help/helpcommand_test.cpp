// F1 in the editor opens the page of the window in front: every window by its form name, a page
// window by what the author selected, the test list window and the inspector by their tab, and the
// message dialog by its topic number, which closes the message as by OK first.
#include "answeredfiledialogs.h"
#include "editorfixture.h"
#include "pagekinds.h"
#include "pagecontrol.h"
#include "recordinglauncher.h"
#include "tinspector.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "tovdlg.h"
#include "ttest.h"
#include "tzcolorbtn.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <memory>

namespace {

class HelpCommand : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        form = std::make_unique<TMainForm>();
        installTestListWindow(*form);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        launcher.opened.clear();
    }

    void TearDown() override
    {
        TovDlg::setModalHook({});
        standIns.clear();
        form.reset();
        EditorFixture::TearDown();
    }

    // The form of that name, or a stand-in for a window later work builds.
    QWidget& window(const std::string& name)
    {
        if (QWidget* built = form->forms.form(name))
            return *built;
        auto& standIn = standIns[name];
        if (!standIn) {
            standIn = std::make_unique<QWidget>();
            standIn->setObjectName(QString::fromStdString(name));
            standIn->resize(200, 100);
        }
        return *standIn;
    }

    // F1 pressed in the window, brought to the front first; the page that opened ("" for none).
    std::string pressF1In(QWidget& target)
    {
        target.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&target)) << target.objectName().toStdString();
        // The offscreen platform leaves tool windows' activation to their owner: made explicit.
        QApplication::setActiveWindow(&target);
        EXPECT_EQ(QApplication::activeWindow(), &target) << target.objectName().toStdString();
        launcher.opened.clear();
        QTest::keyClick(&target, Qt::Key_F1);
        if (launcher.opened.empty())
            return "";
        EXPECT_EQ(launcher.opened.size(), 1u);
        return launcher.opened.front();
    }

    std::string helpPage(const char* topic) const { return programPath("Help") + "/" + topic; }

    testenv::RecordingLauncher launcher;
    AnsweredMessageBoxes boxes;
    // A new video asks for its file: the author cancels.
    AnsweredFileDialogs fileDialogs;
    std::unique_ptr<TMainForm> form;
    std::map<std::string, std::unique_ptr<QWidget>> standIns;
};

TEST_F(HelpCommand, EveryWindowOpensItsOwnPage)
{
    const std::pair<const char*, const char*> table[] = {
        {"History", "ovLinkHistory.html"},
        {"TemplateDialog", "ovLinkTemplate.html"},
        {"OKBottomDlg", "ovLinkCustomGraphics.html"},
        {"ovFind", "ovLinkFind.html"},
        {"ovCapture", "ovLinkCapture.html"},
        {"ovSpell", "ovLinkSpell.html"},
        {"ovPWord", "ovLinkPassword.html"},
        {"ovPref", "ovLinkPrefs.html"},
        {"ovPageOptions", "ovLinkPrinting.html"},
        {"OutputOptions", "ovLinkCustomResults.html"},
        {"ExportChoice", "ovLinkExportChoice.html"},
        {"Simple", "ovLinkPasteboard.html"},
        {"ColourWin", "ovLinkColourWindow.html"},
        {"Character", "ovLinkCharacter.html"},
        {"AboutBox", "ovLinks.html"},
    };
    for (const auto& [name, topic] : table) {
        QWidget& target = window(name);
        EXPECT_EQ(pressF1In(target), helpPage(topic)) << name;
        target.hide();
    }
}

TEST_F(HelpCommand, TabbedWindowsOpenThePageOfTheirTab)
{
    auto* test = static_cast<TTest*>(form->forms.Test);
    test->TestPages->setCurrentIndex(2);
    EXPECT_EQ(pressF1In(*test), helpPage("ovLinkTestInspect2.html"));
    test->hide();

    TInspector& inspector = *form->inspectorWindow;
    inspector.Pages->setCurrentIndex(7);
    EXPECT_EQ(pressF1In(inspector), helpPage("ovLinkQInspect7.html"));
}

TEST_F(HelpCommand, APageWindowOpensThePageOfItsSelection)
{
    TMDIChild* page = form->pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(pressF1In(*form), helpPage("ovLinks.html")) << "nothing selected";
    page->createNewObject(KindIndex::video)->SetSelected(true);
    EXPECT_EQ(pressF1In(*form), helpPage("ovLinkVideos.html"));
}

// A message with a topic of its own is closed as by OK and its page opens; one without a topic
// leaves F1 alone, so the message stays until it is answered.
TEST_F(HelpCommand, F1OverTheMessageDialog)
{
    struct Row {
        int topic;
        int mode;
        bool closes;
        const char* page;
    };
    const Row rows[] = {
        {3, TovDlg::modeOk, true, "ovLinkVideos.html"},
        {1, TovDlg::modeYesNo, true, "ovLinkCreateTest.html"},
        {0, TovDlg::modeOk, false, nullptr},
    };
    for (const Row& row : rows) {
        launcher.opened.clear();
        bool stillOpen = true;
        TovDlg::setModalHook([&stillOpen](TovDlg& dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            stillOpen = dialog.isVisible();
            if (stillOpen)
                dialog.ModalCall(dialog.DlgCancel);
        });
        form->setMessageHelpTopic(row.topic);
        const int result = form->ovDlg->showMessageBox("Videos need a player.", row.mode, TovDlg::defaultNo);
        EXPECT_EQ(stillOpen, !row.closes) << row.topic;
        if (row.closes) {
            EXPECT_EQ(result, TovDlg::mrOk) << row.topic;
            EXPECT_EQ(launcher.opened, std::vector<std::string>{helpPage(row.page)}) << row.topic;
        } else {
            EXPECT_TRUE(launcher.opened.empty());
        }
    }
}

TEST_F(HelpCommand, AMissingPageIsReported)
{
    ASSERT_TRUE(QDir(QString::fromStdString(programPath("Help"))).removeRecursively());
    EXPECT_EQ(pressF1In(window("ovFind")), "");
    EXPECT_EQ(boxes.shown, std::vector<std::string>{form->messageText(75)});
}

} // namespace
