// The simple set editor's windows on a real X server with a window manager (openbox, started here):
// the tool windows open on the screen and clear of the main window's menu bar, even with the places
// a first exit wrote for windows it never placed; the pasteboard has its caption; a maximised main
// window comes back maximised; and the answer-button editors show their choices whole. The frames
// are read from the window manager (xprop, xwininfo); the screenshots are for a person to look at.
#include "modalmeeting.h"
#include "toolwindowfixture.h"
#include "toolwindowlayout.h"
#include "x11desktop.h"

#include "modalsontop.h"
#include "ovfile.h"
#include "pagememo.h"
#include "programfolder.h"
#include "spellform.h"
#include "testenvironment.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include <map>
#include <memory>
#include <tuple>

namespace {

class LightdeckWindowsOnScreen : public LightdeckToolWindows {
protected:
    static void SetUpTestSuite()
    {
        windowManager = std::make_unique<x11test::WindowManager>();
        // As the program's start does.
        modalsontop::install();
    }
    static void TearDownTestSuite() { windowManager.reset(); }

    void SetUp() override
    {
        LightdeckToolWindows::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(windowManager->isRunning());
    }

    // The main window as the program starts it, once the window manager has framed it.
    void startProgram()
    {
        form = makeMainForm();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), 30000))
            << "over it: " << x11test::windowsOver(QString::number(form->winId())).join(", ").toStdString() << " all: "
            << x11test::xdotool({"search", "--onlyvisible", "--name", "."}).toStdString();
        ASSERT_FALSE(x11test::frameOnceShown(*form).isEmpty());
    }

    void store(const std::vector<std::pair<std::string, platform::Registry::Value>>& values)
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Lightdeck", true));
        ASSERT_TRUE(registry.writeValues(values));
        registry.closeKey();
    }

    QRect menuBarOnScreen() const
    {
        const QWidget& bar = *form->menuWidget();
        return {bar.mapToGlobal(QPoint(0, 0)), bar.size()};
    }

    // The window a menu command opens, once it is framed.
    QWidget* openedBy(const char* command, const char* window)
    {
        form->findChild<QAction*>(command)->trigger();
        QWidget* opened = form->forms.form(window);
        EXPECT_TRUE(opened->isVisible()) << window;
        return opened;
    }

    static std::unique_ptr<x11test::WindowManager> windowManager;
};

std::unique_ptr<x11test::WindowManager> LightdeckWindowsOnScreen::windowManager;

// Before, the first exit wrote "0x0" and "0x0x300x400" for the find window, the character picker and
// the pasteboard, which it had never placed; at the next start they opened at the screen's 0,0 with
// their title bars above the screen, over the menu bar and the tree, and could not be dragged or
// closed. The pasteboard had no caption.
TEST_F(LightdeckWindowsOnScreen, ToolWindowsWithTheFirstExitsPlacesOpenOnTheScreenBesideTheMenuBar)
{
    store({{"FindPosition", "0x0"}, {"CharacterPosition", "0x0x300x400"}, {"SimplePosition", "0x0x300x400"},
           {"SpellPosition", "0x0"}, {"PrefPosition", "0x0"}});
    startProgram();
    openSet("Animals", {choicePage("The cat sat", "A cat")});
    showPage(0);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect menuBar = menuBarOnScreen();
    const std::pair<const char*, const char*> commands[] = {{"FindReplaceMI", "ovFind"},
                                                            {"CharacterMI", "Character"},
                                                            {"SimpleEditorMI", "Simple"},
                                                            {"PreferencesMI", "ovPref"}};
    for (const auto& [command, name] : commands) {
        const QRect frame = x11test::frameOnceShown(*openedBy(command, name));
        EXPECT_FALSE(frame.isEmpty()) << name << " is framed";
        EXPECT_TRUE(screen.contains(frame)) << name << " at " << x11test::described(frame);
        EXPECT_FALSE(frame.intersects(menuBar)) << name << " at " << x11test::described(frame) << " over the menu bar";
    }
    EXPECT_EQ(form->forms.Simple->windowTitle(), QStringLiteral("Pasteboard"));
    x11test::keepScreen("lightdeck-tool-windows");
}

