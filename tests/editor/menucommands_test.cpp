// The main window's commands on a real main window with a page window: each action, speed button,
// menu item and combo box reaches its command through the one dispatcher, with recording stand-ins
// for the test list window, the tool windows and the launcher; unknown names and commands without
// a page do nothing; the find window's modes, paste, page passwords, save all and the text
// editor's font.
#include "answeredfiledialogs.h"
#include "editorfixture.h"
#include "findwindow.h"
#include "passwordanswers.h"
#include "tovfind.h"
#include "recordingtestlist.h"

#include "formcalls.h"
#include "ovbutton.h"
#include "ovfile.h"
#include "pagekinds.h"
#include "pagepassworddigest.h"
#include "pagestate.h"
#include "paths.h"
#include "recordinglauncher.h"
#include "tagtext.h"
#include "thistory.h"
#include "tinspector.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <map>

namespace {

constexpr KindIndex allKinds[] = {KindIndex::field,    KindIndex::menu,  KindIndex::text,
                                   KindIndex::picture,  KindIndex::shape, KindIndex::feedback,
                                   KindIndex::video,    KindIndex::button, KindIndex::drag};

// Tool windows that later work builds, standing in under their form names; the find window is
// the real one.
const char* const toolWindowNames[] = {"Test", "Character", "Simple", "ColourWin", "ovSpell", "ovPref", "ovCapture"};

class MainMenuCommands : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        form = std::make_unique<TMainForm>();
        form->setTestListCalls(&lists);
        for (const char* name : toolWindowNames) {
            auto window = std::make_unique<QWidget>();
            window->setObjectName(name);
            *formSlot(name) = window.get();
            tools[name] = window.get();
            standIns.push_back(std::move(window));
        }
        tools["ovFind"] = installFindWindow(*form);
        // A box of the find window that is neither of its two text boxes.
        (new QLineEdit(tools["ovFind"]))->setObjectName("OtherBox");
        form->show();
        page = openPage("Commands.ovq");
        page->switchToState(pagestate::editing);
        for (auto& [name, window] : tools)
            window->hide();
        lists.calls.clear();
    }

    void TearDown() override
    {
        form.reset();
        standIns.clear();
        EditorFixture::TearDown();
    }

    QWidget** formSlot(std::string_view name)
    {
        EditorForms& forms = form->forms;
        const std::map<std::string_view, QWidget**> everySlot = {
            {"Test", &forms.Test},           {"Character", &forms.Character}, {"Simple", &forms.Simple},
            {"ColourWin", &forms.ColourWin}, {"ovSpell", &forms.ovSpell},     {"ovPref", &forms.ovPref},
            {"ovCapture", &forms.ovCapture}};
        return everySlot.at(name);
    }

    // A page file on disk, opened in a page window of its own.
    TMDIChild* openPage(const char* name)
    {
        const std::string path = (documents.path() + "/" + name).toStdString();
        EXPECT_TRUE(saveOvFile("<ovQuestion><qSettings><xSize>640</xSize><ySize>434</ySize></qSettings></ovQuestion>", path));
        form->openPageFile(path, false);
        return form->pageWindows().activePage();
    }

    // Fires the component as the author would: an action or menu item triggered, a button
    // clicked, a combo box's item chosen.
    void fire(const char* name)
    {
        if (QAction* action = form->resource.action(name))
            return action->trigger();
        if (auto* button = form->findChild<QToolButton*>(name))
            return button->click();
        if (auto* box = form->findChild<QComboBox*>(name))
            return box->activated(box->currentIndex());
        auto* item = form->resource.MainMenu1->findChild<QAction*>(name);
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }

    static int count(TMDIChild& on, KindIndex kind)
    {
        int made = 0;
        for (const auto& object : on.table(kind))
            made += object && object->history.exists ? 1 : 0;
        return made;
    }

    std::vector<std::string> shownTools() const
    {
        std::vector<std::string> shown;
        for (const auto& [name, window] : tools)
            if (window->isVisible())
                shown.push_back(name);
        return shown;
    }

    RecordingTestList lists;
    testenv::RecordingLauncher launcher;
    AnsweredDialogs dialogs;
    // A new video asks for its file: the author cancels.
    AnsweredFileDialogs fileDialogs;
    std::vector<std::unique_ptr<QWidget>> standIns;
    std::map<std::string, QWidget*> tools;
    std::unique_ptr<TMainForm> form;
    TMDIChild* page = nullptr;
};

