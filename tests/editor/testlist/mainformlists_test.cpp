// The test list window inside the editor: made with the main window, captioned by the language
// file, reached by the main window's commands and hand-over, and remembering its lists from one
// start to the next; and "make a question bank" through the real engine to a bank that a reader
// of the layout alone reads back with every page and every medium.
#include "editorfixture.h"

#include "bankjobfixture.h"
#include "banklayout.h"
#include "enginejobs.h"
#include "enginetool.h"
#include "recordinglauncher.h"
#include "testlistfixture.h"
#include "tmdichild.h"

#include "codepage.h"
#include "filedialogs.h"
#include "keptpictures.h"
#include "listsetfiles.h"
#include "listsetsfolder.h"
#include "ovfile.h"
#include "paths.h"
#include "registry.h"
#include "shellrequests.h"
#include "tdatreeview.h"
#include "tinspector.h"
#include "tmainform.h"
#include "toutputoptions.h"
#include "ttest.h"
#include "usercolours.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

class MainFormLists : public EditorFixture {
protected:
    std::string page(const std::string& name)
    {
        const std::string path = documents.path().toStdString() + "/" + name;
        EXPECT_TRUE(saveOvFile("<ovQuestion><qSettings><xSize>640</xSize><ySize>434</ySize></qSettings> </ovQuestion>", path));
        return path;
    }

    std::string list(const std::string& name, const std::vector<std::string>& pages)
    {
        std::string references;
        for (const std::string& path : pages)
            references += "<ovQuestionRef><ovFileAbs>" + path + "</ovFileAbs><ovFileRel> </ovFileRel></ovQuestionRef>";
        const std::string path = documents.path().toStdString() + "/" + name;
        EXPECT_TRUE(saveOvFile("<ovTestList> <version>2</version> <TestName>" + name + "</TestName> <questionFiles>"
                                   + references + "</questionFiles> </ovTestList>",
                               path));
        return path;
    }
};

TEST_F(MainFormLists, TheWindowIsMadeWithTheMainWindowAndCaptionedByTheLanguage)
{
    TMainForm form;
    TTest* test = installTestListWindow(form);
    form.show();
    EXPECT_EQ(form.forms.Test, test);
    EXPECT_EQ(test->windowTitle(), "Test list");
    EXPECT_EQ(test->TestMenu->title(), "&Test list");
    EXPECT_EQ(test->LIDelete->text(), "Remove from the test");
    auto* rules = qobject_cast<TOutputOptions*>(form.forms.OutputOptions);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->windowTitle(), "Results texts");
    EXPECT_EQ(rules->GreaterEquals->text(), ">= greater than or equal to");
    EXPECT_EQ(rules->ShowScore->text(), "Show the score");
    form.resource.action("ShowAllToolbars")->trigger();
    EXPECT_EQ(rules->geometry(), QRect(100, 120, 444, 300));

    form.findChild<QAction*>("NewTest1")->trigger();
    EXPECT_EQ(test->lists().size(), 1u);
    EXPECT_EQ(test->windowTitle(), "Test list: Unsaved test");
    EXPECT_EQ(test->TestTree->topLevelItem(0)->text(0), "New test");
    EXPECT_TRUE(test->isVisible());
}

// The logo is picked with the inspector's picture dialog, in the main window's picture folder;
// the blank page colour offers the author's colours as the inspector's lists do; the display rules
// button shows the main window's display rules form.
TEST_F(MainFormLists, TheSettingsTabsUseTheMainWindowsForms)
{
    AnsweredFileDialogs dialogs;
    TMainForm form;
    const std::string colours = usercolours::userFile();
    ASSERT_TRUE(saveOvFile("<col><cn>Zinc</cn><c>clGray</c></col><col><cn>Amber</cn><c>clRed</c></col>", colours));
    form.inspectorWindow->userColourCount = -1;
    TTest* test = installTestListWindow(form);
    std::filesystem::remove(colours);
    EXPECT_EQ(test->BlankPageColour->itemText(0), "Amber");
    EXPECT_EQ(test->BlankPageColour->itemText(1), "Zinc");

    test->NewFile();
    form.lastFolders.picture = "/pictures/";
    form.inspectorWindow->OpenPDialog->title = "Inspector pictures";
    test->LogoFileAdd->click();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Inspector pictures");
    EXPECT_EQ(dialogs.asked[0].folder, "/pictures/");

    QWidget* rules = form.forms.OutputOptions;
    ASSERT_NE(rules, nullptr);
    EXPECT_FALSE(rules->isVisible());
    test->OutputOptionsButton->click();
    EXPECT_TRUE(rules->isVisible());
}