// Before, a main window closed maximised came back at the form's own size.
TEST_F(LightdeckWindowsOnScreen, AMaximisedMainWindowComesBackMaximised)
{
    startProgram();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    form->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return x11test::frameOnceShown(*form, 0) == screen; }, 10000));
    form->close();
    form.reset();
    startProgram();
    EXPECT_TRUE(form->isMaximized());
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11test::frameOnceShown(*form, 0) == screen; }, 10000))
        << "the frame at " << x11test::described(x11test::frameOnceShown(*form, 0));
    x11test::keepScreen("lightdeck-maximised");
}

// Before, the right and wrong answer choices of a page's buttons were cut to "Wrong an" at the
// window's first size.
TEST_F(LightdeckWindowsOnScreen, TheAnswerButtonEditorsShowTheirChoicesWholeAtTheFirstWindowSize)
{
    startProgram();
    std::vector<std::string> pages;
    for (const char* name : {"01 Multiple choice.ovq", "02 True or false.ovq"})
        pages.push_back(ovOpen(programPath(std::string("TemplatesSimple/") + name)));
    openSet("Templates", pages);
    for (int q = 0; q < static_cast<int>(pages.size()); ++q) {
        SCOPED_TRACE(q);
        showPage(q);
        QApplication::processEvents();
        const QList<QRadioButton*> choices = form->TextPanel->findChildren<QRadioButton*>();
        ASSERT_FALSE(choices.isEmpty());
        for (const QRadioButton* choice : choices) {
            EXPECT_GE(choice->width(), choice->sizeHint().width()) << choice->text().toStdString() << " is cut";
            const QWidget* group = choice->parentWidget();
            EXPECT_TRUE(group->rect().contains(choice->geometry())) << choice->text().toStdString();
            const QRect inPanel(group->mapTo(form->TextPanel->widget(), QPoint(0, 0)), group->size());
            EXPECT_LE(inPanel.right(), form->TextPanel->viewport()->width()) << choice->text().toStdString();
        }
        x11test::keepScreen(q == 0 ? "lightdeck-choice-page" : "lightdeck-true-false-page");
    }
}

