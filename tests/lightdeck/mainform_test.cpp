// The simple set editor's main window from its construction to its first showing: its
// components where the language file and the handlers look for them, the caption, the tutorial
// item, the list of test styles, and the sets that later starts hand over.
#include "lightdeckfixture.h"

#include "keptpictures.h"
#include "messagebroadcast.h"
#include "ovfile.h"
#include "shellrequests.h"
#include "suiteprograms.h"
#include "taboutbox.h"
#include "tdatreeview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <atomic>
#include <sstream>
#include <thread>

namespace {

// Adds a set file on disk, a look into the stored settings and a second start of the program. The
// tests use them to drive the window from outside, through the same request path that a real later
// start takes.
class LightdeckMainForm : public LightdeckFixture {
protected:
    // Saves a minimal empty set in the documents folder and returns its full path. The check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    std::string documentPath(const char* name)
    {
        const std::string path = documents.path().toStdString() + "/" + name;
        EXPECT_TRUE(saveOvFile("<ovTestList><version>2</version></ovTestList>", path));
        return path;
    }

    // Reads back a stored value of the program's key. The two fallback texts differ, so a
    // comparison with "" fails both when the key does not open and when the value is absent.
    std::string lightdeckValue(const char* name)
    {
        platform::Registry registry;
        return registry.openKey("Software\\Orvandel\\Lightdeck", false) ? registry.readString(name, "(none)") : "(no key)";
    }

    // A later start of the program from another thread, as another process would be, while this
    // thread runs the event loop; true when the running window handled its broadcast.
    bool startAgain(const std::vector<std::string>& parameters)
    {
        // Stays -1 until the hand-over returns, then holds 1 for success or 0 for failure. It is
        // atomic because the second thread writes it while this one polls it.
        std::atomic<int> handled{-1};
        std::thread second([&] {
            platform::Registry registry;
            std::ostringstream said;
            handled = shellrequests::handOver(registry, suiteprograms::lightdeck, parameters, "", said) == 0 ? 1 : 0;
        });
        // Waiting must keep processing events: the window lives on this thread and could not
        // answer the broadcast if the thread simply blocked in join.
        const bool finished = QTest::qWaitFor([&] { return handled != -1; }, 20000);
        // Joined even after a timeout, since the lambda refers to locals of this function and
        // destroying a joinable thread ends the process.
        second.join();
        return finished && handled == 1;
    }
};

TEST_F(LightdeckMainForm, TheComponentsStandWhereTheLanguageFileAndTheHandlersLookForThem)
{
    std::unique_ptr<TMainForm> form = makeMainForm();
    EXPECT_EQ(form->objectName(), "MainForm");
    const char* const names[] = {"MainMenu", "File", "EditMI", "QuestionsMI", "Options", "Help", "HelpAbout1",
                                 "TutorialMI", "ListPopUp", "ListParentPopup", "TestTree", "TreeSplit", "TestPages",
                                 "TestDetails", "TestName", "ExaminerName", "MasterStyle", "StyleImage", "OptionTabs",
                                 "OptionsBasic", "OptionsButtons", "OptionsAdvanced", "NumberOfQuestions",
                                 "sliderStatus", "TimeLimitPerQ", "TimeLimit", "QuestionDisplayTab", "TextPanel",
                                 "PrintTab", "PrintArea", "NewQuestionBtn", "PreviewQuestionBtn", "ExportAppBtn",
                                 "ExportWebPagesBtn", "ExportBrastelBtn", "ExportBankBtn", "OpenDialog", "SaveDialog",
                                 "OpenQDialog", "SaveQDialog", "OpenPDialog", "OpenZipDialog"};
    for (const char* name : names)
        EXPECT_NE(form->findChild<QObject*>(name), nullptr) << name;
    const char* const options[] = {"ShowFeedback", "isSurvey", "isExam", "popUpWindow", "PresentInRandomOrder",
                                   "helpButton", "backButton", "forwardButton", "ShowAnswer", "allowCheating",
                                   "allowMarking", "resetSButton", "finishButton", "srtAuto", "showBackgroundCover",
                                   "allowFinishedQuestionViewing"};
    for (const char* tag : options)
        EXPECT_EQ(form->findChild<QCheckBox*>(tag), form->optionBox(tag)) << tag;
    // Ties the list above to the form: a seventeenth option box added to the form fails here until
    // its tag is listed too.
    EXPECT_EQ(form->optionBoxes.size(), std::size(options));
    // The page order is checked by index: details first, questions second, print last.
    EXPECT_EQ(form->TestPages->widget(0), form->TestDetails);
    EXPECT_EQ(form->TestPages->widget(1), form->QuestionDisplayTab);
    EXPECT_EQ(form->TestPages->widget(2), form->PrintTab);
    EXPECT_EQ(form->TestName->maxLength(), 200);
    EXPECT_EQ(form->TimeLimit->maxLength(), 4);
    EXPECT_TRUE(form->TestTree->DragDropEnabled());
}

TEST_F(LightdeckMainForm, TheHalvesFollowTheTreesWidthAndTheWindowsSize)
{
    std::unique_ptr<TMainForm> form = startMainForm();
    EXPECT_EQ(form->Client->size(), QSize(TMainForm::clientWidth, TMainForm::clientHeight));
    EXPECT_EQ(form->TestTree->width(), 153);
    form->TestTree->resize(220, form->TestTree->height());
    form->resize(900, 600);
    // Lets posted resize and layout events arrive before positions are read.
    QApplication::processEvents();
    EXPECT_EQ(form->TreeSplit->x(), 220);
    EXPECT_EQ(form->TestPages->x(), form->TreeSplit->x() + form->TreeSplit->width());
    // QRect's right() is x + width - 1, so a page area that reaches the client's edge ends at
    // width - 1.
    EXPECT_EQ(form->TestPages->geometry().right(), form->Client->width() - 1);
    EXPECT_EQ(form->TestTree->height(), form->Client->height());
    // The buttons move with the tree: at a width of 220 they stand 4 and 49 pixels past it, at 224
    // and 269.
    EXPECT_EQ(form->NewQuestionBtn->x(), 224);
    EXPECT_EQ(form->PreviewQuestionBtn->x(), 269);
    EXPECT_GE(form->NewQuestionBtn->y(), form->TestPages->geometry().bottom()) << "the buttons stand under the page area";
}

TEST_F(LightdeckMainForm, TheCaptionIsTheProgramsDescriptionAndProductVersion)
{
    std::unique_ptr<TMainForm> form = makeMainForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "Orvandel Lightdeck " + form->model.productVersion);
    EXPECT_EQ(form->model.productVersion, "1.0");
    // The expected text is 43 characters long, so only the start of the message is compared and
    // whatever settings follow may change freely.
    EXPECT_EQ(form->messageText(MainFormModel::newSetSettingsSlot).substr(0, 43),
              "<creator>ld3</creator> <version>2</version>");
    // Slot numbers without a message, negative ones included, must give an empty text.
    EXPECT_EQ(form->messageText(-1), "");
    EXPECT_EQ(form->messageText(200), "");
}

