// The editor among other windows, on a real X server with a window manager (openbox, started here
// on the test's own Xvfb display): closing the main window, by the window manager or by File >
// Exit, asks about a changed page; File > New gives a new page whatever files lie in the folder the
// editor was started in; the test list window stays above the editor's main window but
// below the engine's dialogs, which come to the front and take the keys; and every window the
// editor places keeps its frame on the screen; a press beside a text being edited, or Escape,
// ends its edit. The stacking order is read from the window manager (xprop), not from a picture;
// the screenshots are for a person to look at.
#include "editorfixture.h"

#include "messageboxes.h"
#include "ovfile.h"
#include "ovtext.h"
#include "tagtext.h"
#include "textmemo.h"
#include "tmainform.h"
#include "suitekeys.h"
#include "tmdichild.h"
#include "tovdlg.h"
#include "ttemplatedialog.h"
#include "ttest.h"
#include "tzcolorbtn.h"
#include "x11desktop.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

// --- What the window manager says ---

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool xdotool(const QStringList& arguments)
{
    return QProcess::execute("xdotool", arguments) == 0;
}

using x11test::activeWindow;
using x11test::stackedTitles;
using x11test::stackingOrder;
using x11test::stackPosition;
using x11test::titleOf;

// The first managed window with that title, once there is one.
std::optional<WId> waitForWindow(const QString& title, int milliseconds = 30000)
{
    std::optional<WId> found;
    const bool appeared = QTest::qWaitFor(
        [&] {
            for (WId window : stackingOrder())
                if (titleOf(window) == title)
                    found = window;
            return found.has_value();
        },
        milliseconds);
    return appeared ? found : std::nullopt;
}

// Counts the mouse presses on a window and its widgets while it lives.
class PressesOn : public QObject {
public:
    explicit PressesOn(QWidget& window) : window(window) { qApp->installEventFilter(this); }
    ~PressesOn() override { qApp->removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && target->isWidgetType()
            && static_cast<QWidget*>(target)->window() == &window)
            ++count;
        return false;
    }

private:
    QWidget& window;
};

int texts(const std::string& page)
{
    int found = 0;
    for (auto at = page.find("<ovText>"); at != std::string::npos; at = page.find("<ovText>", at + 1))
        ++found;
    return found;
}

// --- The window manager of the test run ---

class Openbox {
public:
    Openbox()
    {
        process.start("openbox", {"--sm-disable"});
        managing = process.waitForStarted() && QTest::qWaitFor([] {
            return run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
        }, 10000);
    }
    ~Openbox()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
    }
    bool running() const { return managing && process.state() == QProcess::Running; }

private:
    QProcess process;
    bool managing = false;
};

class EditorWindows : public EditorFixture {
protected:
    static void SetUpTestSuite() { windowManager = std::make_unique<Openbox>(); }
    static void TearDownTestSuite() { windowManager.reset(); }

    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(windowManager->running());
    }

    void TearDown() override
    {
        TovDlg::setModalHook({});
        setMessageBoxes(&boxes);
        EditorFixture::TearDown();
    }

    // The editor as it starts, with its test list window, its questions in its own message dialog.
    std::unique_ptr<TMainForm> startEditor()
    {
        auto form = std::make_unique<TMainForm>();
        installTestListWindow(*form);
        dialogBoxes = std::make_unique<DialogMessageBoxes>(*form->ovDlg);
        setMessageBoxes(dialogBoxes.get());
        form->showMaximized();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get(), 30000));
        return form;
    }

    std::string page(const char* name)
    {
        const std::string path = documents.path().toStdString() + "/" + name;
        EXPECT_TRUE(saveOvFile("<ovQuestion><qSettings><version>2</version><xSize>640</xSize><ySize>434</ySize>"
                               "</qSettings><ovText><id>T1</id><textLeft>40</textLeft><textTop>60</textTop>"
                               "<textWidth>300</textWidth><textHeight>40</textHeight><ovString>Which river is the "
                               "longest?</ovString></ovText> </ovQuestion>",
                               path));
        return path;
    }

    std::string list(const std::string& pagePath)
    {
        const std::string path = documents.path().toStdString() + "/Rivers.ovl";
        EXPECT_TRUE(saveOvFile("<ovTestList> <version>2</version> <TestName>Rivers</TestName> <questionFiles>"
                               "<ovQuestionRef><ovFileAbs>" + pagePath + "</ovFileAbs><ovFileRel> </ovFileRel>"
                               "</ovQuestionRef></questionFiles> </ovTestList>",
                               path));
        return path;
    }

    static void activate(QWidget& window)
    {
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", QString::number(window.winId())}));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static void screenshot(const QString& name)
    {
        const QSize size = QGuiApplication::primaryScreen()->size();
        const QString file = QString("%1-%2x%3.png").arg(name).arg(size.width()).arg(size.height());
        EXPECT_TRUE(x11test::settledScreen().save(file)) << file.toStdString();
    }

    static std::unique_ptr<Openbox> windowManager;
    std::unique_ptr<DialogMessageBoxes> dialogBoxes;
};