// A command that reached the wrong list call, another kind or job, or that left the test list
// window behind shows here.
TEST_F(MainMenuCommands, OutputAndCourseCommandsGoToTheTestListWindow)
{
    struct Row {
        const char* name;
        const char* call;
        bool windowOnTop;
    };
    const Row rows[] = {
        {"CreateBankA", "CreateOutput 0", true},           {"CreateWebPagesA", "CreateOutput 1", true},
        {"CreateActWebPagesA", "CreateOutput 2", true},    {"CreateScorm12", "CreateOutput 3", true},
        {"CreateServerPack", "CreateOutput 4", true},      {"CreateCustomA", "CreateOutput 5", true},
        {"CreateExeTest", "CreateOutput 6", true},         {"PackageA", "CreateOutput 7", false},
        {"CourseBuildWebSimpleA", "RunEngineJob 101", false}, {"CourseBuildExamSimpleA", "RunEngineJob 102", false},
        {"CourseBuildWebQuestionA", "RunEngineJob 103", false}, {"CourseBuildExamQuestionA", "RunEngineJob 104", false},
        {"NewTest1", "NewFile", false},
    };
    // The test program folder has no exam program, which disables its three commands at start.
    for (const char* name : {"CreateExeTest", "CourseBuildExamSimpleA", "CourseBuildExamQuestionA"})
        form->resource.action(name)->setEnabled(true);
    for (const Row& row : rows) {
        lists.calls.clear();
        tools["Test"]->hide();
        fire(row.name);
        EXPECT_EQ(lists.calls, std::vector<std::string>{row.call}) << row.name;
        EXPECT_EQ(tools["Test"]->isVisible(), row.windowOnTop) << row.name;
    }
}

TEST_F(MainMenuCommands, ToolWindowCommandsBringTheirWindowOnTop)
{
    const std::pair<const char*, const char*> rows[] = {
        {"ShowCharacterA", "Character"}, {"SimpleEditorShow", "Simple"}, {"ShowColourWin", "ColourWin"},
        {"ShowTestInspector", "Test"},   {"SpellAct", "ovSpell"},        {"PrefA", "ovPref"},
        {"FindNextMI", "ovFind"},        {"CaptureMI", "ovCapture"},
    };
    for (const auto& [command, window] : rows) {
        for (auto& [name, tool] : tools)
            tool->hide();
        fire(command);
        EXPECT_EQ(shownTools(), std::vector<std::string>{window}) << command;
    }
    form->history->hide();
    fire("History1");
    EXPECT_TRUE(form->history->isVisible());

    // A window not built yet is passed over.
    form->forms.ovSpell = nullptr;
    tools["ovSpell"]->hide();
    fire("SpellAct");
    EXPECT_FALSE(tools["ovSpell"]->isVisible());
}

// Each creation command makes its own kind on the active page, and only that.
TEST_F(MainMenuCommands, CreationCommandsMakeTheirKindOnTheActivePage)
{
    const std::pair<const char*, KindIndex> rows[] = {
        {"TextAreaButton", KindIndex::text},     {"ShapeButton", KindIndex::shape},   {"PictureButton", KindIndex::picture},
        {"VideoButton", KindIndex::video},       {"AnswerFieldButton", KindIndex::field}, {"ButtonButton", KindIndex::button},
        {"DragButton", KindIndex::drag},         {"MenuButton", KindIndex::menu},     {"FeedbackButton", KindIndex::feedback},
        {"TextArea1", KindIndex::text},          {"CreateShape1", KindIndex::shape},  {"CreatePicture1", KindIndex::picture},
        {"Field1", KindIndex::field},            {"CreateButton1", KindIndex::button}, {"MenuMI", KindIndex::menu},
        {"Feedback1", KindIndex::feedback},      {"Video2", KindIndex::video},        {"DragCreate1", KindIndex::drag},
        {"VideoCreate", KindIndex::video},       {"DragCreate", KindIndex::drag},
    };
    for (const auto& [command, kind] : rows) {
        std::map<KindIndex, int> before;
        for (KindIndex each : allKinds)
            before[each] = count(*page, each);
        fire(command);
        for (KindIndex each : allKinds)
            EXPECT_EQ(count(*page, each), before[each] + (each == kind ? 1 : 0)) << command;
    }
}