TEST_F(LightdeckMainForm, TheTutorialItemShowsOnlyWhenTheTutorialProgramIsThere)
{
    // Neither window is shown in this test, so the item's own visibility is what counts. The
    // copied folders bring no Tutor file, and a new window is made after writing one because the
    // first has already looked.
    EXPECT_FALSE(makeMainForm()->TutorialMI->isVisible());
    writeProgramFile("Tutor", "#!/bin/sh\n");
    EXPECT_TRUE(makeMainForm()->TutorialMI->isVisible());
}

TEST_F(LightdeckMainForm, TheStylesListChoosesTheMasterStyleOrNothing)
{
    std::unique_ptr<TMainForm> form = makeMainForm();
    ASSERT_EQ(form->MasterStyle->count(), 2);
    EXPECT_EQ(form->MasterStyle->itemText(0), "Clear");
    EXPECT_EQ(form->MasterStyle->itemText(1), "Comic");
    EXPECT_EQ(form->MasterStyle->currentIndex(), 1) << "Comic, the default master style";

    {
        // The inner block ends this registry object before the next window is made and reads the
        // name.
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\All", true));
        registry.writeString("MasterStyleName", "Gone");
    }
    // The new window is built before the assignment destroys the old one, so for a moment two main
    // windows exist.
    form = makeMainForm();
    EXPECT_EQ(form->MasterStyle->count(), 2);
    EXPECT_EQ(form->MasterStyle->currentIndex(), -1) << "a name that is no style selects no entry";
}

TEST_F(LightdeckMainForm, RequestsQueuedBeforeTheStartAreTakenWhenTheWindowFirstShows)
{
    const std::string early = documentPath("early.ovl");
    {
        platform::Registry registry;
        ASSERT_TRUE(shellrequests::queueRequest(registry, "Software\\Orvandel\\Lightdeck", {"openShellCall", early}));
    }
    std::unique_ptr<TMainForm> form = makeMainForm();
    // Making the window leaves the queued request alone; it is show() below that takes it.
    EXPECT_TRUE(openSets(*form).empty());
    EXPECT_TRUE(form->forms.AboutBox->isVisible()) << "the splash, while the program starts";
    form->show();
    EXPECT_EQ(openSets(*form), std::vector<std::string>{early});
    // Taking the request leaves the stored value empty.
    EXPECT_EQ(lightdeckValue("shellfile"), "");
    EXPECT_FALSE(form->forms.AboutBox->isVisible()) << "the splash closes at the end of the start";
}

