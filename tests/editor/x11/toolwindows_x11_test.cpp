// The editor's tool windows on a real X server with a window manager (openbox, started here): with
// no places stored, each opens on the screen and clear of the main window's menus; the test list
// window stands beside the Properties window, not over its labels; page windows open in the part
// of the page area the tool windows leave free; the find window moves off the text it finds; and a
// restart puts every window back where it was, to the pixel. The frames are read from the window
// manager (xprop, xwininfo); the screenshots are for a person to look at.
#include "editorfixture.h"

#include "capturewindow.h"
#include "choicewindows.h"
#include "colourwindow.h"
#include "desktopservices.h"
#include "findwindow.h"
#include "messageboxes.h"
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
#include "tzcolorbtn.h"
#include "ttest.h"
#include "x11desktop.h"

#include <QAction>
#include <QComboBox>
#include <QScreen>
#include <QTest>

#include <map>
#include <memory>

namespace {

// Each window as the start shows it, or a command of the main window opens it.
const char* const toolWindows[] = {"Inspector", "Test", "History", "OutputOptions", "ovFind", "ovCapture",
                                   "Simple", "ColourWin", "Character", "ovSpell", "ovPref"};

class EditorToolWindows : public EditorFixture {
protected:
    static void SetUpTestSuite() { windowManager = std::make_unique<x11test::WindowManager>(); }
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

    // The editor as the program starts it, with every tool window of its own.
    std::unique_ptr<TMainForm> startEditor()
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
        form->showMaximized();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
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

    static void screenshot(const char* name)
    {
        QTest::qWait(300); // what was shown last is painted
        const QSize size = QGuiApplication::primaryScreen()->size();
        x11test::keep(x11test::screen(),
                      QString("%1-%2x%3.png").arg(name).arg(size.width()).arg(size.height()).toUtf8().constData());
    }

    static std::unique_ptr<x11test::WindowManager> windowManager;
    std::unique_ptr<DialogMessageBoxes> dialogBoxes;
};

std::unique_ptr<x11test::WindowManager> EditorToolWindows::windowManager;

// Before, the pasteboard, the characters and the colours opened at the top left over the File to
// Window menus, the test list window covered the left of Properties and cut its labels, the second
// page window opened half under Properties, and the places stored at the close came back up to 38
// pixels off at each start.
TEST_F(EditorToolWindows, EveryToolWindowOpensClearOfTheMenusAndComesBackToThePixel)
{
    std::map<std::string, QRect> before;
    {
        std::unique_ptr<TMainForm> form = startEditor();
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
        EXPECT_FALSE(before["Test"].intersects(before["Inspector"])) << "the test list window over Properties";
        EXPECT_FALSE(before["History"].intersects(before["Test"])) << "the undo history over the test list window";
        for (TMDIChild* shown : form->pageWindows().windows()) {
            const QPoint corner = shown->parentWidget()->mapToGlobal(QPoint(0, 0));
            for (const char* column : {"Inspector", "Test"})
                EXPECT_FALSE(before[column].contains(corner))
                    << shown->objectName().toStdString() << " starts under " << column;
        }
        screenshot("editor-tool-windows");
        form->close();
    }

    // The next start shows again what was shown; the spelling and preferences windows by their
    // commands.
    std::unique_ptr<TMainForm> form = startEditor();
    for (const char* action : {"SpellAct", "PrefA"})
        form->resource.action(action)->trigger();
    form->showHistoryWindow();
    showOnTop(*form->forms.OutputOptions);
    const std::map<std::string, QRect> after = shownFrames(*form);
    for (const auto& [name, frame] : before) {
        const QRect again = after.count(name) ? after.at(name) : QRect();
        EXPECT_EQ(again.topLeft(), frame.topLeft()) << name;
        // The find window's height is that of the layout it is shown in.
        if (name != "ovFind") {
            EXPECT_EQ(again.size(), frame.size()) << name;
        }
    }
}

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
    screenshot("editor-find-beside-the-word");
}

} // namespace
