// Links of a page and the Contents menu of a course. A link comes from the bank, so it may lead
// only to the contents page, a web address, another bank or a document of a harmless type; a
// fault here runs a program the bank names, opens the wrong file, or loses the way back to the
// course's contents.
#include "examfixture.h"

#include "filebytes.h"
#include "languagefile.h"
#include "ovexport.h"
#include "ovfile.h"
#include "paths.h"
#include "recordinglauncher.h"
#include "standaloneprogram.h"
#include "testenvironment.h"
#include "tovcomms.h"
#include "workfolders.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class ContentsAndLinks : public examtest::ExamFixture {
protected:
    std::string writeFile(const std::string& path, const std::string& bytes = "document")
    {
        fs::create_directories(fs::path(path).parent_path());
        EXPECT_TRUE(filebytes::write(path, bytes).ok);
        return path;
    }

    // A bank of two questions whose first page is titled title.
    void writeCourseBank(const std::string& path, const std::string& title, const std::string& settings = {})
    {
        bankfile::BankContent content;
        content.jobText = "<TestName>" + title + "</TestName>" + banktest::jobText + settings;
        content.questionList = banktest::encodedList({banktest::preparedPage(title), banktest::preparedPage("Q")});
        content.preTestList = banktest::encodedList({banktest::preparedPage(title + " welcome")});
        content.media.push_back({writeFile(path + "-picture.png", banktest::mediumBytes(40, 3)), false});
        fs::create_directories(fs::path(path).parent_path());
        ASSERT_TRUE(bankfile::writeBank(path, content).ok);
    }
};

// Each link once through openLink, with what it did, and isLinkValid on the same text.
TEST_F(ContentsAndLinks, LinksFollowOnlyWhatIsAllowed)
{
    testenv::RecordingLauncher launcher;
    std::unique_ptr<TMainForm> form = start();
    form->ActionTimer->stop();
    const std::string bankFolder = documents.path() + "/course/";
    TestSessionProbe::state(form->session).bankPath = bankFolder + "unit.ovb";
    const std::string programFolder = programPath("");

    const std::string besideBank = writeFile(bankFolder + "guide.pdf");
    writeFile(programFolder + "guide.pdf");
    const std::string besideProgram = writeFile(programFolder + "docs/Only Here.PDF");
    const std::string bank = writeFile(bankFolder + "next.ovb");
    const std::string bankInPath = writeFile(bankFolder + "old.ovb.files/notes.txt");
    writeFile(bankFolder + "run.sh", "#!/bin/sh\necho ran\n");
    writeFile(bankFolder + "launch.desktop", "[Desktop Entry]\nExec=xterm\n");
    writeFile(bankFolder + "script.txt", "#!/bin/sh\necho ran\n");
    writeFile(bankFolder + "README");
    const std::string executable = writeFile(bankFolder + "tool.pdf");
    fs::permissions(executable, fs::perms::owner_exec, fs::perm_options::add);

    enum class Does { Nothing, Opens, Queues, Reports };
    struct Row {
        std::string link;
        Does does;
        std::string what; // what is opened, queued or reported
    };
    const std::string refused = "Links are allowed to point to web pages, and other files, but not to executables.";
    const std::vector<Row> rows = {
        {"", Does::Nothing, ""},
        {" ", Does::Nothing, ""},
        {"-empty45646-", Does::Nothing, ""},
        {" contentspage ", Does::Queues, form->state.mediaFolder + "ovdft56.ovb"},
        {"http://example.org/setup.exe", Does::Opens, "http://example.org/setup.exe"},
        {"https://example.org/page", Does::Opens, "https://example.org/page"},
        {"guide.pdf", Does::Opens, besideBank},
        {"docs\\Only Here.PDF", Does::Opens, besideProgram},
        {"missing.pdf", Does::Reports, "Not Found: " + programFolder + "missing.pdf"},
        {"next.ovb", Does::Queues, bank},
        {"old.ovb.files\\notes.txt", Does::Queues, bankInPath},
        {"x.exe", Does::Reports, refused},
        {"X.EXE", Does::Reports, refused},
        {"run.sh", Does::Reports, refused},
        {"launch.desktop", Does::Reports, refused},
        {"script.txt", Does::Reports, refused},
        {"tool.pdf", Does::Reports, refused},
        {"README", Does::Reports, refused},
        {"file:///etc/passwd", Does::Reports, refused},
    };
    for (const Row& row : rows) {
        launcher.opened.clear();
        reports.clear();
        TestSessionProbe::state(form->session).pendingBankPath.clear();
        const bool valid = form->isLinkValid(row.link);
        form->openLink(row.link);
        const std::vector<std::string> none;
        EXPECT_EQ(launcher.opened, row.does == Does::Opens ? std::vector<std::string>{row.what} : none) << row.link;
        EXPECT_EQ(form->state.pendingBankPath, row.does == Does::Queues ? row.what : "") << row.link;
        EXPECT_EQ(reports, row.does == Does::Reports ? std::vector<std::string>{row.what} : none) << row.link;
        EXPECT_EQ(valid, row.does == Does::Opens || row.does == Does::Queues) << row.link;
    }
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_TRUE(launcher.runs.empty());
}

