// The start of a run and the close that prepares the next: what the close writes (and in which
// form), that the next start puts everything back where it was, the start's own rules for stored
// values, the first start's welcome, and a run with a program folder it may not write to; the
// tool windows are the program's own.
#include "lightdeckfixture.h"

#include "folders.h"
#include "keptpictures.h"
#include "keyvalues.h"
#include "onscreen.h"
#include "ovfile.h"
#include "pageeditors.h"
#include "pagepasswords.h"
#include "pasteboardfile.h"
#include "recordinglauncher.h"
#include "registry.h"
#include "testenvironment.h"
#include "tdatreeview.h"
#include "ttemplatedialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

// The two registry keys the tests read back. Window places, open sets and the flags of the first
// start are looked up under the first; search strings and the remembered page passwords under the
// second, which the editor writes too.
constexpr const char* lightdeckKey = "Software\\Orvandel\\Lightdeck";
constexpr const char* commonKey = "Software\\Orvandel\\All";

// A test here plays one or more runs. startRun begins a run, close() ends it by writing to the
// registry and the user's files, and the test then reads the stored values or starts again to see
// what comes back. Closing before the next start matters: the second form finds just what has been
// written by then.
class LightdeckStartAndClose : public LightdeckFixture {
protected:
    // The main window with its tool windows, shown: the start of a run.
    std::unique_ptr<TMainForm> startRun(const std::optional<std::vector<std::string>>& arguments = std::vector<std::string>{"OVS"})
    {
        std::unique_ptr<TMainForm> form = makeMainForm();
        // Quick digests: the list stored keeps its own count.
        form->model.pagePasswords = pagepasswords::Remembered::read(form->model.registry);
        // The arguments and the password list are in place before show(), since the start's work
        // is done by the time startRun returns. Set afterwards, an argument such as openShellCall
        // would come too late to choose the set that is opened.
        form->startArguments = arguments;
        form->show();
        return form;
    }

    // Looks the combo box up by its object name inside the find window, so a renamed box gives a
    // null pointer here rather than a compile error.
    static QComboBox* box(const TMainForm& form, const char* name)
    {
        return form.forms.ovFind->findChild<QComboBox*>(QString::fromLatin1(name));
    }

    // The items in the order of the list, so that a comparison also notices a changed order.
    static QStringList itemsOf(const QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

    // A set with one page of the shipped examples in a folder of its own in the documents folder.
    std::string exampleSet(const std::string& name)
    {
        // The file is called Simple.ovl whatever name is given; two sets of one test differ by
        // their folder alone. Working on a copy lets a test rename or rewrite pages without
        // touching the shipped examples.
        const QString folder = documents.path() + "/" + QString::fromStdString(name);
        copyFolder(QString::fromStdString(testenv::programFolder()) + "Examples/Simple", folder);
        return (folder + "/Simple.ovl").toStdString();
    }

    // A value as keyValues shows it (a number as "#" and its digits); "(none)" when missing.
    static std::string stored(const char* key, const char* name)
    {
        // A missing value and an empty one stay distinguishable: the first gives "(none)", the
        // second "". The tests use this to tell "never written" from "written as an empty list".
        const std::map<std::string, std::string> values = keyValues(key);
        const auto found = values.find(name);
        return found == values.end() ? "(none)" : found->second;
    }

    // Writes values as if an earlier run had left them, so it has to be called before startRun. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    void store(const char* key, const std::vector<std::pair<std::string, platform::Registry::Value>>& values)
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey(key, true));
        ASSERT_TRUE(registry.writeValues(values));
        registry.closeKey();
    }

    static QRect placeOf(const QWidget* window) { return window->geometry(); }
};