std::unique_ptr<Openbox> EditorWindows::windowManager;

// --- No change lost on exit ---

enum class CloseBy { WindowManager, FileExit };
enum class Answer { Cancel, No, Yes };

struct CloseRow {
    const char* name;
    CloseBy by;
    Answer answer;
};

// Before, the main window ended at once and the new text was gone: only the test list window was
// asked. Now the page asks as its own close does, in front of every other window.
TEST_F(EditorWindows, ClosingTheEditorAsksAboutAChangedPage)
{
    const CloseRow rows[] = {
        {"Cancel keeps the editor and the change", CloseBy::WindowManager, Answer::Cancel},
        {"No ends without writing", CloseBy::WindowManager, Answer::No},
        {"Yes writes the page", CloseBy::WindowManager, Answer::Yes},
        {"File > Exit, Cancel", CloseBy::FileExit, Answer::Cancel},
        {"File > Exit, No", CloseBy::FileExit, Answer::No},
        {"File > Exit, Yes", CloseBy::FileExit, Answer::Yes},
    };
    for (const CloseRow& row : rows) {
        SCOPED_TRACE(row.name);
        applicationend::reset();
        const std::string path = page("Rivers.ovq");
        const std::string before = ovOpen(path);
        std::unique_ptr<TMainForm> form = startEditor();
        form->openPageFile(path, false);
        TMDIChild* changed = form->pageWindows().activePage();
        ASSERT_NE(changed, nullptr);
        form->resource.Create->findChild<QToolButton*>("TextAreaButton")->click();
        ASSERT_TRUE(changed->document().modified());

        std::vector<std::string> questions;
        bool questionOnTop = false;
        TovDlg::setModalHook([&](TovDlg& dialog) {
            questions.push_back(dialog.ovMessage->text().toStdString());
            questionOnTop = QTest::qWaitFor([&] {
                const std::vector<WId> order = stackingOrder();
                return !order.empty() && order.back() == dialog.winId();
            });
            dialog.ModalCall(row.answer == Answer::Cancel ? dialog.DlgCancel
                             : row.answer == Answer::No   ? dialog.DlgNo
                                                          : dialog.DlgYes);
        });
        activate(*form);
        if (row.by == CloseBy::WindowManager) {
            ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "alt+F4"}));
        } else {
            // The File menu of the page in the menu bar; its last item is Exit.
            ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "alt+f"}));
            // The keys go to the menu once it is open (an open menu takes every key of the program).
            QWidget* menu = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 10000))
                << "the File menu opens";
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, 10000));
            ASSERT_TRUE(xdotool({"key", "Up", "Return"}));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !questions.empty(); }, 10000)) << "no question";
        const bool ended = row.answer != Answer::Cancel;
        // The answer is acted on once the question is closed.
        (void)QTest::qWaitFor([&] { return applicationend::requested() == ended && form->isVisible() != ended; }, 10000);
        TovDlg::setModalHook({});
        EXPECT_EQ(questions, std::vector<std::string>{"Save the changes to Rivers before closing?"});
        EXPECT_TRUE(questionOnTop);
        EXPECT_EQ(applicationend::requested(), ended);
        EXPECT_EQ(form->isVisible(), !ended);
        if (row.answer == Answer::Cancel) {
            EXPECT_TRUE(changed->document().modified()) << "the change stays";
        }
        const std::string after = ovOpen(path);
        if (row.answer == Answer::Yes)
            EXPECT_EQ(texts(after), 2) << "the page's text and the new one";
        else
            EXPECT_EQ(after, before);
        form.reset();
        std::filesystem::remove(path);
    }
}