// The shortcuts of the video and drag actions work while the Create menu is shut.
TEST_F(MainMenuCommands, CtrlSixAndSevenCreateAVideoAndADragItemInEditing)
{
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_6, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_7, Qt::ControlModifier);
    EXPECT_EQ(count(*page, KindIndex::video), 1);
    EXPECT_EQ(count(*page, KindIndex::drag), 1);
}

// The alignment actions run the page's alignment with their own mode: each gives exactly what
// that mode gives on the same objects.
TEST_F(MainMenuCommands, AlignmentActionsAlignWithTheirMode)
{
    const std::pair<const char*, int> rows[] = {
        {"MAlignLeft", 1}, {"MAlignTop", 2},  {"MAlignRight", 3},   {"MAlignBottom", 4},    {"MAlignCentre", 5},
        {"MAlignMiddle", 6}, {"MDistHoz", 7}, {"MDistVert", 8},     {"MDistHozSpace", 9},   {"MDistVertSpace", 10},
    };
    std::vector<ovObject*> shapes;
    const int places[][4] = {{10, 200, 40, 30}, {120, 20, 80, 60}, {300, 90, 20, 100}};
    for (int i = 0; i < 3; ++i)
        shapes.push_back(page->createNewObject(KindIndex::shape));
    const auto placeShapes = [&] {
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const BoxTags& tags = shapes[i]->kind().box;
            std::string& props = shapes[i]->props;
            props = setTag(props, tags.left, std::to_string(places[i][0]));
            props = setTag(props, tags.top, std::to_string(places[i][1]));
            props = setTag(props, tags.width, std::to_string(places[i][2]));
            props = setTag(props, tags.height, std::to_string(places[i][3]));
            shapes[i]->SetSelected(true);
        }
        page->refreshPageView();
    };
    const auto boxes = [&] {
        std::vector<std::string> found;
        for (ovObject* shape : shapes)
            found.push_back(getTag(shape->props, shape->kind().box.left) + "," + getTag(shape->props, shape->kind().box.top));
        return found;
    };
    std::map<std::vector<std::string>, int> resultsSeen;
    for (const auto& [command, mode] : rows) {
        placeShapes();
        page->selection().alignObjects(mode);
        const std::vector<std::string> expected = boxes();
        placeShapes();
        fire(command);
        EXPECT_EQ(boxes(), expected) << command;
        ++resultsSeen[expected];
    }
    // The objects tell the modes apart, so a command with the wrong mode could not pass.
    EXPECT_EQ(resultsSeen.size(), std::size(rows));
}

