// The editor's tool windows on a real X server with a window manager (openbox, started here): with
// no places stored, each opens on the screen and clear of the main window's menus; the test list
// window stands beside the Properties window, not over its labels; page windows open in the part
// of the page area the tool windows leave free; the find window moves off the text it finds; a
// click on the main window leaves every control in sight; and a restart puts every window back
// where it was, to the pixel. The frames are read from the window manager (xprop, xwininfo); the
// screenshots are for a person to look at.
#include "editorfixture.h"

#include "capturewindow.h"
#include "choicewindows.h"
#include "colourwindow.h"
#include "desktopservices.h"
#include "findwindow.h"
#include "messageboxes.h"
#include "modalmeeting.h"
#include "modalsontop.h"
#include "ovfile.h"
#include "ovtext.h"
#include "questionpage.h"
#include "showontop.h"
#include "spellwindow.h"
#include "tagtext.h"
#include "textmemo.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "toolwindows.h"
#include "tovfind.h"
#include "toolwindowlayout.h"
#include "tzcolorbtn.h"
#include "ttest.h"
#include "x11desktop.h"

#include <QAction>
#include <QComboBox>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <memory>

namespace {

// Each window as the start shows it, or a command of the main window opens it.
const char* const toolWindows[] = {"Inspector", "Test", "History", "OutputOptions", "ovFind", "ovCapture",
                                   "Simple", "ColourWin", "Character", "ovSpell", "ovPref"};

class EditorToolWindows : public EditorFixture {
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
        EditorFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(windowManager->isRunning());
    }

    void TearDown() override
    {
        setMessageBoxes(&boxes);
        EditorFixture::TearDown();
    }

    // The editor as the program starts it (maximised, unless the test gives it a place of its own,
    // as a window manager that keeps a size may), with every tool window of its own.
    std::unique_ptr<TMainForm> startEditor(bool maximised = true)
    {
        auto form = std::make_unique<TMainForm>();
        installTestListWindow(*form);
        installFindWindow(*form);
        installChoiceWindows(*form);
        installCaptureWindow(*form, platform::desktopServices());
        installSpellWindow(*form);
        installPreferencesWindow(*form);
        installPasteboardWindow(*form);
        installCharacterWindow(*form);
        installColourWindow(*form, platform::desktopServices());
        dialogBoxes = std::make_unique<DialogMessageBoxes>(*form->ovDlg);
        setMessageBoxes(dialogBoxes.get());
        if (maximised) {
            form->showMaximized();
        } else {
            form->setGeometry(QGuiApplication::primaryScreen()->availableGeometry().marginsRemoved({60, 80, 60, 60}));
            form->show();
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get(), 30000));
        EXPECT_FALSE(x11test::frameOnceShown(*form).isEmpty());
        return form;
    }

    // Every tool window opened by its command (the capture window where the X server can capture).
    static void openEveryToolWindow(TMainForm& form)
    {
        for (const char* action : {"ShowTestInspector", "SimpleEditorShow", "ShowColourWin", "ShowCharacterA",
                                   "SpellAct", "PrefA", "FindCallMI", "CaptureMI"})
            if (QAction* command = form.resource.action(action); command->isVisible())
                command->trigger();
        form.showHistoryWindow();
        showOnTop(*form.forms.OutputOptions);
    }

    // The frames of the windows shown, by name, as the window manager drew them.
    static std::map<std::string, QRect> shownFrames(const TMainForm& form)
    {
        std::map<std::string, QRect> frames;
        for (const char* name : toolWindows)
            if (QWidget* window = form.forms.form(name); window && window->isVisible()) {
                frames[name] = x11test::frameOnceShown(*window);
                EXPECT_FALSE(frames[name].isEmpty()) << name << " is framed";
            }
        return frames;
    }

    // Whether the window manager's frame came round the window and Qt learnt it, waited for: until
    // then the program allows for a usual frame, larger than the window manager's.
    static bool framedForQt(const QWidget& window)
    {
        return !x11test::frameOnceShown(window).isEmpty()
               && QTest::qWaitFor([&window] { return window.frameGeometry() != window.geometry(); }, 10000);
    }

    // A click on the grip of the main window's first tool bar along its top, which starts no
    // command, as a person's; waited for until the main window is active and the windows' stacking
    // has settled.
    static void clickToolBarOf(TMainForm& form)
    {
        const QToolBar* bar = nullptr;
        for (const QToolBar* tools : form.findChildren<QToolBar*>())
            if (!bar && tools->isVisible() && form.toolBarArea(const_cast<QToolBar*>(tools)) == Qt::TopToolBarArea)
                bar = tools;
        ASSERT_NE(bar, nullptr);
        const QPoint grip = bar->mapToGlobal(QPoint(3, bar->height() / 2));
        ASSERT_EQ(bar->childAt(bar->mapFromGlobal(grip)), nullptr) << "the grip holds no button";
        x11test::xdotool({"mousemove", "--sync", QString::number(grip.x()), QString::number(grip.y()), "click", "1"});
        ASSERT_TRUE(QTest::qWaitFor([&form] { return x11test::activeWindow() == form.winId(); }, 10000));
        x11test::settledScreen();
    }

    // A page of one text, at 40, 60 on the page.
    std::string page(const char* name)
    {
        const std::string path = documents.path().toStdString() + "/" + name;
        std::string text = ovText::defaultProps("0", "Which river is the longest?");
        for (const auto& [tag, value] : {std::pair{"id", "T1"}, {"textLeft", "40"}, {"textTop", "60"}})
            text = setTag(text, tag, value);
        EXPECT_TRUE(saveOvFile(questionpage::pageText(questionpage::newPageSettings, questionpage::element("ovText", text)),
                               path));
        return path;
    }

    static std::unique_ptr<x11test::WindowManager> windowManager;
    std::unique_ptr<DialogMessageBoxes> dialogBoxes;
};