// --- A new page is new ---

// Before, the new page's title ("Page 2") went to the opening of a page file as a path, read in the
// folder the editor was started in: a note of that name was refused with a message and no page
// came, a page of that name opened in place of a new page (and its Save wrote over it). The start's
// own new page took the same road with "Page 1".
TEST_F(EditorWindows, FileNewBlankPageOpensANewPageWhateverTheStartFolderHolds)
{
    const QString folder = documents.path();
    page("Page 1");
    writeFile(folder + "/Page 2", "Bread, milk, apples");
    page("Page 3");
    const auto files = [&folder] {
        std::vector<QByteArray> bytes;
        for (const char* name : {"/Page 1", "/Page 2", "/Page 3"}) {
            QFile file(folder + name);
            bytes.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        return bytes;
    };
    const std::vector<QByteArray> before = files();
    // Not the first start, so the start shows a new page rather than the welcome page.
    platform::Registry registry;
    ASSERT_TRUE(registry.openKey(suitekeys::editor, true));
    registry.writeInteger("previousLaunches", 2);
    const QString startFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    std::vector<std::string> messages;
    TovDlg::setModalHook([&messages](TovDlg& dialog) {
        messages.push_back(dialog.ovMessage->text().toStdString());
        dialog.ModalCall(dialog.DlgOK);
    });

    std::unique_ptr<TMainForm> form = startEditor();
    ASSERT_EQ(form->pageWindows().count(), 1) << "the start's new page";
    // The template chooser as a person answers it: the first entry is the blank page, OK the default.
    bool answered = false;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&answered] {
        auto* dialog = qobject_cast<TTemplateDialog*>(QApplication::activeModalWidget());
        if (!answered && dialog && dialog->isActiveWindow() && dialog->FileTree->hasFocus()) {
            answered = true;
            xdotool({"key", "Home", "Return"});
        }
    });
    chooser.start(100);
    for (int pages = 2; pages <= 3; ++pages) {
        answered = false;
        activate(*form);
        ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+n"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered && !QApplication::activeModalWidget(); }, 30000))
            << "the template chooser came and went";
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->pageWindows().count() == pages; }, 10000)) << pages;
    }
    chooser.stop();
    QDir::setCurrent(startFolder);
    // The chooser's window gone from the screen as well, for the picture.
    (void)QTest::qWaitFor([] { return !xdotool({"search", "--onlyvisible", "--name", "Choose a template"}); }, 10000);
    screenshot("new-pages");

    EXPECT_EQ(messages, std::vector<std::string>{});
    for (TMDIChild* shown : form->pageWindows().windows()) {
        EXPECT_EQ(shown->document().filePath, "") << "a new page has no file";
        EXPECT_EQ(shown->windowTitle().toStdString(), "New page");
        EXPECT_TRUE(std::ranges::all_of(shown->table(KindIndex::text), [](const auto& text) { return !text; }))
            << "a blank page";
    }
    EXPECT_EQ(files(), before) << "the files in the folder are as they were";
    form.reset();
}

// --- Windows that do not hide each other ---