// The menu's items and submenus under menu, as "caption" lines indented by depth.
std::string menuOutline(const QMenu& menu, int depth = 0)
{
    std::string outline;
    for (QAction* item : menu.actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        outline += std::string(depth * 2, ' ') + item->text().toStdString() + "\n";
        if (item->menu())
            outline += menuOutline(*item->menu(), depth + 1);
    }
    return outline;
}

// The menu text of a course in the form the contents job writes: folders Part-A (with Unit 1 and
// the folder Extra holding Quiz) and Part B (empty), and the bank Final at the top.
const std::string courseMenu =
    "<mItem><nme>ovslashPartovdashAovslash</nme><dsplynme>Part-A</dsplynme><folder>1</folder></mItem>"
    "<mItem><nme>ovslashPartovdashAovslashUnitovspace1ovdotovb</nme><dsplynme>Unit 1</dsplynme></mItem>"
    "<mItem><nme>ovslashPartovdashAovslashExtraovslash</nme><dsplynme>Extra</dsplynme><folder>1</folder></mItem>"
    "<mItem><nme>ovslashPartovdashAovslashExtraovslashQuizovdotovb</nme><dsplynme>Quiz</dsplynme></mItem>"
    "<mItem>end</mItem>"
    "<mItem>end</mItem>"
    "<mItem><nme>ovslashPartovspaceBovslash</nme><dsplynme>Part B</dsplynme><folder>1</folder></mItem>"
    "<mItem>end</mItem>"
    "<mItem><nme>ovslashFinalovdotovb</nme><dsplynme>Final</dsplynme></mItem>";