// The marking buttons in the preview: mark, reset, and the best answers while CheatButton is held.
TEST_F(MainMenuCommands, MarkingButtonsMarkResetAndPeekOnThePreview)
{
    std::string props = ovButton::defaultProps();
    props = setTag(setTag(props, "ButtonName", "Right"), "buttonMarkIfSelected", "1");
    auto* right = dynamic_cast<ovButton*>(page->createStoredObject(KindIndex::button, props, false, "0"));
    ASSERT_NE(right, nullptr);
    page->switchToState(pagestate::preview);
    const auto shownSelected = [right] { return right->images[2] && right->images[2]->isVisible(); };

    auto* cheat = form->findChild<QToolButton*>("CheatButton");
    QTest::mousePress(cheat, Qt::LeftButton);
    EXPECT_TRUE(shownSelected());
    QTest::mouseRelease(cheat, Qt::LeftButton);
    EXPECT_FALSE(shownSelected());

    ASSERT_TRUE(page->preview().markingReport().empty()) << "nothing marked yet";
    fire("MarkButton");
    EXPECT_FALSE(page->preview().markingReport().empty());
    QTest::mouseClick(right->images[0], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(shownSelected());
    fire("ResetButton");
    EXPECT_FALSE(shownSelected());
}

TEST_F(MainMenuCommands, GridSwitchesFollowTheirActionsAndTheInspectorBoxes)
{
    form->snapToGrid = false;
    fire("Snap");
    EXPECT_TRUE(form->snapToGrid);
    EXPECT_TRUE(form->inspectorWindow->controlAs<QCheckBox>("SnapToGrid")->isChecked());
    const bool shown = form->showGrid;
    fire("SwGrid");
    EXPECT_EQ(form->showGrid, !shown);
    EXPECT_EQ(form->resource.action("SwGrid")->isChecked(), !shown);
    EXPECT_EQ(form->inspectorWindow->controlAs<QCheckBox>("ShowGrid")->isChecked(), !shown);
}

// The commands carried out by the main window itself or by programs it starts.
TEST_F(MainMenuCommands, CommandsOfTheMainWindowItself)
{
    fire("TutorialA");
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, paths::join(platform::programFolder(), "Tutor"));

    // The test build has no project address: no link opens whatever the language texts say, and
    // each says there is no page to open.
    for (const char* link : {"DisplayOrvandelWebSite", "DisplayOrvandelSupport", "DisplayOrvandelFeedback",
                             "DisplayOrvandelDownloads", "DisplayOrvandelExamples", "DisplayOrvandelHowTos"})
        fire(link);
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_EQ(boxes.shown, std::vector<std::string>(6, form->messageText(572)));
    boxes.shown.clear();
    EXPECT_EQ(form->messageText(71), "support/");

    page->switchToState(pagestate::preview);
    form->resource.TextEd->hide();
    form->resource.Create->hide();
    form->resource.PMark->hide();
    form->inspectorWindow->hide();
    fire("ShowAllToolbars");
    EXPECT_TRUE(form->resource.PMark->isVisible());
    EXPECT_FALSE(form->resource.Create->isVisible());
    EXPECT_TRUE(form->inspectorWindow->isVisible());
    EXPECT_EQ(lists.calls, std::vector<std::string>{"positionTestInspector"});

    std::vector<std::string> modal;
    dialogs.answerModal = [&modal](QDialog& dialog) {
        modal.push_back(dialog.objectName().toStdString());
        dialog.setResult(QDialog::Rejected);
    };
    fire("HelpAbout1");
    fire("FileNew1");
    EXPECT_EQ(modal, (std::vector<std::string>{"AboutBox", "TemplateDialog"}));

    // Help: without the help pages the message says so.
    ASSERT_TRUE(QDir(program.path() + "/Help").removeRecursively());
    fire("Help");
    EXPECT_EQ(boxes.shown, std::vector<std::string>{form->messageText(75)});

    fire("FileExit1");
    EXPECT_FALSE(form->isVisible());
}

// Unpacking waits for the real unzip: the message says the package is unpacked only when unzip
// ended well, and otherwise why it is not.
TEST_F(MainMenuCommands, UnpackingSaysHowItWent)
{
    launcher.onRun = [](const testenv::RecordingLauncher::Start& run) {
        return platform::systemLauncher().runProgram(run.program, run.arguments, run.workingFolder);
    };
    const QString folder = documents.path() + "/zips";
    ASSERT_TRUE(QDir().mkpath(folder + "/source"));
    QFile member(folder + "/source/a.txt");
    ASSERT_TRUE(member.open(QIODevice::WriteOnly));
    member.write("a page");
    member.close();
    QProcess zip;
    zip.setWorkingDirectory(folder + "/source");
    zip.start("zip", {"-q", folder + "/lesson.zip", "a.txt"});
    ASSERT_TRUE(zip.waitForFinished(30000) && zip.exitCode() == 0);
    QFile damaged(folder + "/damaged.zip");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("PK not a zip");
    damaged.close();

    dialogs.saveAs = (folder + "/lesson.zip").toStdString();
    fire("UnZipA");
    EXPECT_EQ(boxes.shown, std::vector<std::string>{form->messageText(513)});
    EXPECT_TRUE(QFile::exists(folder + "/a.txt"));
    boxes.shown.clear();
    dialogs.saveAs = (folder + "/damaged.zip").toStdString();
    fire("UnZipA");
    ASSERT_EQ(boxes.shown.size(), 1u);
    const std::string said = form->messageText(576) + "\r\n" + (folder + "/damaged.zip").toStdString() + "\r\n";
    EXPECT_EQ(boxes.shown[0].substr(0, said.size()), said);
    EXPECT_GT(boxes.shown[0].size(), said.size()) << "unzip's reason follows";

    boxes.shown.clear();
    const std::string searchPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (folder + "/no programs").toLocal8Bit().constData(), 1);
    fire("UnZipA");
    setenv("PATH", searchPath.c_str(), 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].substr(0, said.size()), said);
    EXPECT_NE(boxes.shown[0].find("unzip"), std::string::npos) << "the missing program is named: " << boxes.shown[0];
}