// Before, the test list window was kept above every window of the desktop: it hid the engine's save
// dialog and the SCORM details (which then could not be raised at all), so that Make a question
// bank seemed to do nothing. Now it stays above the editor's main window only, and each dialog of
// the engine comes to the front and takes the keys.
TEST_F(EditorWindows, TheEnginesDialogsComeAboveTheTestListWindowAndTakeTheKeys)
{
    const std::string listPath = list(page("Rivers.ovq"));
    std::unique_ptr<TMainForm> form = startEditor();
    auto* lists = static_cast<TTest*>(form->forms.Test);
    lists->openTestList(listPath, "x");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lists));

    // The engine's dialog in front, with the keys; the list window between it and the main window.
    const auto inFrontWithTheKeys = [&](const QString& title) -> std::optional<WId> {
        const std::optional<WId> dialog = waitForWindow(title);
        EXPECT_TRUE(dialog) << title.toStdString() << " never showed";
        if (!dialog)
            return std::nullopt;
        EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == *dialog; }, 10000))
            << title.toStdString() << " has not got the keys";
        // The window manager may give the keys before it restacks: the order is read once it has.
        int main = -1, listWindow = -1, shown = -1;
        (void)QTest::qWaitFor(
            [&] {
                main = stackPosition(form->winId());
                listWindow = stackPosition(lists->winId());
                shown = stackPosition(*dialog);
                return main < listWindow && listWindow < shown
                       && shown == static_cast<int>(stackingOrder().size()) - 1;
            },
            10000);
        EXPECT_LT(main, listWindow) << "the test list window is above the main window";
        EXPECT_LT(listWindow, shown) << "and below " << title.toStdString() << ": " << stackedTitles();
        EXPECT_EQ(shown, static_cast<int>(stackingOrder().size()) - 1) << title.toStdString() << " is on top";
        return dialog;
    };
    const auto gone = [](WId window) {
        return QTest::qWaitFor([window] { return stackPosition(window) < 0; }, 30000);
    };

    form->resource.action("CreateBankA")->trigger();
    const std::optional<WId> bankDialog = inFrontWithTheKeys("Save the question bank as");
    ASSERT_TRUE(bankDialog);
    screenshot("engine-dialog-over-test-list");
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(gone(*bankDialog)) << "cancelled, the engine ends";

    // A SCORM package: its save dialog, its details and the question at the end, each by keys.
    form->resource.action("CreateScorm12")->trigger();
    const std::optional<WId> saveDialog = inFrontWithTheKeys("Save the web pages as");
    ASSERT_TRUE(saveDialog);
    ASSERT_TRUE(xdotool({"key", "Return"})); // the proposed name, in the list's folder
    const std::optional<WId> details = inFrontWithTheKeys("SCORM package details");
    ASSERT_TRUE(details);
    screenshot("scorm-details-over-test-list");
    ASSERT_TRUE(xdotool({"key", "Return"})); // OK
    const std::optional<WId> done = inFrontWithTheKeys("Orvandel Engine");
    ASSERT_TRUE(done);
    ASSERT_TRUE(xdotool({"key", "n"})); // not into the browser
    ASSERT_TRUE(gone(*done));
    EXPECT_TRUE(std::filesystem::exists(documents.path().toStdString() + "/Rivers/Content/index.html"));
}

// --- Windows on the screen ---

