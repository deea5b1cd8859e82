// The page window's own menu in the real editor: the whole menu in order with its separators and
// shortcuts, items bound to the main window's actions, the menu bar standing in for the main
// window's while a page is active, every shortcut firing exactly one command, the caption and the
// recent files, the language menu, and a screenshot of the menu in place.
#include "editorfixture.h"
#include "recordingtestlist.h"

#include "codepage.h"
#include "keptpictures.h"
#include "ovfile.h"
#include "pagestate.h"
#include "paths.h"
#include "questionpage.h"
#include "shownkeys.h"
#include "tagtext.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include <map>
#include <set>
#include <sys/stat.h>

namespace {

// Menus the window fills while it runs: their entries are not part of the form.
const std::set<QString> filledAtRunTime = {"Reopen", "LangChoices", "TestStylesCW", "WindowMIC", "ObjectsMI"};

using shownkeys::firedBy;

// "Name[entry, entry Ctrl+W, -, Sub[...]]": names, separators and the shortcut each entry shows.
std::string describe(const QMenu& menu)
{
    if (filledAtRunTime.contains(menu.objectName()))
        return menu.objectName().toStdString() + "[]";
    std::string text = menu.objectName().toStdString() + "[";
    bool first = true;
    for (QAction* entry : menu.actions()) {
        text += first ? "" : ", ";
        first = false;
        if (entry->isSeparator()) {
            text += "-";
        } else if (QMenu* sub = entry->menu()) {
            text += describe(*sub);
        } else {
            text += entry->objectName().toStdString();
            const QKeySequence keys = firedBy(entry)->shortcut();
            if (!keys.isEmpty())
                text += " " + keys.toString(QKeySequence::PortableText).toStdString();
        }
    }
    return text + "]";
}

class PageWindowMenu : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        startEditor();
    }

    void TearDown() override
    {
        form.reset();
        EditorFixture::TearDown();
    }

    void startEditor()
    {
        form = std::make_unique<TMainForm>();
        form->setTestListCalls(&lists);
        form->show();
        QApplication::setActiveWindow(form.get());
    }

    TMDIChild* active() { return form->pageWindows().activePage(); }

    std::string documentPath(const char* name) const { return (documents.path() + "/" + name).toStdString(); }

    std::string pageFile(const char* name, const std::string& settings = questionpage::newPageSettings)
    {
        const std::string path = documentPath(name);
        EXPECT_TRUE(saveOvFile(questionpage::pageText(settings, ""), path));
        return path;
    }

    std::string caption(const TMDIChild& page) const { return codepage::fromQString(page.windowTitle()); }

    static std::vector<std::string> entries(const QMenu& menu)
    {
        std::vector<std::string> texts;
        for (const QAction* entry : menu.actions())
            texts.push_back(entry->isSeparator() ? "-" : entry->text().toStdString());
        return texts;
    }

    AnsweredDialogs dialogs;
    RecordingTestList lists;
    std::unique_ptr<TMainForm> form;
};