// Help over the page windows opens the topic of the object the author works on.
TEST_F(MainMenuCommands, HelpOpensTheTopicOfTheSelectedObject)
{
    writeFile(program.path() + "/Help/ovLinkShapes.html", "<html></html>");
    page->createNewObject(KindIndex::shape)->SetSelected(true);
    fire("Help");
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_TRUE(launcher.opened[0].ends_with("Help/ovLinkShapes.html")) << launcher.opened[0];
}

TEST_F(MainMenuCommands, UnknownNamesAndOtherSendersDoNothing)
{
    const std::string pageBefore = page->document().settings;
    auto* action = new QAction(form->resource.ActionList1);
    action->setObjectName("NoSuchCommand");
    auto* caseChanged = new QAction(form->resource.ActionList1);
    caseChanged->setObjectName("createbanka");
    QToolButton button;
    button.setObjectName("NoSuchButton");
    QComboBox box;
    box.setObjectName("TextEdFontSizes");
    QWidget plain;
    plain.setObjectName("TextAreaButton"); // a creation button's name on another class
    for (QObject* sender : std::initializer_list<QObject*>{action, caseChanged, &button, &box, &plain, nullptr})
        form->GeneralMenuCall(sender);
    EXPECT_TRUE(lists.calls.empty());
    EXPECT_TRUE(shownTools().empty());
    EXPECT_TRUE(launcher.started.empty());
    for (KindIndex kind : allKinds)
        EXPECT_EQ(count(*page, kind), 0);
    EXPECT_EQ(page->document().settings, pageBefore);
}

// Without a page window the page commands do nothing: no object, no question, no crash.
TEST_F(MainMenuCommands, PageCommandsDoNothingWithoutAPageWindow)
{
    for (QMdiSubWindow* window : form->resource.ClientArea->subWindowList())
        delete window;
    ASSERT_EQ(form->pageWindows().activePage(), nullptr);
    PasswordAnswers passwords;
    passwords.attempts = {"secret"};
    dialogs.answerModal = std::ref(passwords);
    for (const char* command :
         {"TextAreaButton", "ShapeButton", "PictureButton", "VideoButton", "AnswerFieldButton", "ButtonButton", "DragButton",
          "MenuButton", "FeedbackButton", "MarkButton", "ResetButton", "TextArea1", "Feedback1", "VideoCreate", "DragCreate",
          "MAlignLeft", "MDistVertSpace", "PProtectA", "PRemoveA", "PProtectAllOpenA", "PRemoveAllOpenA", "EditPaste1"})
        fire(command);
    form->CheatButtonMouseDown();
    form->CheatButtonMouseUp();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(passwords.asked, 0);
    EXPECT_EQ(form->pageWindows().count(), 0);
}