// Before, the Properties window stood 7 pixels past the right edge of the screen, its close button
// cut off. The main window, Properties and the test list window keep their frames on the screen,
// and the two tool windows stay above the main window when it comes to the front (Properties,
// shown before the main window was on the screen, went behind it).
TEST_F(EditorWindows, TheEditorsWindowsKeepTheirFramesOnTheScreenAndTheToolWindowsAboveTheMainWindow)
{
    const std::string listPath = list(page("Rivers.ovq"));
    std::unique_ptr<TMainForm> form = startEditor();
    auto* lists = static_cast<TTest*>(form->forms.Test);
    lists->openTestList(listPath, "x");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* window : {static_cast<QWidget*>(form.get()), form->forms.Inspector, form->forms.Test}) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 30000));
        // The frame as the X server has it (Qt's own frame geometry may keep the margins it read
        // before the window manager put the frame round the window).
        const QRect place = x11test::frameOnceShown(*window);
        EXPECT_FALSE(place.isEmpty()) << window->objectName().toStdString() << " has no frame";
        EXPECT_TRUE(screen.contains(place))
            << window->objectName().toStdString() << " at " << place.x() << "," << place.y() << " size "
            << place.width() << "x" << place.height();
    }
    screenshot("editor-with-properties-and-test-list");

    activate(*form);
    // The window manager raises a window on a press before the window hears of it: once the
    // editor has the press, what comes of it is read from the stacking order.
    PressesOn pressed(*form);
    const QPoint onTheMainWindow = form->mapToGlobal(QPoint(form->width() / 2, form->height() - 40));
    ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(onTheMainWindow.x()),
                         QString::number(onTheMainWindow.y()), "click", "1"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressed.count > 0; }, 10000)) << "the press reached the main window";
    const auto above = [&](QWidget* tool) { return stackPosition(tool->winId()) > stackPosition(form->winId()); };
    (void)QTest::qWaitFor([&] { return above(form->forms.Inspector) && above(form->forms.Test); }, 10000);
    for (QWidget* tool : {form->forms.Inspector, form->forms.Test})
        EXPECT_TRUE(above(tool)) << tool->objectName().toStdString();
}

// --- Ending a text's edit in place ---

// Before, a press beside the typed text (on the text's own frame, which looks like empty page) and
// Escape both left the in-place editor open. Each now ends the edit and stores what was typed.
TEST_F(EditorWindows, APressBesideTheTypedTextOrEscapeEndsTheEditInPlace)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "a press beside the text");
        std::unique_ptr<TMainForm> form = startEditor();
        form->openPageFile(programPath("Templates/Blank page with frame.ovq"), true);
        TMDIChild* page = form->pageWindows().activePage();
        ASSERT_NE(page, nullptr);
        form->resource.Create->findChild<QToolButton*>("TextAreaButton")->click();
        ovText* text = nullptr;
        for (auto& object : page->table(KindIndex::text))
            if (object && object->selected)
                text = dynamic_cast<ovText*>(object.get());
        ASSERT_NE(text, nullptr);
        activate(*form);
        // Under load the window manager may still be placing the window when the first double
        // click goes out, so it lands beside the text: the text's place is read again and the
        // double click repeated until the edit begins.
        bool editing = false;
        for (int attempt = 0; attempt < 3 && !editing; ++attempt) {
            const QPoint label = page->pageCanvas->mapToGlobal(text->frame->geometry().center());
            ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(label.x()), QString::number(label.y()),
                                 "click", "--repeat", "2", "--delay", "80", "1"}));
            editing = QTest::qWaitFor([text] { return text->EditState() == 2; }, 10000);
        }
        ASSERT_TRUE(editing) << "the edit began";
        ASSERT_TRUE(xdotool({"type", "--delay", "30", "Longest river"}));
        // Under load the typed keys reach the editor well after xdotool has sent them.
        ASSERT_TRUE(QTest::qWaitFor(
            [text] { return text->editMemo && text->editMemo->toPlainText() == QStringLiteral("Longest river"); }, 30000))
            << "the text was typed";
        if (escape) {
            ASSERT_TRUE(xdotool({"key", "Escape"}));
        } else {
            // The corner of the editing frame, outside the editor.
            const QPoint beside = page->pageCanvas->mapToGlobal(text->frame->geometry().topLeft() + QPoint(1, 1));
            ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(beside.x()), QString::number(beside.y()),
                                 "click", "1"}));
        }
        EXPECT_TRUE(QTest::qWaitFor([text] { return text->EditState() != 2; }, 30000)) << "the edit ended";
        EXPECT_EQ(getTag(text->props, "ovString"), "Longest river");
        TovDlg::setModalHook([](TovDlg& dialog) { dialog.ModalCall(dialog.DlgNo); });
        form.reset();
    }
}

} // namespace