TEST_F(PageWindowMenu, TheMenuHoldsEveryItemInOrderWithItsSeparatorsAndShortcuts)
{
    TMDIChild* page = active();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> menus;
    for (QAction* entry : page->QuestionMenu->actions())
        menus.push_back(describe(*entry->menu()));
    const std::vector<std::string> expected = {
        "File1[FileNewItem Ctrl+N, NewTest1, -, Open1 Ctrl+O, Reopen[], Close1 Ctrl+W, Save1 Ctrl+S, "
        "SaveAs1 Ctrl+Shift+S, SaveAll1 Ctrl+Shift+A, ZipMIC[Pckage1, UnZipA1], -, "
        "SecurityMIC[PProtectA1, PRemoveMIC, -, PProtectAllOpenA1, PRemoveAllOpenA1], -, CreateCustom1, CW1, csp1, CB1, "
        "CreateExeTest1, BuildCourseMIC[CourseBuildWebSimpleA1, CourseBuildWebQuestionA1, -, CourseBuildExamSimpleA1, "
        "CourseBuildExamQuestionA1], ExprtCMI[CAW1, CScrm1, ExportQXMLCMI, ExportQTextCMI, ExWebPgMIC], -, PageSetup1, "
        "Print1, PrintAllMIC, -, Exit1]",
        "Edit1[Undo Ctrl+Z, Redo Ctrl+Shift+Z, -, Delete1, -, FindCallMI1 Ctrl+F, FindNext1 F3, FindReplaceMI Ctrl+R, -, "
        "Spell1, -, AlgnM[MAlignLeft F5, MAlignCentre, MAlignRight F6, MAlignTop F7, MAlignMiddle, MAlignBottom F8], "
        "DistM[MDistHoz F9, MDistHozSpace F10, MDistVert F11, MDistVertSpace F12], GroupMC Ctrl+G, UngroupMC Ctrl+U, -, "
        "Cut Ctrl+X, Copy Ctrl+C, Paste Ctrl+V, Duplicate Ctrl+D, SelectAll Ctrl+A]",
        "Create1[TextArea1 Ctrl+1, CreateShape1 Ctrl+2, CreatePicture1 Ctrl+3, Field1 Ctrl+4, CreateButton1 Ctrl+5, "
        "Video2 Ctrl+6, DragCreate1 Ctrl+7, MenuMI Ctrl+8, Feedback1 Ctrl+9]",
        "Control1[Play1 Ctrl+P, Pause1 Ctrl+L, FeedbackMIC Ctrl+E, Text1 Ctrl+T, -, Mark1 Ctrl+M, Cheat1 Ctrl+B, Reset1 Ctrl+R]",
        "TestStylesCW[]",
        "WindowMIC[]",
        "ObjectsMI[]",
        "View1[History1 Ctrl+H, TestInspector1 Ctrl+I, ShowSimpleEditor1, CharWin1, ShowColourWin1, Capture1, -, Pref1, "
        "ShowAllToolbars1, LangChoices[], -, SwGrid1 Ctrl+Alt+S, Snap1 Ctrl+Alt+D]",
        "Help1[About1, Help2 F1, TutA1, -, DsplyWebSite, DspSupport, Howtos1, DisplyExmples, DspDwnlds, DispFeedBck]",
    };
    EXPECT_EQ(menus, expected);

    // Items that run a main window's command fire that very action, never a copy of it.
    const std::map<std::string, std::string> bound = {
        {"FileNewItem", "FileNew1"}, {"Open1", "FileOpen1"}, {"SaveAll1", "SaveAllA"}, {"Pckage1", "PackageA"},
        {"UnZipA1", "UnZipA"}, {"PProtectA1", "PProtectA"}, {"PProtectAllOpenA1", "PProtectAllOpenA"},
        {"PRemoveAllOpenA1", "PRemoveAllOpenA"}, {"CreateCustom1", "CreateCustomA"}, {"CW1", "CreateWebPagesA"},
        {"csp1", "CreateServerPack"}, {"CB1", "CreateBankA"}, {"CreateExeTest1", "CreateExeTest"},
        {"CourseBuildWebSimpleA1", "CourseBuildWebSimpleA"}, {"CourseBuildWebQuestionA1", "CourseBuildWebQuestionA"},
        {"CourseBuildExamSimpleA1", "CourseBuildExamSimpleA"}, {"CourseBuildExamQuestionA1", "CourseBuildExamQuestionA"},
        {"CAW1", "CreateActWebPagesA"}, {"CScrm1", "CreateScorm12"}, {"ExportQXMLCMI", "ExportXML"},
        {"ExportQTextCMI", "ExportQAsText"}, {"Exit1", "FileExit1"}, {"FindCallMI1", "FindCallMI"},
        {"FindNext1", "FindNextMI"}, {"FindReplaceMI", "FindReplaceMI"}, {"Spell1", "SpellAct"}, {"Paste", "EditPaste1"},
        {"Video2", "VideoCreate"}, {"DragCreate1", "DragCreate"}, {"TestInspector1", "ShowTestInspector"},
        {"ShowSimpleEditor1", "SimpleEditorShow"}, {"CharWin1", "ShowCharacterA"}, {"ShowColourWin1", "ShowColourWin"},
        {"Capture1", "CaptureMI"}, {"Pref1", "PrefA"}, {"ShowAllToolbars1", "ShowAllToolbars"}, {"SwGrid1", "SwGrid"},
        {"Snap1", "Snap"}, {"About1", "HelpAbout1"}, {"Help2", "Help"}, {"TutA1", "TutorialA"},
        {"DsplyWebSite", "DisplayOrvandelWebSite"}, {"DspSupport", "DisplayOrvandelSupport"},
        {"Howtos1", "DisplayOrvandelHowTos"}, {"DisplyExmples", "DisplayOrvandelExamples"},
        {"DspDwnlds", "DisplayOrvandelDownloads"}, {"DispFeedBck", "DisplayOrvandelFeedback"}};
    for (const auto& [item, action] : bound) {
        auto* entry = page->QuestionMenu->findChild<QAction*>(QString::fromStdString(item));
        ASSERT_NE(entry, nullptr) << item;
        EXPECT_EQ(firedBy(entry), form->resource.action(action.c_str())) << item;
        EXPECT_TRUE(entry->shortcut().isEmpty()) << item << " holds a copy of the shortcut";
    }
    // A bound item follows its action: caption and check mark.
    QAction* grid = page->QuestionMenu->findChild<QAction*>("SwGrid1");
    form->resource.action("SwGrid")->setChecked(!grid->isChecked());
    EXPECT_EQ(grid->isChecked(), form->resource.action("SwGrid")->isChecked());
    EXPECT_TRUE(grid->text().startsWith(form->resource.action("SwGrid")->text()));
}