TEST_F(MainFormLists, AListHandedOverByAnotherStartOpensInTheWindow)
{
    const std::string path = list("handed.ovl", {page("a.ovq")});
    TMainForm form;
    TTest* test = installTestListWindow(form);
    form.show();
    {
        platform::Registry registry;
        shellrequests::queueRequest(registry, "Software\\Orvandel\\Editor", {"openShellCall", path});
    }
    form.mainWindowHook();
    ASSERT_EQ(test->lists().size(), 1u);
    EXPECT_EQ(test->lists()[0].listPath, path);
    EXPECT_EQ(form.recentLists[0], path);
    EXPECT_NE(form.fileStatus.text().find(path), std::string::npos);
    // Opening a page from the tree opens it in a page window of the main window.
    const int pagesBefore = form.pageWindows().count();
    const QRect pageRow = test->TestTree->visualItemRect(test->TestTree->topLevelItem(0)->child(0));
    // A double click, as the system sends it: a click, then the second press as a double click.
    QTest::mouseClick(test->TestTree->viewport(), Qt::LeftButton, {}, pageRow.center());
    QTest::mouseDClick(test->TestTree->viewport(), Qt::LeftButton, {}, pageRow.center());
    EXPECT_EQ(form.pageWindows().count(), pagesBefore + 1);
    EXPECT_EQ(form.pageWindows().activePagePath(), documents.path().toStdString() + "/a.ovq");
}