std::unique_ptr<x11test::WindowManager> EditorToolWindows::windowManager;

class EditorRestart : public EditorToolWindows, public testing::WithParamInterface<bool> {
protected:
    bool maximised() const { return GetParam(); }
};

// Before, the pasteboard, the characters and the colours opened at the top left over the File to
// Window menus, the test list window covered the left of Properties and cut its labels, the second
// page window opened half under Properties, and the places stored at the close came back up to 38
// pixels off at each start. The editor starts maximised; with a main window given a place of its
// own, a place just below its menus taken at a window's first showing was refused at the next
// start, before the main window was framed; at 1024x768 the undo history opened over Spelling's
// buttons and the results texts over the colours' eyedropper. At 1280x900 the window shown first
// took the undo history's place, which then opened at the far left over the characters; and, each
// window placed with no thought for those to come, the find window lay over a third of the test
// list. At 1280x900 the results texts, opened last, found no place left clear of the controls of
// the windows before it: over Find's boxes and Spelling's radio buttons with the main window at its
// own size, over the pasteboard's menu bar with it maximised.
TEST_P(EditorRestart, EveryToolWindowOpensClearOfTheMenusAndComesBackToThePixel)
{
    std::map<std::string, QRect> before;
    {
        std::unique_ptr<TMainForm> form = startEditor(maximised());
        form->openPageFile(page("Rivers.ovq"), false);
        form->openPageFile(page("Lakes.ovq"), false);
        openEveryToolWindow(*form);
        before = shownFrames(*form);
        EXPECT_EQ(before.size(), std::size(toolWindows) - (form->forms.ovCapture->isVisible() ? 0 : 1));

        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QWidget& menuBar = *form->menuWidget();
        const QRect menus(menuBar.mapToGlobal(QPoint(0, 0)), menuBar.size());
        for (const auto& [name, frame] : before) {
            EXPECT_TRUE(screen.contains(frame)) << name << " at " << x11test::described(frame);
            EXPECT_FALSE(frame.intersects(menus)) << name << " at " << x11test::described(frame) << " over the menu bar";
        }
        // The layout of the editor's own start, which maximises the main window.
        if (maximised()) {
            EXPECT_FALSE(before["Test"].intersects(before["Inspector"])) << "the test list window over Properties";
            EXPECT_FALSE(before["History"].intersects(before["Test"])) << "the undo history over the test list window";
            for (TMDIChild* shown : form->pageWindows().windows()) {
                const QPoint corner = shown->parentWidget()->mapToGlobal(QPoint(0, 0));
                for (const char* column : {"Inspector", "Test"})
                    EXPECT_FALSE(before[column].contains(corner))
                        << shown->objectName().toStdString() << " starts under " << column;
            }
        }
        // Properties, the test list and the undo history stand in a column of their own at the
        // right, and the other windows take first places planned together, clear of it. Every
        // window's controls stay in sight; where the main window at its own size leaves too
        // little room for that, a window lies over up to a third of another, never over its
        // controls. What the windows' scroll areas show (the characters' rows, the pasteboard's
        // box) gives way first: the eleven windows cannot keep all of it in sight. At 1024x768
        // they cannot all keep their controls in sight: there, they keep off each other's buttons.
        const bool roomForAll = screen.height() >= 900;
        if (roomForAll)
            toolwindowlayout::expectLittleOverlap(before, maximised() ? 5 : 3);
        const Controls inSight = roomForAll ? Controls::fixed : Controls::pressed;
        const x11test::TopLevels opened = x11test::shownTopLevels();
        for (const auto& [name, frame] : before) {
            toolwindowlayout::expectControlsUncovered(name, *form->forms.form(name.c_str()), inSight, opened);
            toolwindowlayout::expectWhole(name, *form->forms.form(name.c_str()));
        }
        // The main window made active again by a click on its tool bar brings its tool windows up
        // as they lay: before, they were raised in one fixed order, and a window planned to lie
        // under another's empty part came over its controls.
        clickToolBarOf(*form);
        const x11test::TopLevels clicked = x11test::shownTopLevels();
        for (const auto& [name, frame] : before)
            toolwindowlayout::expectControlsUncovered(name + " after a click on the tool bar",
                                                      *form->forms.form(name.c_str()), inSight, clicked);
        before["main window"] = x11test::frameOnceShown(*form);
        x11test::keepScreen(maximised() ? "editor-tool-windows" : "editor-tool-windows-own-size");
        form->close();
    }

    // The next start shows again what was shown; the spelling and preferences windows by their
    // commands.
    std::unique_ptr<TMainForm> form = startEditor(maximised());
    for (const char* action : {"SpellAct", "PrefA"})
        form->resource.action(action)->trigger();
    form->showHistoryWindow();
    showOnTop(*form->forms.OutputOptions);
    std::map<std::string, QRect> after = shownFrames(*form);
    after["main window"] = x11test::frameOnceShown(*form);
    toolwindowlayout::expectBackWhereTheyWere(before, after, {"ovFind"});
    for (const auto& [name, frame] : before) {
        const QRect again = after.count(name) ? after.at(name) : QRect();
        EXPECT_EQ(again.topLeft(), frame.topLeft()) << name;
        // The find window's height is that of the layout it is shown in.
        if (name != "ovFind") {
            EXPECT_EQ(again.size(), frame.size()) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, EditorRestart, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) { return row.param ? "Maximised" : "OwnSize"; });

// Before, the find window opened over the page and hid the word it had just found.
TEST_F(EditorToolWindows, TheFindWindowMovesOffTheTextItFinds)
{
    std::unique_ptr<TMainForm> form = startEditor();
    setMessageBoxes(&boxes);
    form->openPageFile(page("Rivers.ovq"), false);
    form->resource.action("FindCallMI")->trigger();
    auto* find = static_cast<TovFind*>(form->forms.ovFind);
    ASSERT_FALSE(x11test::frameOnceShown(*find).isEmpty());
    // The window put over the text, as the author may have left it.
    TMDIChild* shown = form->pageWindows().activePage();
    ovText* text = nullptr;
    for (auto& object : shown->table(KindIndex::text))
        if (object)
            text = dynamic_cast<ovText*>(object.get());
    ASSERT_NE(text, nullptr);
    const QPoint textCorner = shown->pageCanvas->mapToGlobal(QPoint(40, 60));
    find->move(textCorner - QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return x11test::frameOnceShown(*find, 0).contains(textCorner); }, 10000));

    find->FindString->setCurrentText(QStringLiteral("longest"));
    find->FindButton->click();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{});
    ASSERT_TRUE(text->editMemo) << "the word is shown in the text's editor";
    ASSERT_EQ(text->editMemo->textCursor().selectedText(), QStringLiteral("longest"));
    const QTextCursor selection = text->editMemo->textCursor();
    QTextCursor start = selection, end = selection;
    start.setPosition(selection.selectionStart());
    end.setPosition(selection.selectionEnd());
    const QRect inEditor = text->editMemo->cursorRect(start).united(text->editMemo->cursorRect(end));
    const QRect found(text->editMemo->viewport()->mapToGlobal(inEditor.topLeft()), inEditor.size());
    QRect frame;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            frame = x11test::frameOnceShown(*find);
            return !frame.isEmpty() && !frame.intersects(found);
        },
        10000))
        << "the find window at " << x11test::described(frame) << " over the word at " << x11test::described(found);
    const QWidget& menuBar = *form->menuWidget();
    EXPECT_FALSE(frame.intersects(QRect(menuBar.mapToGlobal(QPoint(0, 0)), menuBar.size())));
    x11test::keepScreen("editor-find-beside-the-word");
}