// While a page window is active its menu stands in the main window's menu place, and every
// shortcut of it reaches exactly one command: a page's own item, or the main window's action that
// a bound item fires. Ctrl+R, which Reset1 shows too, is find and replace's while Reset is
// disabled, as it is but in the preview.
// With the last page window closed, the main window's own menu and shortcuts are back.
TEST_F(PageWindowMenu, EveryShortcutReachesOneCommandAndTheMainMenuComesBack)
{
    TMDIChild* page = active();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(form->menuWidget(), page->QuestionMenu);
    EXPECT_TRUE(page->QuestionMenu->isVisible());
    EXPECT_FALSE(form->resource.MainMenu1->isVisible());

    // Routing, not enabling, is checked here: every command is enabled but Reset.
    for (QAction* action : form->findChildren<QAction*>())
        action->setEnabled(action != page->Reset1);
    shownkeys::ShortcutRecorder recorder(form->findChildren<QAction*>());

    std::vector<std::pair<QAction*, QMenu*>> entries;
    std::vector<QMenu*> open;
    for (QAction* top : page->QuestionMenu->actions())
        open.push_back(top->menu());
    while (!open.empty()) {
        QMenu* menu = open.back();
        open.pop_back();
        for (QAction* entry : menu->actions())
            if (entry->menu())
                open.push_back(entry->menu());
            else if (!entry->isSeparator())
                entries.emplace_back(entry, menu);
    }
    int pressed = 0;
    for (const auto& [entry, menu] : entries) {
        const QKeySequence keys = firedBy(entry)->shortcut();
        if (keys.isEmpty())
            continue;
        ++pressed;
        recorder.reached.clear();
        QTest::keyClick(form.get(), keys[0].key(), keys[0].keyboardModifiers());
        const std::string expected = entry->objectName() == QLatin1String("Reset1")
                                         ? "FindReplaceMI"
                                         : firedBy(entry)->objectName().toStdString();
        EXPECT_EQ(recorder.reached, std::vector<std::string>{expected})
            << keys.toString().toStdString() << " of " << entry->objectName().toStdString();
    }
    EXPECT_GE(pressed, 40);

    page->parentWidget()->close();
    ASSERT_EQ(form->pageWindows().count(), 0);
    EXPECT_EQ(form->menuWidget(), form->resource.MainMenu1);
    EXPECT_TRUE(form->resource.MainMenu1->isVisible());
    recorder.reached.clear();
    QTest::keyClick(form.get(), Qt::Key_W, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(recorder.reached, std::vector<std::string>{"FileNew1"}) << "no page's Ctrl+W is left";
}

// The creation menu is shut in the preview: its shortcuts make nothing there, and work again in
// the editing state.
TEST_F(PageWindowMenu, CreationShortcutsWaitForTheEditingState)
{
    TMDIChild* page = active();
    const auto made = [page] {
        int count = 0;
        page->forEachObject([&count](ovObject& object) { count += object.history.exists ? 1 : 0; });
        return count;
    };
    page->switchToState(pagestate::preview);
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_8, Qt::Key_9})
        QTest::keyClick(form.get(), key, Qt::ControlModifier);
    EXPECT_EQ(page->pageState(), pagestate::preview);
    EXPECT_EQ(made(), 0);
    page->switchToState(pagestate::editing);
    QTest::keyClick(form.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(made(), 1);
}