// A course run as a standalone test program: its contents list carries the menu, each item opens
// its bank from the program's folder, and the contents page reopens the program's own bank, kept
// in the media folder while every other file there goes.
TEST_F(ContentsAndLinks, ACourseProgramBuildsItsContentsMenuAndOpensItsBanks)
{
    writeCourseBank(programPath("Part-A/Unit 1.ovb"), "Unit one");
    writeCourseBank(programPath("Part-A/Extra/Quiz.ovb"), "The quiz");
    writeCourseBank(programPath("Final.ovb"), "Final");
    const std::string contents = documents.path("contents.ovb");
    writeCourseBank(contents, "Course contents", "<contentMenu>" + courseMenu + "</contentMenu><isContentList>1</isContentList>");
    // The window reads its test from the program file it is told it runs from.
    const std::string examProgram = writeFile(documents.path("exam program"), "the exam program's code");
    const std::string program = documents.path("Course");
    const std::string language = languagefile::section(
        ovOpen(testenv::programFolder() + "Languages/English (UK).txt"), "exam");
    ASSERT_TRUE(standaloneprogram::write(examProgram, language, contents, program).ok);

    std::unique_ptr<TMainForm> form = start({}, program);
    form->ActionTimer->stop();
    ASSERT_TRUE(form->state.standaloneProgram);
    ASSERT_TRUE(form->ContentsMI->menuAction()->isVisible());
    EXPECT_EQ(menuOutline(*form->ContentsMI), "Contents Page\n"
                                              "Part-A\n"
                                              "  Unit 1\n"
                                              "  Extra\n"
                                              "    Quiz\n"
                                              "Part B\n"
                                              "Final\n");
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        QDir().mkpath(folder);
        form->ContentsMI->popup(form->mapToGlobal(QPoint(40, 0)));
        QMenu* partA = form->ContentsMI->findChild<QMenu*>("ovslashPartovdashAovslash");
        partA->popup(form->ContentsMI->geometry().topRight());
        form->ContentsMI->grab().save(QString::fromLocal8Bit(folder) + "/contentsmenu.png");
        partA->grab().save(QString::fromLocal8Bit(folder) + "/contentsmenu-parta.png");
        partA->hide();
        form->ContentsMI->hide();
    }
    const std::string workCopy = form->state.mediaFolder + "ovdft56.ovb";
    ASSERT_TRUE(fs::exists(workCopy));

    const auto choose = [&](const char* name) {
        QAction* item = form->ContentsMI->findChild<QAction*>(name);
        EXPECT_TRUE(item) << name;
        if (item)
            item->trigger();
    };
    const std::pair<const char*, std::string> items[] = {
        {"ovslashPartovdashAovslashUnitovspace1ovdotovb", programPath("Part-A/Unit 1.ovb")},
        {"ovslashPartovdashAovslashExtraovslashQuizovdotovb", programPath("Part-A/Extra/Quiz.ovb")},
        {"ovslashFinalovdotovb", programPath("Final.ovb")},
    };
    for (const auto& [name, bank] : items) {
        choose(name);
        EXPECT_TRUE(paths::samePath(form->state.bankPath, bank)) << name << ": " << form->state.bankPath;
        EXPECT_TRUE(fs::exists(workCopy)) << "opening " << name << " emptied the media folder but kept the work copy";
    }
    // A later bank with a menu of its own leaves the course's menu as it is.
    EXPECT_EQ(form->ContentsMI->findChildren<QMenu*>().size(), 3);

    writeFile(form->state.mediaFolder + "left-over.jpg");
    clearMediaFolder(form->state.mediaFolder);
    EXPECT_FALSE(fs::exists(form->state.mediaFolder + "left-over.jpg"));
    choose("ContentsPageMI");
    EXPECT_EQ(form->state.bankPath, workCopy);
    EXPECT_EQ(getTag(form->state.settingsText, "TestName"), "Course contents");

    // The same link on a page queues the contents page for the action timer.
    choose("ovslashFinalovdotovb");
    form->openLink("contentspage");
    form->NextAction();
    EXPECT_EQ(form->state.bankPath, workCopy);
    EXPECT_TRUE(modalMessages.empty()) << modalMessages.front();
}

// The menu text that the engine's contents job writes for a course, read by this program: the
// folders and banks in the engine's order, and each bank item opens its own bank, however the
// writer spelled its path.
TEST_F(ContentsAndLinks, TheEnginesMenuTextOpensEveryBankOfTheCourse)
{
    writeCourseBank(programPath("course/Part-A/Unit 1.ovb"), "Unit one");
    writeCourseBank(programPath("course/Part-A/Extra/Quiz.ovb"), "The quiz");
    writeCourseBank(programPath("course/Final.ovb"), "Final");
    fs::create_directories(programPath("course/Part B"));
    ovExport exporter;
    std::string texts, menu;
    int top = 0;
    exporter.writeMenuItems(programPath(""), "\\course\\", texts, menu, top, "", 20);

    std::unique_ptr<TMainForm> form = start();
    form->ActionTimer->stop();
    QMenu contents;
    form->buildContentsMenu(&contents, menu);
    EXPECT_EQ(menuOutline(contents), "course\n"
                                     "  Final\n"
                                     "  Part B\n"
                                     "  Part-A\n"
                                     "    Extra\n"
                                     "      Quiz\n"
                                     "    Unit 1\n");
    const std::vector<std::string> banks{"course/Final.ovb", "course/Part-A/Extra/Quiz.ovb", "course/Part-A/Unit 1.ovb"};
    std::vector<std::string> opened;
    for (QAction* item : contents.findChildren<QAction*>()) {
        if (item->menu() || item->objectName().isEmpty())
            continue;
        item->trigger();
        opened.push_back(paths::relativeTo(form->state.bankPath, programPath("")));
    }
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened, banks);
}