TEST_F(MainFormLists, TheOpenListsComeBackAtTheNextStart)
{
    const std::string first = list("first.ovl", {page("a.ovq")});
    const std::string second = list("second.ovl", {page("b.ovq")});
    {
        TMainForm form;
        TTest* test = installTestListWindow(form);
        form.show();
        test->openTestList(first, "x");
        test->openTestList(second, "x");
        test->TestTree->topLevelItem(0)->setExpanded(false);
        form.close();
    }
    platform::Registry registry;
    ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor\\Recent Files", false));
    EXPECT_EQ(registry.readString("lastQList0", ""), second);
    EXPECT_EQ(registry.readString("lastQList1", ""), first);
    registry.closeKey();

    TMainForm form;
    TTest* test = installTestListWindow(form);
    form.show();
    ASSERT_EQ(test->lists().size(), 2u);
    EXPECT_EQ(test->lists()[0].listPath, first);
    EXPECT_FALSE(test->TestTree->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(test->TestTree->topLevelItem(1)->isExpanded());
    EXPECT_EQ(test->currentList, 1); // the list that was current at the close
}

// Three saved lists and one never saved holding a page: closing the editor offers the save
// dialog once, and the next start reopens all four with their expanded nodes. A list deleted in
// between is passed over and the next one still opens; a never-saved list whose dialog is
// cancelled leaves no entry behind.
TEST_F(MainFormLists, ClosingOffersToSaveANewListAndTheNextStartReopensEveryList)
{
    const std::string a = list("a.ovl", {page("a.ovq")});
    const std::string b = list("b.ovl", {page("b.ovq")});
    const std::string c = list("c.ovl", {page("c.ovq")});
    const std::string saved = documents.path().toStdString() + "/new.ovl";
    AnsweredFileDialogs dialogs;
    dialogs.answers.push_back({saved});
    const auto openLists = [](const TTest& test) {
        std::string shown;
        for (int i = 0; i < static_cast<int>(test.lists().size()); ++i)
            shown += paths::fileName(test.lists()[static_cast<std::size_t>(i)].listPath)
                + (test.TestTree->topLevelItem(i)->isExpanded() ? "+ " : "- ");
        return shown;
    };
    {
        TMainForm form;
        TTest* test = installTestListWindow(form);
        form.show();
        EXPECT_TRUE(std::filesystem::is_directory(listsets::folder())) << "made empty at the first start";
        for (const std::string& path : {a, b, c})
            test->openTestList(path, "x");
        test->TestTree->topLevelItem(1)->setExpanded(false);
        test->NewFile();
        test->addQuestionFile(page("n.ovq"));
        form.close();
        EXPECT_EQ(dialogs.asked.size(), 1u);
    }
    {
        TMainForm form;
        TTest* test = installTestListWindow(form);
        form.show();
        EXPECT_EQ(openLists(*test), "a.ovl+ b.ovl- c.ovl+ new.ovl+ ");
        std::filesystem::remove(b);
        test->NewFile();
        test->addQuestionFile(page("m.ovq"));
        form.close();
        EXPECT_EQ(dialogs.asked.size(), 2u) << "offered again, and cancelled";
    }
    platform::Registry registry;
    ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor", false));
    EXPECT_EQ(registry.readString("lastTestFiles", "").find("<f></f>"), std::string::npos);
    registry.closeKey();
    TMainForm form;
    TTest* test = installTestListWindow(form);
    form.show();
    EXPECT_EQ(openLists(*test), "a.ovl+ c.ovl+ new.ovl+ ");
    EXPECT_EQ(test->currentList, 2);
}

// The Sets menu open, with two sets and the current one checked.
TEST_F(MainFormLists, ScreenshotOfTheSetsMenu)
{
    listsets::makeFolder();
    const std::string spring = list("Geography.ovl", {page("Rivers.ovq"), page("Mountains.ovq")});
    ASSERT_TRUE(saveOvFile("<f>" + spring + "</f><e>1</e>", listsets::setFile("Spring term")));
    ASSERT_TRUE(saveOvFile("", listsets::setFile("Autumn term")));
    listsets::writeCurrentSetName("Spring term");
    TMainForm form;
    TTest* test = installTestListWindow(form);
    form.show();
    ASSERT_EQ(test->lists().size(), 1u);
    test->resize(300, 460);
    QApplication::processEvents();
    const QPoint origin = test->mapToGlobal(QPoint(0, 0));
    test->TestMenu->popup(test->MainMenu1->mapToGlobal(test->MainMenu1->actionGeometry(test->TestMenu->menuAction()).bottomLeft()));
    const QRect setsItem = test->TestMenu->actionGeometry(test->TISetsMI->menuAction());
    test->TISetsMI->popup(test->TestMenu->mapToGlobal(setsItem.topRight()));
    QApplication::processEvents();
    ASSERT_EQ(test->TISetsMI->actions().size(), 2);
    EXPECT_EQ(test->TISetsMI->title(), "List sets");
    EXPECT_TRUE(test->TISetsMI->actions()[1]->isChecked());
    EXPECT_EQ(test->LIPStatsMI->text(), "Statistics");

    QPixmap shot(test->width() + 260, test->height());
    shot.fill(Qt::darkGray);
    QPainter painter(&shot);
    painter.drawPixmap(0, 0, test->grab());
    for (QMenu* open : {test->TestMenu, test->TISetsMI})
        painter.drawPixmap(open->mapToGlobal(QPoint(0, 0)) - origin, open->grab());
    painter.end();
    EXPECT_TRUE(keepPicture(shot, "test-list-sets-menu.png"));
    test->TISetsMI->close();
    test->TestMenu->close();
}

TEST_F(MainFormLists, ScreenshotOfTheTestListWindow)
{
    const std::string list1 = list("Geography.ovl", {page("Rivers.ovq"), page("Mountains.ovq"), page("Capitals.ovq")});
    const std::string list2 = list("History.ovl", {page("Romans.ovq"), documents.path().toStdString() + "/Vikings.ovq"});
    TMainForm form;
    TTest* test = installTestListWindow(form);
    form.show();
    test->openTestList(list1, "x");
    std::filesystem::permissions(list2, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    test->openTestList(list2, "x");
    test->resize(300, 560);
    QApplication::processEvents();
    const QRect pageRow = test->TestTree->visualItemRect(test->TestTree->topLevelItem(0)->child(1));
    QTest::mouseClick(test->TestTree->viewport(), Qt::LeftButton, {}, pageRow.center());
    QApplication::processEvents();
    EXPECT_TRUE(keepPicture(test->grab(), "test-list-window.png"));
}

// The main window's open command hands an old set to the conversion (with the editor's own
// language texts and shipped templates) and brings the test list window forward; a converted
// page opens in a page window with its objects (the screenshot shows it).
TEST_F(MainFormLists, AnOldSetOpenedInTheMainWindowIsConverted)
{
    const std::string set = documents.path().toStdString() + "/Capitals.ovs";
    ASSERT_TRUE(saveOvFile("<TestName>Capitals</TestName><ExaminerName>0</ExaminerName><questionFiles><question1>"
                           "<qType>1</qType><Title>Which is the capital of France?</Title><Text1>Lyon</Text1>"
                           "<Text2>Paris</Text2><Text3>Nice</Text3><SelectAnswer>1</SelectAnswer></question1><question2>"
                           "<qType>8</qType><Title>Name the capitals</Title><Text1>of Italy</Text1><Text2>of Spain</Text2>"
                           "<a10>Rome</a10><a20>Madrid</a20></question2><question3><qType>4</qType><Title>True or false?</Title>"
                           "<Text1>Paris is in France</Text1><Text2>Rome is in Spain</Text2><tf1>1</tf1></question3>"
                           "</questionFiles>",
                           set));
    boxes.answer = MessageBoxes::resultYes;
    DialogComponent::setExecuteHook([&set](DialogComponent& dialog) {
        dialog.fileName = QString::fromStdString(set);
        return true;
    });
    TMainForm form;
    TTest* test = installTestListWindow(form);
    form.show();
    form.FileOpen1Execute();
    DialogComponent::setExecuteHook({});

    const std::string folder = documents.path().toStdString() + "/Capitals/";
    ASSERT_EQ(boxes.shown, std::vector<std::string>{form.messageText(385) + "\r\n" + set}) << "the question names the set";
    ASSERT_EQ(test->lists().size(), 1u);
    EXPECT_EQ(test->lists()[0].listPath, folder + "Capitals.ovl");
    EXPECT_TRUE(test->isVisible());
    EXPECT_TRUE(test->TestTree->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(paths::isExistingFile(folder + "Question 2.ovq")) << "pages are named by text 2";

    form.resize(1000, 760);
    const int before = form.pageWindows().count();
    for (const char* name : {"Start", "Question 1", "Question 2", "Question 3"}) {
        form.openPageFile(folder + name + ".ovq", false);
        TMDIChild* page = form.pageWindows().activePage();
        ASSERT_NE(page, nullptr) << name;
        EXPECT_EQ(page->document().filePath, folder + name + ".ovq");
        QApplication::processEvents();
        EXPECT_TRUE(keepPicture(page->grab(), QString("converted-%1.png").arg(name)));
    }
    EXPECT_EQ(form.pageWindows().count(), before + 4);
    const std::string field = getTag(ovOpen(folder + "Question 2.ovq"), "ovField");
    EXPECT_EQ(getTag(field, "FieldName"), "Answer 1");
    EXPECT_EQ(getTag(field, "fAnswers"), "<fa0>Rome</fa0><ft0>1</ft0>");
}

// The main window's "make a question bank" on a test list of three pages, the first with a
// picture and the second with a sound, while the second is open in a page window with a new
// answer field not yet saved: the author saves it when asked, the window leaves the job and starts
// the engine, and the engine (the real one, run as a program) writes the bank, in which a reader
// of the layout alone finds every page as saved and every medium byte for byte. The same bank
// opens in the exam program's reader (tests/exam).
TEST_F(MainFormLists, MakeAQuestionBankGivesABankWithEveryPageAndMedium)
{
    const bankjobtest::TestFixture fixture;
    testenv::RecordingLauncher launcher;
    TMainForm form;
    TTest* test = installTestListWindow(form);
    form.show();
    test->openTestList(fixture.listPath(), "x");
    const std::string changed = fixture.folder() + "page2.ovq";
    form.pageWindows().openPageFile(changed, false);
    ASSERT_NE(form.pageWindows().activePage(), nullptr);
    form.pageWindows().activePage()->CreateNewTextField();
    boxes.answer = MessageBoxes::resultYes;
    boxes.shown.clear();

    form.resource.action("CreateBankA")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].ends_with("\r\n\r\npage2\r\n")) << boxes.shown[0];
    EXPECT_FALSE(form.pageWindows().hasUnsavedChanges(changed));
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, programPath("ovEngine"));
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey(enginejobs::engineKey, false));
        EXPECT_EQ(registry.readString(enginejobs::firstJob, ""), fixture.listPath());
    }

    const QTemporaryDir output;
    const std::string folder = output.path().toStdString() + "/";
    const enginetool::Run engine = enginetool::run(programPath(""), folder);
    ASSERT_TRUE(engine.ended) << engine.output;
    const banklayout::Bank bank = banklayout::read(folder + "Fixture test.ovb");
    ASSERT_EQ(bank.fault, "");
    EXPECT_EQ(getTag(bank.settings, "TestName"), "Fixture test");
    ASSERT_EQ(bank.questions.size(), 3u);
    EXPECT_TRUE(bank.preTests.empty());
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(getTag(bank.questions[k], "ovString"), getTag(fixture.pages[k], "ovString")) << k;
    EXPECT_EQ(getTag(bank.questions[0], "ovField"), "");
    EXPECT_NE(getTag(bank.questions[1], "ovField"), "") << "the page as the author saved it";
    const auto medium = [&bank](const std::string& name) -> std::optional<std::string> {
        for (const auto& [stored, bytes] : bank.media)
            if (stored == name)
                return bytes;
        return std::nullopt;
    };
    EXPECT_EQ(medium(getTag(bank.questions[0], "picFilePathAbs")), fixture.picture);
    EXPECT_EQ(medium(getTag(bank.questions[1], "questionAudioAbs")), fixture.sound);
    EXPECT_EQ(medium("Finish0.gif"), filebytes::read(programPath("cbuttons/Finish0.gif")))
        << "the control-bar images go under their own names";
}

} // namespace