TEST_F(MainMenuCommands, FindAndReplaceModesMoveTheControlsOnce)
{
    QWidget& find = *tools["ovFind"];
    const auto tops = [&find] {
        std::vector<int> found;
        for (const char* name : {"MatchCase", "SearchWhich", "SearchExtent", "FindButton", "WholeWords", "SearchWhichLabel"})
            found.push_back(find.findChild<QWidget*>(name)->y());
        return found;
    };
    const std::vector<int> findTops = tops();
    const int fullHeight = find.height();
    const auto replaceShowing = [&find] {
        for (const char* name : {"ReplaceLabel", "ReplaceTextCB", "ReplaceButton", "ReplaceAllB"})
            if (find.findChild<QWidget*>(name)->isHidden())
                return false;
        return true;
    };

    fire("FindCallMI"); // the replace controls show at first: find mode shrinks the window
    std::vector<int> shrunk;
    for (int top : findTops)
        shrunk.push_back(top - 20);
    EXPECT_EQ(tops(), shrunk);
    EXPECT_EQ(find.height(), fullHeight - 20);
    EXPECT_FALSE(replaceShowing());
    EXPECT_EQ(find.windowTitle().toStdString(), form->messageText(424));
    EXPECT_TRUE(find.isVisible());

    fire("FindCallMI"); // again: nothing moves
    EXPECT_EQ(tops(), shrunk);
    EXPECT_EQ(find.height(), fullHeight - 20);

    find.setWindowTitle("unchanged");
    fire("FindReplaceMI");
    std::vector<int> grown;
    for (int top : shrunk)
        grown.push_back(top + 20);
    EXPECT_EQ(tops(), grown);
    EXPECT_EQ(find.height(), fullHeight);
    EXPECT_TRUE(replaceShowing());
    EXPECT_EQ(find.windowTitle().toStdString(), form->messageText(425));
    fire("FindReplaceMI");
    EXPECT_EQ(tops(), grown);
    EXPECT_EQ(find.height(), fullHeight);
    auto* findString = find.findChild<QWidget*>("FindString");
    EXPECT_TRUE(find.focusWidget() == findString || findString->isAncestorOf(find.focusWidget()));
}

// Ctrl+V while the find window is active serves its two boxes and never the page.
TEST_F(MainMenuCommands, PasteServesTheFindWindowsBoxesBeforeThePage)
{
    QWidget& find = *tools["ovFind"];
    // A copied shape waits on the object clipboard: a paste that reached the page would add one.
    page->createNewObject(KindIndex::shape)->SetSelected(true);
    page->CopyClick();
    ASSERT_FALSE(form->objectClipboard().empty());
    QApplication::clipboard()->setText("Paris");
    find.show();
    QApplication::setActiveWindow(&find);
    ASSERT_EQ(QApplication::activeWindow(), &find);
    const int shapes = count(*page, KindIndex::shape);

    find.findChild<QLineEdit*>("OtherBox")->setFocus();
    fire("EditPaste1");
    EXPECT_EQ(count(*page, KindIndex::shape), shapes);
    EXPECT_EQ(find.findChild<QComboBox*>("FindString")->currentText(), "");
    EXPECT_EQ(find.findChild<QComboBox*>("ReplaceTextCB")->currentText(), "");

    find.findChild<QComboBox*>("ReplaceTextCB")->setFocus();
    fire("EditPaste1");
    EXPECT_EQ(find.findChild<QComboBox*>("ReplaceTextCB")->currentText(), "Paris");
    EXPECT_EQ(find.findChild<QComboBox*>("FindString")->currentText(), "");
    find.findChild<QComboBox*>("FindString")->setFocus();
    fire("EditPaste1");
    EXPECT_EQ(find.findChild<QComboBox*>("FindString")->currentText(), "Paris");
}

// Save all wrote every open page, changed or not: the files of pages only looked at were written
// again, their dates moved. The pages written are those the close question would ask about.
TEST_F(MainMenuCommands, SaveAllSavesThePagesWithChangesThenTheChangedLists)
{
    TMDIChild* second = openPage("Second.ovq");
    TMDIChild* undone = openPage("Undone.ovq");
    openPage("Untouched.ovq");
    page->createNewObject(KindIndex::shape);
    second->createNewObject(KindIndex::text);
    undone->createNewObject(KindIndex::shape);
    undone->UndoClick();
    const auto file = [this](const char* name) { return ovOpen((documents.path() + "/" + name).toStdString()); };
    const std::string asWritten = file("Untouched.ovq");
    fire("SaveAllA");
    const auto saved = [&file](const char* name, KindIndex kind) {
        return file(name).find("<" + std::string(pageKind(kind).element) + ">") != std::string::npos;
    };
    EXPECT_TRUE(saved("Commands.ovq", KindIndex::shape));
    EXPECT_TRUE(saved("Second.ovq", KindIndex::text));
    // A save would write these in the editor's form, far from the few tags written by hand.
    EXPECT_EQ(file("Untouched.ovq"), asWritten);
    EXPECT_EQ(file("Undone.ovq"), asWritten);
    EXPECT_EQ(lists.calls, std::vector<std::string>{"saveChangedLists"});

    // With no page window the open lists are still saved.
    for (QMdiSubWindow* window : form->resource.ClientArea->subWindowList())
        delete window;
    lists.calls.clear();
    fire("SaveAllA");
    EXPECT_EQ(lists.calls, std::vector<std::string>{"saveChangedLists"});
}