// The menu bar and the tool bars along the main window's top, on the screen.
QRect barsOf(const TMainForm& form)
{
    QRect bars(form.menuWidget()->mapToGlobal(QPoint(0, 0)), form.menuWidget()->size());
    for (const QToolBar* tools : form.findChildren<QToolBar*>())
        if (tools->isVisible() && form.toolBarArea(const_cast<QToolBar*>(tools)) == Qt::TopToolBarArea)
            bars |= QRect(tools->mapToGlobal(QPoint(0, 0)), tools->size());
    return bars;
}

// Before, the first exit stored places for windows never shown, and at the next start they came
// back over the menus; the capture window lay wholly under Preferences and the find, capture and
// pasteboard windows covered each other. The tool windows of the View and Edit menus are opened
// after a first start and exit. File > New with the characters and the pasteboard open put the
// page under the test list and Properties (or past the screen's right edge at 1024x768). At
// 1280x900 the find window lay over the test list, to keep its button off the undo history's place
// to come.
TEST_F(EditorToolWindows, AfterAFirstStartAndExitTheToolWindowsOpenClearOfTheMenusOfEachOtherAndOfNewPages)
{
    startEditor()->close();
    std::unique_ptr<TMainForm> form = startEditor();
    for (const char* action : {"ShowTestInspector", "ShowColourWin", "ShowCharacterA", "SimpleEditorShow", "SpellAct",
                               "PrefA", "FindCallMI", "CaptureMI"})
        if (QAction* command = form->resource.action(action); command->isVisible())
            command->trigger();
    const std::map<std::string, QRect> frames = shownFrames(*form);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect bars = barsOf(*form);
    for (const auto& [name, frame] : frames) {
        EXPECT_TRUE(screen.contains(frame)) << name << " at " << x11test::described(frame);
        EXPECT_FALSE(frame.intersects(bars)) << name << " at " << x11test::described(frame) << " over the bars at "
                                             << x11test::described(bars);
    }
    // Properties and the test list stand in a column of their own at the right; the tool windows
    // take first places clear of it, of each other and of each other's check boxes, boxes and
    // labels (beside the undo history's place to come, the nine cannot keep all that the scroll
    // areas show in sight too). At 1024x768 eight windows cannot all lie clear of each other:
    // there, they keep off each other's buttons, the column's included.
    if (screen.height() >= 900)
        toolwindowlayout::expectLittleOverlap(frames);
    const x11test::TopLevels shown = x11test::shownTopLevels();
    for (const auto& [name, frame] : frames) {
        toolwindowlayout::expectControlsUncovered(name, *form->forms.form(name.c_str()),
                                                  screen.height() >= 900 ? Controls::fixed : Controls::pressed, shown);
        toolwindowlayout::expectWhole(name, *form->forms.form(name.c_str()));
    }
    x11test::keepScreen("editor-first-places");
    form->close();
}