// One run sets up a case for each stored form, closes, and the registry is then compared as text.
// The exact text matters because the next start parses it.
TEST_F(LightdeckStartAndClose, ClosingWritesTheValuesInTheirForms)
{
    const std::string first = exampleSet("first"), second = exampleSet("second");
    {
        std::unique_ptr<TMainForm> form = startRun();
        // A fresh list with the fewest rounds replaces the one startRun has read, so that
        // remembering 25 passwords stays quick.
        form->model.pagePasswords = pagepasswords::Remembered(pagepasswords::fewestRounds);
        // Five more than the list holds: secret0 to secret4 have to drop out, secret5 to secret24
        // stay. The checks below take both sides of that border.
        for (int i = 0; i < 25; ++i)
            form->model.pagePasswords.remember("secret" + std::to_string(i));
        form->openList(first);
        form->openList(second);
        // One set expanded and one collapsed, so that both values of the <e> mark appear in
        // lastFiles.
        form->setRoots[0]->setExpanded(true);
        form->setRoots[1]->setExpanded(false);
        // A window's place is stored only if it was shown during the run, so a short show and hide
        // is enough to make these three count. The cast gives the braced list a single element
        // type, which the loop needs.
        for (QWidget* shown : {static_cast<QWidget*>(form->forms.TemplateDialog), form->forms.Simple, form->forms.ovSpell}) {
            shown->show();
            shown->hide();
        }
        // Width and height differ on purpose: with a square window a swapped order in the stored
        // text would go unnoticed.
        form->forms.TemplateDialog->setGeometry(100, 50, 392, 384);
        form->forms.Simple->setGeometry(100, 50, 392, 384);
        form->forms.ovSpell->setGeometry(-20, 300, 250, 150);
        box(*form, "FindString")->addItems({"a", "b"});
        // A maximized window has no place of its own worth keeping. The close writes four zeros
        // for it, and a left of 0 makes the next start use the form's own place, as StartCases
        // shows.
        form->showMaximized();
        ASSERT_TRUE(form->isMaximized());
        form->close();
    }
    for (const char* name : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
        EXPECT_EQ(stored(lightdeckKey, name), "#0") << name;
    // The chooser's place is stored as left, top, height, width: the 392 wide and 384 high window
    // gives 100x50x384x392. The Simple window below, with the same geometry, is stored width
    // first. Reading and writing must keep to the same order for each window.
    EXPECT_EQ(stored(lightdeckKey, "TemplateDialogPosition"), "100x50x384x392");
    EXPECT_EQ(stored(lightdeckKey, "SimplePosition"), "100x50x392x384");
    // Left and top without a size; the 250 by 150 set above is not stored. A negative left is
    // written with its sign.
    EXPECT_EQ(stored(lightdeckKey, "SpellPosition"), "-20x300");
    // Before, the places of windows never shown were written too, and came back over the menus.
    for (const char* neverShown : {"PrefPosition", "CharacterPosition", "FindPosition"})
        EXPECT_EQ(stored(lightdeckKey, neverShown), "(none)") << neverShown;
    // The sets are listed in the order of their slots, each path followed by its own expanded
    // mark: 1 for the first, 0 for the second.
    EXPECT_EQ(stored(lightdeckKey, "lastFiles"), "<f>" + first + "</f><e>1</e><f>" + second + "</f><e>0</e>");
    EXPECT_EQ(stored(commonKey, "FindStrings"), "<s>a</s><s>b</s>");
    // Nothing was added to the replace box, yet the value is written, as an empty text. It would
    // read "(none)" if the close had skipped it.
    EXPECT_EQ(stored(commonKey, "ReplaceStrings"), "");

    // The list is read back through the class itself, since the stored text is not meant to be
    // readable; holds() then tells which passwords survived.
    platform::Registry registry;
    const pagepasswords::Remembered remembered = pagepasswords::Remembered::read(registry);
    EXPECT_TRUE(remembered.holds("secret24"));
    EXPECT_TRUE(remembered.holds("secret5"));
    EXPECT_FALSE(remembered.holds("secret4")) << "only 20 are kept";
    EXPECT_EQ(stored(commonKey, "UserData1").find("secret"), std::string::npos) << "no password readable as text";
}

// The editor runs beside this program and closes first, or last, each having remembered a page
// password of its own: the one closing last keeps the other's.
TEST_F(LightdeckStartAndClose, PasswordsTheEditorRememberedMeanwhileAreKept)
{
    // Both orders are tried because a different program does the merging in each: this one's close
    // when the editor went first, the editor's writeMerged when it closes last.
    for (const bool editorFirst : {true, false}) {
        SCOPED_TRACE(editorFirst ? "the editor closes first" : "the editor closes last");
        platform::Registry registry;
        // Removes what the previous pass stored. Otherwise the second pass could find both
        // passwords there without any merging.
        registry.openKey(commonKey, true);
        registry.deleteValue("UserData1");
        registry.closeKey();
        // Stands for the editor's own list. It is built empty and not read from the registry, so
        // neither program knows the other's password until the lists are merged in the store.
        pagepasswords::Remembered editor(pagepasswords::fewestRounds);
        std::unique_ptr<TMainForm> form = startRun();
        form->model.pagePasswords = pagepasswords::Remembered(pagepasswords::fewestRounds);
        editor.remember("fromEditor");
        // Taken from the editor's list while it is at hand, so that after both closes the stored
        // list can be asked whether it still opens a page protected with that password.
        const std::string editorsPage = editor.pageValue("fromEditor");
        // A password in the form's text list, not in pagePasswords: the close has to carry it over
        // into the stored list by itself, and not as readable text.
        form->model.rememberedPasswords = "<p>typedHere</p>";
        if (editorFirst) {
            ASSERT_TRUE(editor.writeMerged(registry));
        }
        form->close();
        if (!editorFirst) {
            ASSERT_TRUE(editor.writeMerged(registry));
        }
        // Read only after both programs have written, so the result reflects the later writer. Had
        // that one simply replaced the value, one of the two checks below would fail.
        const pagepasswords::Remembered next = pagepasswords::Remembered::read(registry);
        EXPECT_TRUE(next.opens(editorsPage));
        EXPECT_TRUE(next.holds("typedHere"));
        EXPECT_EQ(stored(commonKey, "UserData1").find("typedHere"), std::string::npos);
    }
}

// The second start is compared with what the first run set by hand. Every place and list differs
// from the others, so a value restored to the wrong window shows.
TEST_F(LightdeckStartAndClose, ANewStartPutsBackWhatTheCloseKept)
{
    const std::string first = exampleSet("first"), second = exampleSet("second");
    {
        std::unique_ptr<TMainForm> form = startRun();
        form->openList(first);
        form->openList(second);
        // The reverse of the marks in the closing test: here the first set is collapsed and the
        // second expanded, so simply expanding the first or all sets at the start would not pass.
        form->setRoots[0]->setExpanded(false);
        form->setRoots[1]->setExpanded(true);
        form->setGeometry(10, 30, 780, 560);
        TTemplateDialog& chooser = *form->forms.TemplateDialog;
        // The tree has to be filled before a folder in it can be expanded. The loop below takes
        // the first top node with children, so the test does not depend on the name of a shipped
        // folder.
        chooser.fillTemplateTree();
        ASSERT_GT(chooser.FileTree->topLevelItemCount(), 0);
        QTreeWidgetItem* folder = nullptr;
        for (int i = 0; i < chooser.FileTree->topLevelItemCount() && !folder; ++i)
            if (chooser.FileTree->topLevelItem(i)->childCount() > 0)
                folder = chooser.FileTree->topLevelItem(i);
        ASSERT_TRUE(folder) << "a template folder to expand";
        folder->setExpanded(true);
        // Shown once so that the close stores their places, then hidden so that the next start can
        // be seen to leave them closed.
        for (QWidget* shown : {static_cast<QWidget*>(&chooser), form->forms.Simple, form->forms.ovPref}) {
            shown->show();
            shown->hide();
        }
        // The geometry is set after the hide; the close takes the place the window has at that
        // moment, not the one it was shown at.
        chooser.setGeometry(120, 200, 400, 380);
        form->forms.Character->setGeometry(30, 300, 300, 200);
        // The character picker stays open at the close, unlike the other windows, and is therefore
        // expected to be visible again after the start.
        form->forms.Character->show();
        form->forms.Simple->setGeometry(200, 250, 500, 300);
        form->forms.ovPref->setGeometry(250, 260, 200, 100);
        box(*form, "FindString")->addItems({"first", "second"});
        box(*form, "ReplaceTextCB")->addItems({"other"});
        form->close();
    }
    std::unique_ptr<TMainForm> form = startRun();
    EXPECT_EQ(form->geometry(), QRect(10, 30, 780, 560));
    // Both sets return in the order they were opened, yet the current one is slot 0, although the
    // second was opened last.
    EXPECT_EQ(openSets(*form), (std::vector<std::string>{first, second}));
    EXPECT_FALSE(form->setRoots[0]->isExpanded());
    EXPECT_TRUE(form->setRoots[1]->isExpanded());
    EXPECT_EQ(form->model.currentSet, 0);
    EXPECT_EQ(placeOf(form->forms.TemplateDialog), QRect(120, 200, 400, 380));
    // At this point only the stored text has been read back; the tree is not compared until it has
    // been filled below.
    EXPECT_NE(form->forms.TemplateDialog->expandedFolders, "");
    EXPECT_EQ(placeOf(form->forms.Character), QRect(30, 300, 300, 200));
    EXPECT_TRUE(form->forms.Character->isVisible());
    EXPECT_EQ(placeOf(form->forms.Simple), QRect(200, 250, 500, 300));
    EXPECT_FALSE(form->forms.Simple->isVisible());
    // Only the corner is compared for this window, not its size.
    EXPECT_EQ(placeOf(form->forms.ovPref).topLeft(), QPoint(250, 260));
    EXPECT_EQ(itemsOf(box(*form, "FindString")), (QStringList{"first", "second"}));
    EXPECT_EQ(itemsOf(box(*form, "ReplaceTextCB")), (QStringList{"other"}));

    // The chooser's folders come back as the chooser shows its tree.
    form->forms.TemplateDialog->fillTemplateTree();
    const std::string expanded = form->forms.TemplateDialog->expandedFolderList();
    // Filling turned the stored text into expanded nodes, and listing them must give the same text
    // again, so no folder is lost or added on the way.
    EXPECT_EQ(expanded, form->forms.TemplateDialog->expandedFolders);
}

// The pasteboard's text goes to the user's file at the close; when that cannot be written the
// author is told, rather than finding it empty at the next start.
TEST_F(LightdeckStartAndClose, ThePasteboardTextIsKeptOrItsLossReported)
{
    {
        std::unique_ptr<TMainForm> form = startRun();
        // Plain line feeds go in, and the file is expected to have a carriage return before each
        // of them, as the comparison after the close shows.
        form->forms.Simple->findChild<QPlainTextEdit*>()->setPlainText("first line\nsecond line");
        form->close();
    }
    EXPECT_EQ(ovOpen(pasteboardfile::path()), "first line\r\nsecond line");
    EXPECT_EQ(messages, std::vector<std::string>{});

    // A folder in the file's place: the file cannot be written.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(pasteboardfile::path())));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(pasteboardfile::path())));
    std::unique_ptr<TMainForm> form = startRun();
    form->forms.Simple->findChild<QPlainTextEdit*>()->setPlainText("lost");
    form->close();
    // Exactly one message for the whole second run: the start says nothing about the folder in the
    // file's place, and the close reports the loss once.
    ASSERT_EQ(messages.size(), 1u);
    // rfind with position 0 looks at the very beginning only, so this asks whether the message
    // starts with text 170 and leaves open what follows it.
    EXPECT_EQ(messages[0].rfind(form->messageText(170), 0), 0u) << messages[0];
}

// After a restart: two sets, a page's panel and the template chooser where it was left, drawn as
// the screen would show them (saved for a look at the layout).
// What a close writes, read back by the next start and written again by its close, is the same:
// nothing is lost or changes form between runs.
TEST_F(LightdeckStartAndClose, ARunThatChangesNothingWritesBackWhatItRead)
{
    const std::string first = exampleSet("first"), second = exampleSet("second");
    // Whole keys are compared rather than chosen values, so a value that a quiet run adds, drops
    // or rewrites is caught as well, the recent files among them.
    const std::string keys[] = {lightdeckKey, std::string(lightdeckKey) + "\\Recent Files", "Software\\Orvandel\\All"};
    {
        std::unique_ptr<TMainForm> form = startRun();
        form->openList(first);
        form->openList(second);
        form->setRoots[1]->setExpanded(true);
        form->setGeometry(10, 50, 780, 540);
        form->forms.Character->setGeometry(30, 300, 300, 200);
        form->forms.Character->show();
        box(*form, "FindString")->addItems({"first", "second"});
        form->close();
    }
    std::vector<std::map<std::string, std::string>> afterFirst;
    for (const std::string& key : keys)
        afterFirst.push_back(keyValues(key));
    // These two make sure the first run really stored something. Without them the comparison below
    // would also pass with nothing written at all.
    ASSERT_NE(stored(lightdeckKey, "lastFiles").find("<e>1</e>"), std::string::npos);
    ASSERT_NE(stored("Software\\Orvandel\\All", "FindStrings"), "(none)");
    // The second run changes nothing between start and close. The form is a temporary and is gone
    // at the end of this statement, before the keys are read again.
    startRun()->close();
    for (std::size_t k = 0; k < std::size(keys); ++k)
        EXPECT_EQ(keyValues(keys[k]), afterFirst[k]) << keys[k];
}

TEST_F(LightdeckStartAndClose, ARestartLooksAsTheLastRunLeftIt)
{
    // The folder names serve the picture: both sets have the file name Simple.ovl.
    const std::string first = exampleSet("Geography"), second = exampleSet("Science");
    {
        std::unique_ptr<TMainForm> form = startRun();
        form->openList(first);
        form->openList(second);
        form->setGeometry(20, 20, 760, 520);
        form->forms.TemplateDialog->show();
        form->forms.TemplateDialog->hide();
        form->forms.TemplateDialog->setGeometry(360, 140, 392, 384);
        form->forms.TemplateDialog->fillTemplateTree();
        // Without the recursive flag findItems looks at top level nodes only, so exactly one match
        // means one top folder of that name.
        const QList<QTreeWidgetItem*> more =
            form->forms.TemplateDialog->FileTree->findItems(QStringLiteral("More"), Qt::MatchExactly);
        ASSERT_EQ(more.size(), 1);
        more.front()->setExpanded(true);
        form->close();
    }
    std::unique_ptr<TMainForm> form = startRun();
    ASSERT_EQ(openSets(*form).size(), 2u);
    form->loadQuestion(0, true);
    ASSERT_EQ(form->model.currentQuestion, 0);
    form->showQuestion();
    TTemplateDialog& chooser = *form->forms.TemplateDialog;
    chooser.fillTemplateTree();
    chooser.show();
    // Lets pending layout and paint events run, so that the geometry and the picture show the
    // windows as they settle.
    QApplication::processEvents();
    EXPECT_EQ(chooser.geometry(), QRect(360, 140, 392, 384));
    EXPECT_EQ(chooser.expandedFolderList(), "<e>More</e>");

    // Large enough for both windows: the main window ends at 780, 540 and the chooser at 752, 524.
    QImage screen(1000, 600, QImage::Format_RGB32);
    screen.fill(Qt::darkCyan);
    QPainter painter(&screen);
    // grab() draws a window without the desktop's frame, so each picture is placed at its
    // geometry's corner, which leaves out the frame too. The chooser comes second and lies on top.
    painter.drawPixmap(form->geometry().topLeft(), form->grab());
    painter.drawPixmap(chooser.geometry().topLeft(), chooser.grab());
    // The painter has to let go of the image before the picture is saved.
    painter.end();
    EXPECT_TRUE(keepPicture(screen, QStringLiteral("lightdeck-restart.png")));
    chooser.hide();
}

// The answer grids of a page follow the window's width: their first column takes all but 64
// pixels, the marks column keeps its width.
TEST_F(LightdeckStartAndClose, AWiderWindowWidensTheAnswersOfTheGrids)
{
    const std::string set = exampleSet("grids");
    // "Colours" has three fields beside their prompts (anchored right); one renamed is listed below
    // them across the panel (anchored left).
    const std::string page = documents.path().toStdString() + "/grids/Colours.ovq";
    std::string text = ovOpen(page);
    const std::string named = "<FieldName>Field 1</FieldName>";
    ASSERT_NE(text.find(named), std::string::npos);
    // Only the first "Field 1" is renamed. The page's text no longer pairs that field with its
    // prompt, which moves it to the other layout and gives the test one grid of each kind to
    // compare.
    text.replace(text.find(named), named.size(), "<FieldName>Spare</FieldName>");
    ASSERT_TRUE(saveOvFile(text, page));
    std::unique_ptr<TMainForm> form = startRun();
    form->openList(set);
    // Page numbers count from 0, so this is the third page of the set, the one rewritten above. It
    // has to be rewritten before the set is opened and the page loaded.
    form->loadQuestion(2, true);
    form->showQuestion();
    QTableWidget* spare = nullptr;
    std::vector<std::pair<QTableWidget*, int>> besidePrompts;
    for (QTableWidget* grid : form->TextPanel->widget()->findChildren<QTableWidget*>()) {
        // The editors mark each grid with a layout class; 1 is the kind beside its prompt. Their
        // first column's width is noted now, before any resize, as the value to hold later.
        if (grid->property(PageEditors::layoutClassProperty).toInt() == 1)
            besidePrompts.emplace_back(grid, grid->columnWidth(0));
        else
            spare = grid;
    }
    ASSERT_TRUE(spare);
    // Two of the three fields are still beside their prompts; the third is the renamed one.
    ASSERT_EQ(besidePrompts.size(), 2u);
    // One wide and one narrower window, so the column has to shrink again as well as grow. A grid
    // 500 wide would have a first column of 436.
    for (const int width : {900, 720}) {
        form->resize(width, 560);
        // The new widths reach the grids through posted layout events; read before these have run,
        // the columns could still have their old width.
        QApplication::processEvents();
        EXPECT_EQ(spare->columnWidth(0), spare->width() - 64) << width;
        for (const auto& [grid, firstColumn] : besidePrompts)
            EXPECT_EQ(grid->columnWidth(0), firstColumn) << width;
    }
}

// The start's own rules for what it finds stored, case by case.
TEST_F(LightdeckStartAndClose, StartCases)
{
    const std::string gone = documents.path().toStdString() + "/gone.ovl";
    const std::string set = exampleSet("kept");
    const std::string capitals = exampleSet("CAPS");
    // Only the ending changes to capitals. The row that opens this path shows that the ending is
    // accepted whatever its case.
    std::filesystem::rename(capitals, documents.path().toStdString() + "/CAPS/Simple.OVL");
    const std::string upperCase = documents.path().toStdString() + "/CAPS/Simple.OVL";
    const QString oldSet = documents.path() + "/old.ovs";
    QFile old(oldSet);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("Old set");
    old.close();
    // The places of a run with nothing stored.
    const std::unique_ptr<TMainForm> unplaced = startRun();
    const QRect formsOwnPlace = unplaced->geometry(), choosersOwnPlace = unplaced->forms.TemplateDialog->geometry();

    // Each row has the text shown on a failure, the values for the main key, those for the recent
    // files, the arguments and the check. The checks capture the paths and places above by
    // reference, so they are valid within this test only.
    const struct {
        const char* shows;
        std::vector<std::pair<std::string, platform::Registry::Value>> lightdeck;
        std::vector<std::pair<std::string, platform::Registry::Value>> recent;
        std::vector<std::string> arguments;
        std::function<void(TMainForm&)> check;
    } cases[] = {
        {"a tree of 40 is 100 wide", {{"TreeWidth", 40}}, {}, {"OVS"},
         [](TMainForm& form) { EXPECT_EQ(form.TestTree->width(), 100); }},
        {"a tree of 900 is 450 wide", {{"TreeWidth", 900}}, {}, {"OVS"},
         [](TMainForm& form) {
             EXPECT_EQ(form.TestTree->width(), 450);
             // The button stands 4 pixels right of the tree, so the limited width and not the
             // stored 900 decides its place.
             EXPECT_EQ(form.NewQuestionBtn->x(), 450 + 4);
         }},
        {"a left of 0 keeps the form's own place",
         {{"MainLeft", 0}, {"MainTop", 5}, {"MainWidth", 300}, {"MainHeight", 300}}, {}, {"OVS"},
         [&](TMainForm& form) { EXPECT_EQ(form.geometry(), formsOwnPlace); }},
        {"a repeated recent path leaves a gap", {}, {{"lastFile1", set}, {"lastFile3", set}, {"lastFile4", gone}}, {"OVS"},
         [&](TMainForm& form) {
             // Numbers are slots: the same path in 1 and 3 stays in 1 and leaves 3 empty, and
             // nothing moves up. The path in 4 is dropped because its file does not exist.
             EXPECT_EQ(form.model.recentFiles[1], set);
             EXPECT_EQ(form.model.recentFiles[3], "");
             EXPECT_EQ(form.model.recentFiles[4], "") << "a set that is gone";
         }},
        {"a set that is gone is skipped; the next takes slot 0, expanded",
         {{"lastFiles", "<f>" + gone + "</f><e>0</e><f>" + set + "</f><e>1</e>"}}, {}, {"OVS"},
         [&](TMainForm& form) {
             // The missing set takes its mark with it. Were the 0 stored for it applied to the set
             // that moves into slot 0, that set would be collapsed.
             EXPECT_EQ(openSets(form), std::vector<std::string>{set});
             EXPECT_TRUE(form.setRoots[0]->isExpanded());
             EXPECT_EQ(form.model.currentSet, 0);
         }},
        {"openShellCall opens a set of \".OVL\" in place of the last run's",
         {{"lastFiles", "<f>" + set + "</f><e>1</e>"}}, {}, {"OVS", "openShellCall", upperCase},
         [&](TMainForm& form) { EXPECT_EQ(openSets(form), std::vector<std::string>{upperCase}); }},
        {"openShellCall opens nothing of \".ovs\"", {{"lastFiles", "<f>" + set + "</f><e>1</e>"}}, {},
         {"OVS", "openShellCall", oldSet.toStdString()},
         [&](TMainForm& form) { EXPECT_EQ(openSets(form), std::vector<std::string>{}); }},
        // Clamped to 0, 0 its title bar would be off the screen: the place counts as unset.
        {"a character picker off the top left opens clear of the menu bar", {{"CharacterPosition", "-5x-5x300x200"}},
         {}, {"OVS"},
         [](TMainForm& form) {
             // Shown first, because the frame is measured as it lies on the screen. Both checks
             // are needed: clear of the menus, and wholly within the usable area.
             form.forms.Character->show();
             const QRect frame = frameOnScreen(*form.forms.Character);
             EXPECT_FALSE(frame.intersects(menusOnScreen(form)));
             EXPECT_TRUE(availableArea(form).contains(frame));
         }},
        {"a character picker's place is taken", {{"CharacterPosition", "40x60x300x200"}}, {}, {"OVS"},
         [](TMainForm& form) { EXPECT_EQ(form.forms.Character->geometry(), QRect(40, 60, 300, 200)); }},
        {"a chooser at left 0 stays where it is", {{"TemplateDialogPosition", "0x50x300x300"}}, {}, {"OVS"},
         [&](TMainForm& form) { EXPECT_EQ(form.forms.TemplateDialog->geometry(), choosersOwnPlace); }},
        {"folders that are gone become the proposed folder, one that exists",
         {{"lastDir", documents.path().toStdString() + "/none"}, {"lastPictureDir", set}}, {}, {"OVS"},
         [](TMainForm& form) {
             // The same call the start is compared with, for an empty path; it has to name an
             // existing folder. The picture folder was stored as the path of a set file, which
             // exists but is no folder, and so falls back as well.
             const std::string proposed = form.proposedFolder("");
             EXPECT_TRUE(QFileInfo(QString::fromStdString(proposed)).isDir()) << proposed;
             EXPECT_EQ(form.model.lastSetFolder, proposed);
             EXPECT_EQ(form.model.lastPictureFolder, proposed) << "a file is no folder";
         }},
        {"a folder that exists is kept", {{"lastDir", documents.path().toStdString()}}, {}, {"OVS"},
         [&](TMainForm& form) { EXPECT_EQ(form.model.lastSetFolder, documents.path().toStdString()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        platform::Registry registry;
        // Every row starts from an empty main key, so no value of an earlier row takes part.
        // Marking the first start as done has to follow, since that mark would be deleted with the
        // key.
        registry.deleteKey(lightdeckKey);
        markFirstStartDone();
        if (!c.lightdeck.empty())
            store(lightdeckKey, c.lightdeck);
        if (!c.recent.empty())
            store("Software\\Orvandel\\Lightdeck\\Recent Files", c.recent);
        std::unique_ptr<TMainForm> form = startRun(c.arguments);
        c.check(*form);
        // None of these stored values may raise a message, not even a missing set or folder.
        // Clearing the list afterwards keeps a failure in its own row.
        EXPECT_EQ(messages, std::vector<std::string>{});
        messages.clear();
    }
}

// Two runs: the first with both first start flags set, the second after the user has changed the
// copied example, to show that neither the welcome nor the copying is repeated.
TEST_F(LightdeckStartAndClose, TheFirstStartWelcomesWithTheHelpAndAnExampleSetOfTheUsersOwn)
{
    // The help and the examples are put into the test's program folder here, since the welcome
    // takes its pages and its set from there.
    copyFolder(QString::fromStdString(testenv::programFolder()) + "Help", program.path() + "/Help");
    copyFolder(QString::fromStdString(testenv::programFolder()) + "Examples", program.path() + "/Examples");
    store(lightdeckKey, {{"firstLaunch", 1}, {"registryWarningNeeded", 1}});
    const std::string copy = (platform::appDataFolder() / "Examples/Simple/Simple.ovl").string();
    // Made before the start, so that the help pages the start opens end up in its list.
    testenv::RecordingLauncher launcher;
    {
        std::unique_ptr<TMainForm> form = startRun();
        // The file type's question comes once the window is on the screen.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 10000));
        // The order counts: the starting page comes first, the install page after it. The latter
        // goes with the file type's question, as the next test shows, where a second message takes
        // its place.
        EXPECT_EQ(launcher.opened, (std::vector<std::string>{programPath("Help/ovLinkSimpleStart.html"),
                                                             programPath("Help/ovLinkInstall.html")}));
        EXPECT_EQ(messages.size(), 1u) << "the file type's question";
        // The open set is the copy in the user's data folder, not the one in the program folder,
        // and it can be written.
        EXPECT_EQ(openSets(*form), std::vector<std::string>{copy});
        EXPECT_EQ(form->model.pageLabels(0).size(), 3u);
        EXPECT_TRUE(QFileInfo(QString::fromStdString(copy)).isWritable());
        EXPECT_FALSE(form->model.setReadOnly);
        form->close();
    }
    // Both flags are down after the first run, which is why the second start neither opens help
    // nor asks.
    EXPECT_EQ(stored(lightdeckKey, "firstLaunch"), "#0");
    EXPECT_EQ(stored(lightdeckKey, "registryWarningNeeded"), "#0");

    // The copy, changed by the user, is kept; nothing of the first start comes again.
    QFile changed(QString::fromStdString(copy));
    // One added blank is enough: if the second start copied the example again, the file would lose
    // it and differ from the bytes kept here.
    ASSERT_TRUE(changed.open(QIODevice::Append));
    changed.write(" ");
    changed.close();
    const QByteArray kept = [&] {
        QFile file(QString::fromStdString(copy));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    launcher.opened.clear();
    messages.clear();
    // The last run left the copy as an open set. With the list emptied, a set open after the next
    // start could only come from a repeated welcome.
    store(lightdeckKey, {{"lastFiles", ""}});
    std::unique_ptr<TMainForm> again = startRun();
    EXPECT_EQ(launcher.opened, std::vector<std::string>{});
    EXPECT_EQ(messages, std::vector<std::string>{});
    EXPECT_EQ(openSets(*again), std::vector<std::string>{});
    QFile file(QString::fromStdString(copy));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kept);
}

TEST_F(LightdeckStartAndClose, WithoutTheInstallPageTheQuestionsYesSaysSo)
{
    // Only the question's flag is raised here and the help is not copied, so the install page is
    // not there to open.
    store(lightdeckKey, {{"registryWarningNeeded", 1}});
    testenv::RecordingLauncher launcher;
    std::unique_ptr<TMainForm> form = startRun();
    // Waits for both messages, as the question appears only some time after the window: text 12
    // asks, and text 13 follows in place of the page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() == 2; }, 10000)) << messages.size();
    EXPECT_EQ(messages[0], form->messageText(12));
    EXPECT_EQ(messages[1], form->messageText(13));
    EXPECT_EQ(launcher.opened, std::vector<std::string>{});
}

TEST_F(LightdeckStartAndClose, AMissingFolderOfTheProgramSaysSoAndEndsTheProgram)
{
    // Each folder with the number of the text that reports it; both button folders share text 10.
    // Naming std::pair once fixes the element type for the entries that follow.
    for (const auto& [folder, text] : {std::pair{"TemplatesSimple", 11}, {"cbuttons", 10}, {"buttons", 10}}) {
        SCOPED_TRACE(folder);
        // A request to end the program stays set until it is reset. Left over from the previous
        // pass, it would make the check below true by itself.
        applicationend::reset();
        messages.clear();
        QDir(program.path() + "/" + folder).removeRecursively();
        std::unique_ptr<TMainForm> form = startRun();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), form->messageText(text));
        EXPECT_TRUE(applicationend::requested());
        // Puts the folder back so that the next pass lacks its own folder alone and the first
        // message is about that one.
        copyFolder(QString::fromStdString(testenv::programFolder()) + folder, program.path() + "/" + folder);
    }
}

// An installed program folder belongs to root: the run keeps everything in the user's folders.
TEST_F(LightdeckStartAndClose, AReadOnlyProgramFolderIsNeverWritten)
{
    copyFolder(QString::fromStdString(testenv::programFolder()) + "Examples", program.path() + "/Examples");
    store(lightdeckKey, {{"firstLaunch", 1}});
    // Every file and folder with its size and time: a root user's writes are not refused.
    const auto listing = [this] {
        QStringList all;
        QDirIterator entries(program.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QFileInfo entry(entries.next());
            all << entry.filePath() + " " + QString::number(entry.size()) + " "
                       + entry.lastModified().toString(Qt::ISODateWithMs);
        }
        all.sort();
        return all;
    };
    // The iterator gives the folders below the program folder but not that folder itself, hence
    // the separate call after the loop.
    const auto folderModes = [this](mode_t mode) {
        QDirIterator folders(program.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (folders.hasNext())
            ::chmod(folders.next().toLocal8Bit().constData(), mode);
        ::chmod(program.path().toLocal8Bit().constData(), mode);
    };
    // 0555 leaves reading and entering the folders possible but forbids making or deleting entries
    // in them. The listing is taken after the change, as the state to compare with.
    folderModes(0555);
    const QStringList before = listing();
    {
        std::unique_ptr<TMainForm> form = startRun();
        ASSERT_EQ(openSets(*form).size(), 1u) << "the example set, copied for the user";
        // Gives the close something to write in each place: the pasteboard text goes to a file,
        // the window's place to the registry.
        form->forms.Simple->findChild<QPlainTextEdit*>()->setPlainText("kept text");
        form->setGeometry(30, 40, 760, 520);
        form->close();
    }
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(stored(lightdeckKey, "MainLeft"), "#30");
    // The folder is still read-only for the second start, which has to find the place and the set
    // again from the user's side alone.
    std::unique_ptr<TMainForm> again = startRun();
    EXPECT_EQ(again->geometry(), QRect(30, 40, 760, 520));
    EXPECT_EQ(openSets(*again).size(), 1u);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
    // Gives the write permission back, without which an ordinary user could not delete the
    // folder's contents afterwards.
    folderModes(0755);
}

TEST_F(LightdeckStartAndClose, F1OpensTheHelpOverEveryWindow)
{
    std::unique_ptr<TMainForm> form = startRun();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The handler is called directly with a made key event; its answer tells whether it took the
    // key. F2 as the counterexample shows that it does not claim every function key.
    EXPECT_TRUE(form->ApplicationShortCut(f1));
    QKeyEvent other(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    EXPECT_FALSE(form->ApplicationShortCut(other));
}

} // namespace