TEST_F(MainMenuCommands, PagePasswordsOnOnePageOrOnEveryOpenPage)
{
    TMDIChild* second = openPage("Second.ovq");
    TMDIChild* third = openPage("Third.ovq");
    PasswordAnswers passwords;
    passwords.attempts = {" pw "};
    dialogs.answerModal = std::ref(passwords);
    fire("PProtectAllOpenA");
    for (TMDIChild* each : {page, second, third}) {
        const std::string stored = getTag(each->document().settings, "ovpsswrd");
        EXPECT_TRUE(pagepasswords::opens(stored, "pw")) << stored;
        EXPECT_TRUE(each->windowTitle().endsWith(" (p)"));
    }
    // Removing on the active page leaves the others protected.
    fire("PRemoveA");
    EXPECT_EQ(getTag(third->document().settings, "ovpsswrd"), "");
    EXPECT_FALSE(getTag(second->document().settings, "ovpsswrd").empty());
    const QString unprotectedTitle = third->windowTitle();
    fire("PRemoveAllOpenA");
    EXPECT_EQ(getTag(page->document().settings, "ovpsswrd"), "");
    EXPECT_FALSE(page->windowTitle().endsWith(" (p)"));
    EXPECT_EQ(third->windowTitle(), unprotectedTitle);

    // A cancelled password protects nothing.
    passwords.attempts.clear();
    fire("PProtectA");
    EXPECT_EQ(getTag(third->document().settings, "ovpsswrd"), "");
    passwords.attempts = {"solo"};
    fire("PProtectA");
    EXPECT_TRUE(pagepasswords::opens(getTag(third->document().settings, "ovpsswrd"), "solo"));
    EXPECT_EQ(getTag(page->document().settings, "ovpsswrd"), "");
}

// The text list's controls on every page window take the chosen font; a size that is not a
// whole number gives 12.
TEST_F(MainMenuCommands, TextEditorFontAndSizeReachEveryPagesTextPanel)
{
    TMDIChild* second = openPage("Second.ovq");
    for (TMDIChild* each : {page, second}) {
        each->createNewObject(KindIndex::text);
        each->switchToState(pagestate::textList);
    }
    const auto panelControls = [](TMDIChild& each) {
        std::vector<QWidget*> found;
        for (QWidget* child : each.TextPanel()->findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(child) || qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child))
                found.push_back(child);
        return found;
    };
    ASSERT_FALSE(panelControls(*page).empty());

    QComboBox* sizes = form->resource.TextEdFontSize;
    sizes->addItem("abc");
    sizes->setCurrentIndex(sizes->count() - 1);
    fire("TextEdFontSize");
    EXPECT_EQ(form->textEdFontSize, 12);
    for (TMDIChild* each : {page, second})
        for (QWidget* control : panelControls(*each))
            EXPECT_EQ(control->font().pointSize(), 12) << control->objectName().toStdString();
    sizes->setCurrentIndex(sizes->findText("24"));
    fire("TextEdFontSize");
    EXPECT_EQ(form->textEdFontSize, 24);
    EXPECT_EQ(panelControls(*second).front()->font().pointSize(), 24);

    QComboBox* fonts = form->resource.TextEdFont;
    fonts->addItem("Liberation Serif");
    fonts->setCurrentIndex(fonts->count() - 1);
    fire("TextEdFont");
    EXPECT_EQ(form->textEdFontName, "Liberation Serif");
    for (TMDIChild* each : {page, second}) {
        EXPECT_EQ(each->TextPanel()->font().family(), "Liberation Serif");
        for (QWidget* control : panelControls(*each))
            EXPECT_EQ(control->font().family(), "Liberation Serif");
    }
}

} // namespace