TEST_F(LightdeckMainForm, ALaterStartHandsItsSetToTheRunningWindowWhichThenStopsListeningWhenDestroyed)
{
    const std::string a = documentPath("a.ovl"), b = documentPath("b.ovl");
    std::unique_ptr<TMainForm> form = startMainForm();
    form->showMinimized();
    ASSERT_TRUE(startAgain({"openShellCall", a}));
    // The later start may return before the set is open, so the list is polled instead of checked
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return openSets(*form) == std::vector<std::string>{a}; }, 20000));
    EXPECT_FALSE(form->isMinimized()) << "the window comes back to take the set";
    EXPECT_EQ(lightdeckValue("filestatus"), a);

    // Three hand-overs that each succeed as messages yet must leave the list of open sets as it
    // was.
    ASSERT_TRUE(startAgain({"printShellCall", b}));
    ASSERT_TRUE(startAgain({"openShellCall"}));
    ASSERT_TRUE(startAgain({"openShellCall", documents.path().toStdString() + "/gone.ovl"}));
    // Gives work still queued by those calls a chance to run, so that a set opened late would show
    // up in the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(openSets(*form), std::vector<std::string>{a})
        << "neither a printed set, nor a call without a set, nor a missing set opens";
    EXPECT_TRUE(messages.empty()) << "a missing set is dropped without a word";
    EXPECT_TRUE(reports.empty());

    // Called directly while the form object still exists, which shows that this step itself ends
    // the listening, not the later destruction.
    form->FormDestroy();
    EXPECT_EQ(platform::broadcastMessage("ovLDAlreadyRunning", 2000), platform::Broadcast::NoListener)
        << "no one listens any more";
}

// A later start once waited while the running window converted its old set, until the teacher
// had answered the conversion's question: it now ends first, as with a set, and the question
// comes after.
TEST_F(LightdeckMainForm, ALaterStartWithAnOldSetEndsBeforeItsConversionAsks)
{
    const std::string old = documents.path().toStdString() + "/old.ovs";
    ASSERT_TRUE(saveOvFile("<ovSet>old</ovSet>", old));
    // Declared before the form, as is the vector below, so both outlive it: the dialog hook refers
    // to them and may run for as long as the window exists.
    std::atomic<int> ended{-1};
    std::vector<int> endedWhenAsked;
    std::unique_ptr<TMainForm> form = startMainForm();
    // Replaces the fixture's hook, so nothing reaches messages in this test. Each dialog records
    // how far the later start had come at that moment, then gets No where that button is visible
    // and OK otherwise.
    TovDlg::setModalHook([&](TovDlg& dialog) {
        endedWhenAsked.push_back(ended);
        dialog.ModalCall(dialog.DlgNo->isVisible() ? dialog.DlgNo : dialog.DlgOK);
    });
    // Written out instead of using startAgain, because the hook has to read the result while the
    // event loop is still running.
    std::thread second([&] {
        platform::Registry registry;
        std::ostringstream said;
        ended = shellrequests::handOver(registry, suiteprograms::lightdeck, {"openShellCall", old}, "", said);
    });
    const bool asked = QTest::qWaitFor([&] { return !endedWhenAsked.empty(); }, 20000);
    // The join comes before the ASSERT: a failed ASSERT returns at once and would destroy a thread
    // that is still joinable.
    second.join();
    ASSERT_TRUE(asked) << "the conversion asks, or says why it cannot convert";
    // A front value of -1 would mean the later start was still waiting when the first dialog came
    // up.
    EXPECT_EQ(endedWhenAsked.front(), 0) << "the later start had ended, with 0, before";
}

// Looked at by eye: the main window as it starts, and the splash over it.
TEST_F(LightdeckMainForm, ScreenshotOfTheSplashOverTheStartingWindow)
{
    std::unique_ptr<TMainForm> form = startMainForm();
    TAboutBox& splash = *form->forms.AboutBox;
    // The plain window is grabbed and kept first, since the splash is then painted into the same
    // pixmap.
    QPixmap shot = form->grab();
    EXPECT_TRUE(keepPicture(shot, "lightdeck-main.png"));
    QPainter painter(&shot);
    // The splash has already closed by now, but grab() renders a hidden widget too. Half the
    // difference in size on each axis centres it.
    painter.drawPixmap((shot.width() - splash.width()) / 2, (shot.height() - splash.height()) / 2, splash.grab());
    // Painting must end before the pixmap is kept, as the painter is still active on it until
    // then.
    painter.end();
    EXPECT_TRUE(keepPicture(shot, "lightdeck-start.png"));
}

} // namespace