// Before, the first exit stored the built-in places of the spelling and preferences windows, which
// were never shown, and from the second start they opened over the menu bar; the find, spelling,
// character and pasteboard windows covered each other, spelling covered the word it checked, and
// at 1024x768 the characters and the pasteboard covered the Web test, Server test and Question
// bank buttons.
TEST_F(LightdeckWindowsOnScreen, AfterAFirstStartAndExitTheToolWindowsOpenClearOfTheMenusTheButtonsAndEachOther)
{
    startProgram();
    form->close();
    form.reset();
    startProgram();
    openSet("Animals", {choicePage("The catt sat on the mat", "A cat")});
    showPage(0);
    std::map<std::string, QRect> frames;
    const std::pair<const char*, const char*> commands[] = {{"FindReplaceMI", "ovFind"},
                                                            {"CharacterMI", "Character"},
                                                            {"SimpleEditorMI", "Simple"},
                                                            {"PreferencesMI", "ovPref"},
                                                            {"SpellActMI", "ovSpell"}};
    for (const auto& [command, name] : commands)
        frames[name] = x11test::frameOnceShown(*openedBy(command, name));
    // Spelling, started, moves off the word it shows.
    static_cast<SpellForm*>(form->forms.ovSpell)->StartOrIgnoreCall();
    const PageMemo* memo = nullptr;
    for (const PageMemo* shown : form->TextPanel->widget()->findChildren<PageMemo*>())
        if (shown->textCursor().selectedText() == QStringLiteral("catt"))
            memo = shown;
    ASSERT_NE(memo, nullptr) << "spelling shows the word in the title's memo";
    const QRect word = memo->selectedLinesOnScreen();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            frames["ovSpell"] = x11test::frameOnceShown(*form->forms.ovSpell, 0);
            return !frames["ovSpell"].intersects(word);
        },
        10000))
        << "spelling at " << x11test::described(frames["ovSpell"]) << " over the word at " << x11test::described(word);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect menuBar = menuBarOnScreen();
    for (const auto& [name, frame] : frames) {
        EXPECT_TRUE(screen.contains(frame)) << name << " at " << x11test::described(frame);
        EXPECT_FALSE(frame.intersects(menuBar)) << name << " at " << x11test::described(frame) << " over the menu bar";
        for (const QPushButton* button : {form->ExportWebPagesBtn, form->ExportBrastelBtn, form->ExportBankBtn})
            EXPECT_FALSE(frame.intersects(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                << name << " at " << x11test::described(frame) << " over " << button->text().toStdString();
    }
    // At 1024x768 the five windows and the main window's buttons leave spelling no spot clear of
    // the word and of every other window: there, it keeps off their buttons.
    if (screen.height() >= 900)
        toolwindowlayout::expectLittleOverlap(frames);
    for (const auto& [command, name] : commands) {
        toolwindowlayout::expectControlsUncovered(name, *form->forms.form(name));
        toolwindowlayout::expectWhole(name, *form->forms.form(name));
    }
    x11test::keepScreen("lightdeck-first-places");
}

// The tool windows of the Edit and Options menus, by the command that opens each.
const std::pair<const char*, const char*> toolWindowCommands[] = {{"FindReplaceMI", "ovFind"},
                                                                  {"CharacterMI", "Character"},
                                                                  {"SimpleEditorMI", "Simple"},
                                                                  {"PreferencesMI", "ovPref"},
                                                                  {"SpellActMI", "ovSpell"}};

class LightdeckRestart : public LightdeckWindowsOnScreen, public testing::WithParamInterface<bool> {
protected:
    bool maximised() const { return GetParam(); }

    // The main window and the tool windows shown, as the window manager framed them.
    toolwindowlayout::Frames shownFrames() const
    {
        toolwindowlayout::Frames frames{{"main window", x11test::frameOnceShown(*form)}};
        for (const auto& [command, name] : toolWindowCommands)
            if (const QWidget* window = form->forms.form(name); window->isVisible())
                frames[name] = x11test::frameOnceShown(*window);
        return frames;
    }
};

// Before, with the main window not maximised, a tool window open at the exit came back elsewhere at
// the next start, over another one (the characters and the pasteboard swapped places, 30 pixels
// lower): before the main window was framed, a place just below its menus was refused that the
// window's first showing had taken, and the next exit stored the wrong places. The first places
// keep every control of every window in sight, those in scroll areas too, and the main window's
// buttons and the rows of its tree. Before, what a scroll area showed counted for nothing: at
// 1024x768 spelling lay over the characters' names and the tree's rows, and with the main window
// maximised over the pasteboard's box.
TEST_P(LightdeckRestart, EveryWindowComesBackWhereItWasAfterAnExit)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (maximised()) {
        form->showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return x11test::frameOnceShown(*form, 0) == screen; }, 10000));
    }
    openSet("Animals", {choicePage("The cat sat", "A cat")});
    showPage(0);
    for (const auto& [command, name] : toolWindowCommands)
        ASSERT_FALSE(x11test::frameOnceShown(*openedBy(command, name)).isEmpty()) << name;
    const toolwindowlayout::Frames before = shownFrames();
    ASSERT_EQ(before.size(), std::size(toolWindowCommands) + 1);
    toolwindowlayout::Frames tools = before;
    tools.erase("main window");
    if (screen.height() >= 900)
        toolwindowlayout::expectLittleOverlap(tools);
    for (const auto& [command, name] : toolWindowCommands) {
        toolwindowlayout::expectControlsUncovered(name, *form->forms.form(name));
        toolwindowlayout::expectWhole(name, *form->forms.form(name));
    }
    // The main window's buttons and the rows of its tree too.
    toolwindowlayout::expectControlsUncovered("main window", *form, Controls::reached);
    x11test::keepScreen(maximised() ? "lightdeck-before-exit-maximised" : "lightdeck-before-exit");
    form->close();
    form.reset();

    // The windows open at the exit open with the program; spelling and preferences by their commands.
    ASSERT_NO_FATAL_FAILURE(startProgram());
    for (const char* name : {"ovFind", "Character", "Simple"})
        EXPECT_TRUE(form->forms.form(name)->isVisible()) << name;
    for (const auto& [command, name] : {std::pair{"PreferencesMI", "ovPref"}, {"SpellActMI", "ovSpell"}})
        openedBy(command, name);
    EXPECT_EQ(form->isMaximized(), maximised());
    // The find window comes back as Find opens it, its height that of finding alone.
    toolwindowlayout::expectBackWhereTheyWere(before, shownFrames(), {"ovFind"});
    x11test::keepScreen(maximised() ? "lightdeck-after-restart-maximised" : "lightdeck-after-restart");
}