// Menu texts cut short, nested past any call stack's depth, or with end records and no folders
// build what they hold, without a crash.
TEST_F(ContentsAndLinks, DamagedMenuTextsBuildWithoutACrash)
{
    std::unique_ptr<TMainForm> form = start();
    std::string deep;
    for (int i = 0; i < 10000; ++i)
        deep += "<mItem><nme>f" + std::to_string(i) + "</nme><dsplynme>F</dsplynme><folder>1</folder></mItem>";
    deep += "<mItem><nme>ovslashdeepovdotovb</nme><dsplynme>Deep</dsplynme></mItem>";
    struct Case {
        std::string text;
        int items; // menu items made, folders and banks
    };
    const std::vector<Case> cases = {
        {courseMenu.substr(0, courseMenu.find("<mItem><nme>ovslashPartovdashAovslashExtraovslashQuiz") + 30), 3},
        {"<mItem><nme>a</nme><dsplynme>A</dsplynme>", 0},
        {"<mItem>end</mItem><mItem>end</mItem><mItem><nme>b</nme><dsplynme>B</dsplynme></mItem>", 0},
        {"<mItem><nme>c</nme><dsplynme>C</dsplynme></mItem><mItem>end</mItem><mItem>end</mItem>"
         "<mItem><nme>d</nme></mItem>", 1},
        {"<mItem></mItem><mItem><nme>e</nme></mItem>", 0},
        {deep, 10001},
        {courseMenu, 6},
    };
    for (const Case& c : cases) {
        QMenu parent;
        form->buildContentsMenu(&parent, c.text);
        // Every item and folder has an action; so has the parent itself.
        const auto made = parent.findChildren<QAction*>().size() - 1;
        EXPECT_EQ(static_cast<int>(made), c.items) << c.text.substr(0, 80);
    }
}

// In a server session the contents page item leads to the server's home page, after the question
// a test with results to keep asks, and never during an exam. A test the server granted and the
// candidate keeps, by No here or to a course's bank, stays the server's: its result goes there
// (the contents menu once cleared that before it asked).
TEST_F(ContentsAndLinks, TheContentsPageOfAServerSessionIsTheHomePage)
{
    std::unique_ptr<TMainForm> form = openPages({"<ovQuestion></ovQuestion>"}, "<allowSaving>1</allowSaving>", {});
    form->ovComms->sessionActive = true;
    TestSessionProbe::state(form->session).serverBank = true;
    form->buildServerMenus("<ovCRec><id>m1</id><name>Welcome</name><type>4</type></ovCRec>");
    form->freeServerPage();
    TestSessionProbe::state(form->session).phase = RunPhase::exam;
    form->item("ContentsPageMI")->trigger();
    EXPECT_FALSE(form->serverPageBox);
    EXPECT_EQ(examtest::shownText(*form->ovDlg), form->state.text(105));

    TestSessionProbe::state(form->session).phase = RunPhase::test;
    modalMessages.clear();
    TovDlg::setModalHook([this](TovDlg& dialog) {
        modalMessages.push_back(examtest::shownText(dialog));
        dialog.ModalCall(dialog.DlgNo);
    });
    form->item("ContentsPageMI")->trigger();
    EXPECT_FALSE(form->serverPageBox) << "No keeps the test";
    EXPECT_TRUE(form->state.serverBank);
    writeFile(programPath("unit.ovb"));
    QAction courseBank;
    courseBank.setObjectName("unitovdotovb");
    form->ContentsSelection(&courseBank);
    EXPECT_TRUE(form->state.serverBank);
    EXPECT_EQ(modalMessages, (std::vector<std::string>{form->state.text(107), form->state.text(74)}));

    TovDlg::setModalHook([](TovDlg& dialog) { dialog.ModalCall(dialog.DlgYes); });
    form->item("ContentsPageMI")->trigger();
    ASSERT_TRUE(form->serverPageBox);
    EXPECT_EQ(form->state.phase, RunPhase::idle);
    EXPECT_FALSE(form->state.serverBank);
    EXPECT_TRUE(form->serverPageBox->findChild<QLabel*>());
}

} // namespace