// Two page windows: each brings its own menu with it, and a closed page's menu goes with it.
TEST_F(PageWindowMenu, EachActivePageWindowBringsItsOwnMenu)
{
    TMDIChild* first = active();
    form->openPageFile(pageFile("Second.ovq"), false);
    TMDIChild* second = active();
    ASSERT_NE(first, second);
    EXPECT_EQ(form->menuWidget(), second->QuestionMenu);
    EXPECT_EQ(first->QuestionMenu->parent(), first) << "an inactive page keeps its menu";
    form->resource.ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    EXPECT_EQ(form->menuWidget(), first->QuestionMenu);
    first->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->menuWidget(), second->QuestionMenu);
}

TEST_F(PageWindowMenu, TheCaptionNamesThePageAndMarksReadOnlyAndProtectedPages)
{
    EXPECT_EQ(caption(*active()), form->messageText(7)) << "an unnamed page";

    const std::string maths = pageFile("Maths.ovq");
    form->openPageFile(maths, false);
    EXPECT_EQ(caption(*active()), "Maths");
    form->showFullPathNames = true;
    form->rebuildReopenMenu();
    EXPECT_EQ(caption(*active()), maths);
    form->showFullPathNames = false;

    const std::string locked = pageFile("Locked.ovq");
    ::chmod(locked.c_str(), 0444);
    form->openPageFile(locked, false);
    EXPECT_EQ(caption(*active()), "Locked (" + form->messageText(333) + ")");

    TMDIChild* page = active();
    page->document().settings = setTag(page->document().settings, "ovpsswrd", "secret");
    page->windowMenus().refreshReopenMenuAndCaption();
    EXPECT_EQ(caption(*page), "Locked (" + form->messageText(333) + ") (p)");
    EXPECT_NE(page->WindowMIC->actions().size(), 0) << "the window menu is refilled with the caption";
}

// The page's Reopen lists the recent pages, a separator and the recent lists as the main window
// does: by name without extension, a path held in two slots in neither; its entries open.
TEST_F(PageWindowMenu, ReopenListsTheRecentFilesAndOpensThem)
{
    const std::string maths = pageFile("Maths.ovq");
    form->recentPages = {};
    form->recentPages[0] = maths;
    form->recentPages[1] = "/elsewhere/History.ovq";
    form->recentLists = {};
    form->recentLists[0] = "/lists/Twice.ovl";
    form->recentLists[3] = "/lists/Twice.ovl";
    form->recentLists[5] = "/lists/Year 9.ovl";
    form->rebuildReopenMenu();
    TMDIChild* page = active();
    EXPECT_EQ(entries(*page->Reopen), (std::vector<std::string>{"Maths", "History", "-", "Year 9"}));
    EXPECT_EQ(entries(*page->Reopen), entries(*form->resource.Reopen));

    page->Reopen->actions().front()->trigger();
    ASSERT_NE(active(), page);
    EXPECT_EQ(active()->document().filePath, maths);
}

// With one language file the language menu is hidden; with two it lists both, the one in use
// checked, and is refilled when the main window refills its own.
TEST_F(PageWindowMenu, TheLanguageMenuShowsOnlyWithTwoLanguages)
{
    EXPECT_FALSE(active()->LangChoices->menuAction()->isVisible());

    form.reset();
    QFile::copy(program.path() + "/Languages/English (UK).txt", program.path() + "/Languages/Cymraeg.txt");
    startEditor();
    TMDIChild* page = active();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->LangChoices->menuAction()->isVisible());
    std::vector<std::string> checked;
    for (const QAction* entry : page->LangChoices->actions())
        checked.push_back(entry->text().toStdString() + (entry->isChecked() ? " *" : ""));
    EXPECT_EQ(checked, (std::vector<std::string>{"Cymraeg", "English (UK) *"}));
    form->chooseLanguage();
    EXPECT_EQ(active()->LangChoices->actions().size(), 2) << "refilled, not added to";
}

// A look at the page window's own menu bar in place, its Edit menu open.
TEST_F(PageWindowMenu, ScreenshotOfThePageMenuInPlace)
{
    form->resize(900, 640);
    TMDIChild* page = active();
    QMenu* edit = page->QuestionMenu->findChild<QMenu*>("Edit1");
    const QRect title = page->QuestionMenu->actionGeometry(edit->menuAction());
    edit->popup(page->QuestionMenu->mapToGlobal(title.bottomLeft()));
    QApplication::processEvents();
    QImage shot = form->grab().toImage();
    QPainter painter(&shot);
    painter.drawPixmap(form->mapFromGlobal(edit->pos()), edit->grab());
    painter.end();
    edit->hide();
    EXPECT_TRUE(keepPicture(shot, "orvandel-page-menu.png"));
}

} // namespace