INSTANTIATE_TEST_SUITE_P(MainWindow, LightdeckRestart, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) { return row.param ? "Maximised" : "NotMaximised"; });

// Before, after a restart that brought the find window and the characters back, with the
// pasteboard opened and the windows dragged by their title bars, Print and six more dialogs lay
// under the characters in 3 runs of 6, their Cancel or No hidden: the window manager had met the
// windows the start shows again before it managed the main window, so it did not know them as the
// main window's, and put each dialog only above the window with the focus; a click on the dialog
// raised the main window, not the dialog. Escape did not answer a question. A find window restored
// at the start lay over the template chooser, and while the chooser was open neither could be moved
// or closed. Every modal dialog of the program, and the engine's, now comes above the tool windows
// and takes the keys.
TEST_F(LightdeckWindowsOnScreen, ModalDialogsComeAboveTheToolWindowsRestoredAndDraggedBefore)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    openSet("Animals", {choicePage("The cat sat", "A cat"), choicePage("The dog sat", "A dog")});
    for (const auto& [command, name] : {std::pair{"FindReplaceMI", "ovFind"}, {"CharacterMI", "Character"}})
        ASSERT_FALSE(x11test::frameOnceShown(*openedBy(command, name)).isEmpty()) << name;
    form->close();
    form.reset();

    ASSERT_NO_FATAL_FAILURE(startProgram());
    for (const char* name : {"ovFind", "Character"})
        ASSERT_TRUE(form->forms.form(name)->isVisible()) << name << " comes back";
    // The first question shown, its commands enabled, as a press on it in the tree leaves them.
    showPage(0);
    form->updateListControls();
    QWidget* pasteboard = openedBy("SimpleEditorMI", "Simple");
    ASSERT_FALSE(x11test::frameOnceShown(*pasteboard).isEmpty());
    ASSERT_TRUE(x11test::dragTitleBar(*pasteboard, {400, 250})) << "the pasteboard dragged";
    ASSERT_TRUE(x11test::dragTitleBar(*form->forms.Character, {650, 300})) << "the characters dragged";
    const std::vector<const QWidget*> toolWindows{form->forms.ovFind, form->forms.Character, pasteboard};

    // The dialogs as the program shows them, not answered by the test.
    setModalDialogs(nullptr);
    DialogComponent::setExecuteHook({});
    TovDlg::setModalHook({});
    // The question shown is the one asked about first; the set's dialogs leave it.
    const std::pair<const char*, const char*> commands[] = {
        {"DeleteQMI", "lightdeck-remove-question"}, {"Print1", "lightdeck-print-dialog"},
        {"NewFileM", nullptr},                      {"Open", nullptr},
        {"PrintSetup1", nullptr},                   {"AddQuestion", nullptr},
        {"NewQMI", nullptr},                        {"HelpAbout1", "lightdeck-about-box"}};
    for (const auto& [command, screenshot] : commands)
        modalmeeting::expectAboveAndClosed(command, [&] { form->findChild<QAction*>(command)->trigger(); }, toolWindows,
                                           screenshot);
    EXPECT_EQ(form->model.pageLabels(0).size(), 2u) << "the question is kept";

    // The engine, a program of its own, shows its dialog over the set editor's tool windows.
    platform::setProgramFolder(testenv::programFolder());
    form->ExportBankBtn->click();
    const QString bankDialog = x11test::windowNamed("Save the question bank as");
    ASSERT_FALSE(bankDialog.isEmpty()) << "the engine shows its dialog";
    QStringList over;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (over = x11test::windowsOver(bankDialog)).isEmpty(); }, 10000))
        << "windows over the engine's dialog: " << over.join(", ").toStdString();
    x11test::keepScreen("lightdeck-engine-dialog");
    x11test::xdotool({"windowactivate", "--sync", bankDialog});
    x11test::xdotool({"key", "Escape"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11test::xdotool({"search", "--onlyvisible", "--name", "Save the question bank as"}).isEmpty(); }, 30000))
        << "cancelled, the engine ends";
}

} // namespace