// Before, with the characters and the pasteboard at their first places, the part of the page area
// no tool window covered was too small for a page (about 650 by 490 pixels) at both screen sizes:
// a new page opened partly under one of them. They now leave room for a page at the area's top
// left, made lower and narrower where the screen is small, and the next page cascades down inside
// the free part where it fits only there. At 1024x768 a page, the characters with their names whole
// and the column do not fit side by side: the characters lie over the page's work, never over its
// tabs and check boxes (before, they were made so narrow that their names were cut).
TEST_F(EditorToolWindows, ANewPageOpensClearOfEveryToolWindowWithTheCharactersAndThePasteboardOpen)
{
    const bool roomForAll = QGuiApplication::primaryScreen()->availableGeometry().height() >= 900;
    std::unique_ptr<TMainForm> form = startEditor();
    // Opened one after the other, each once the windows before it are framed, as a person does.
    ASSERT_TRUE(framedForQt(*form->forms.Inspector));
    for (const auto& [action, window] : {std::pair{"ShowCharacterA", "Character"}, {"SimpleEditorShow", "Simple"}}) {
        form->resource.action(action)->trigger();
        ASSERT_TRUE(framedForQt(*form->forms.form(window))) << window;
    }
    const std::map<std::string, QRect> frames = shownFrames(*form);
    ASSERT_TRUE(frames.count("Character") && frames.count("Simple"));
    for (int n = 0; n < 2; ++n) {
        form->openPageFile(page(n == 0 ? "Rivers.ovq" : "Lakes.ovq"), false);
        const QWidget* window = form->pageWindows().activePage()->parentWidget();
        const QRect page(window->mapToGlobal(QPoint(0, 0)), window->size());
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(page)) << x11test::described(page);
        QRect controls;
        for (const QWidget* control : form->pageWindows().activePage()->tabBasePanel->findChildren<QWidget*>())
            if (control->isVisible())
                controls |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        const QRect clear = roomForAll ? page : controls;
        for (const auto& [name, frame] : frames)
            EXPECT_FALSE(frame.intersects(clear)) << "page " << n << " at " << x11test::described(page) << ", "
                                                  << x11test::described(clear) << " under " << name << " at "
                                                  << x11test::described(frame);
    }
    toolwindowlayout::expectWhole("Character", *form->forms.Character);
    x11test::keepScreen("editor-new-pages-beside-the-characters");
    form->close();
}

// Before, the find window and the characters that a restart brings back were not known to the
// window manager as the main window's (the start shows them before the main window is on the
// screen): they stayed below the main window until it took the focus again. The editor's modal
// dialogs, kept above other windows, come above every tool window whatever was restored or dragged
// before, hold the focus, and close by their Cancel or No and by Escape; a question's Escape
// answered nothing.
TEST_F(EditorToolWindows, ModalDialogsComeAboveTheToolWindowsRestoredAndDraggedBefore)
{
    {
        std::unique_ptr<TMainForm> form = startEditor();
        for (const char* action : {"ShowCharacterA", "FindCallMI"})
            form->resource.action(action)->trigger();
        ASSERT_FALSE(x11test::frameOnceShown(*form->forms.Character).isEmpty());
        form->close();
    }
    std::unique_ptr<TMainForm> form = startEditor();
    for (const char* name : {"ovFind", "Character"})
        ASSERT_TRUE(form->forms.form(name)->isVisible()) << name << " comes back";
    form->openPageFile(page("Rivers.ovq"), false);
    TMDIChild* changed = form->pageWindows().activePage();
    ASSERT_NE(changed, nullptr);
    form->resource.Create->findChild<QToolButton*>("TextAreaButton")->click();
    form->resource.action("SimpleEditorShow")->trigger();
    ASSERT_TRUE(x11test::dragTitleBar(*form->forms.Simple, {400, 250})) << "the pasteboard dragged";
    ASSERT_TRUE(x11test::dragTitleBar(*form->forms.Character, {650, 300})) << "the characters dragged";
    std::vector<const QWidget*> shown;
    for (const char* name : toolWindows)
        if (const QWidget* window = form->forms.form(name); window && window->isVisible())
            shown.push_back(window);

    // The commands of the menu bar with the page active: the page's own items, else the main
    // window's. The question on closing the changed page first, while it is open.
    const auto item = [&](const char* name) {
        QAction* own = changed->QuestionMenu->findChild<QAction*>(QString::fromLatin1(name));
        return own ? own : form->findChild<QAction*>(QString::fromLatin1(name));
    };
    const char* const commands[] = {"Close1", "SaveAs1",   "FileOpen1", "FileNew1",  "Print1",
                                    "PageSetup1", "PProtectA", "ExportXML", "HelpAbout1"};
    for (const char* command : commands)
        modalmeeting::expectAboveAndClosed(command, [&] { item(command)->trigger(); }, shown,
                                           command == std::string("Close1") ? "editor-close-question" : nullptr);
    EXPECT_EQ(form->pageWindows().activePage(), changed) << "the changed page stays open";
    setMessageBoxes(&boxes);
    form->close();
}

} // namespace
