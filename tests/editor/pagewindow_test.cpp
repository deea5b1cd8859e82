// The page window in the real editor: saving and reopening a page, refusing a newer one, the
// undo history driven through the history window, saves that fail, the close question, opening
// a page twice, File New from each template, held arrow keys, and two windows on screen.
#include "editorfixture.h"

#include "dialogcomponent.h"
#include "keptpictures.h"
#include "modaldialogs.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovfile.h"
#include "ovmenu.h"
#include "ovshape.h"
#include "paths.h"
#include "questionpage.h"
#include "recentfiles.h"
#include "recentlist.h"
#include "registry.h"
#include "suitekeys.h"
#include "tagtext.h"
#include "thistory.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "ttemplatedialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

namespace {

// The object elements of a page text: what follows the settings.
std::string objectPart(const std::string& pageText)
{
    const auto at = pageText.find("</qSettings>");
    return at == std::string::npos ? std::string() : pageText.substr(at);
}

// The page window orders a page's objects by kind and fills in their pictures' paths: every object
// of the stored page is in the opened one all the same.
void expectEveryObject(const std::string& stored, const std::string& opened, const std::string& page)
{
    for (std::size_t at = stored.find("<id>"); at != std::string::npos; at = stored.find("<id>", at + 1)) {
        const std::string id = stored.substr(at, stored.find("</id>", at) + 5 - at);
        EXPECT_NE(opened.find(id), std::string::npos) << page << " " << id;
    }
}

class PageWindowTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // Round trips are compared byte for byte on pages without a style: laying the master
        // style over a page rewrites its tags where they stand.
        platform::Registry registry;
        if (registry.openKey(suitekeys::common, true))
            registry.writeString("MasterStyleName", "");
        form = std::make_unique<TMainForm>();
        form->show();
    }

    void TearDown() override
    {
        form.reset();
        EditorFixture::TearDown();
    }

    TMDIChild* active() { return form->pageWindows().activePage(); }

    std::string snapshot(TMDIChild& page)
    {
        page.pageFile().buildPageText();
        return page.pageFile().pageText();
    }

    std::string documentPath(const char* name) const { return (documents.path() + "/" + name).toStdString(); }

    ovObject* shape(TMDIChild& page, int slot) { return page.table(KindIndex::shape)[static_cast<std::size_t>(slot)].get(); }

    // Saves the active page as name through Save As.
    std::string saveActiveAs(const char* name)
    {
        dialogs.saveAs = documentPath(name);
        EXPECT_TRUE(active()->pageFile().SaveQuestion());
        return dialogs.saveAs;
    }

    AnsweredDialogs dialogs;
    std::unique_ptr<TMainForm> form;
};

TEST_F(PageWindowTest, APageSavesAndReopensToTheSamePageText)
{
    TMDIChild* page = active();
    ASSERT_NE(page, nullptr);
    page->CreateNewShape();
    page->CreateNewShape();
    page->page().changeSetting("ShapeColor", "clRed");
    const std::string path = saveActiveAs("Round.ovq");
    const std::string saved = ovOpen(path);
    EXPECT_EQ(saved, page->pageFile().pageText());
    EXPECT_EQ(getTag(getTag(saved, "qSettings"), "version"), "2") << "a page made new carries its version";
    EXPECT_FALSE(page->document().modified());
    EXPECT_EQ(page->windowTitle().toStdString(), "Round");

    page->parentWidget()->close();
    ASSERT_EQ(form->pageWindows().count(), 0);
    form->openPageFile(path, false);
    TMDIChild* reopened = active();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(objectPart(snapshot(*reopened)), objectPart(saved));
    EXPECT_EQ(getTag(getTag(reopened->pageFile().pageText(), "qSettings"), "version"), "") << "moved out when loaded";

    // From the first reload on, saving and reopening gives the page text byte for byte.
    ASSERT_TRUE(reopened->pageFile().SaveQuestion());
    const std::string second = ovOpen(path);
    reopened->parentWidget()->close();
    form->openPageFile(path, false);
    EXPECT_EQ(snapshot(*active()), second);
}

// A page holding one of every kind loses nothing: the elements given as text come back as they stand.
TEST_F(PageWindowTest, EveryKindOfElementSurvivesASave)
{
    std::string elements = questionpage::element("ovBackground", "<bgFilePathAbs>0</bgFilePathAbs><bgFilePathRel></bgFilePathRel><bgPosition>2</bgPosition><bgHeight>0</bgHeight><bgWidth>0</bgWidth>");
    const std::pair<const char*, const char*> kinds[] = {
        {"ovField", nullptr},
        {"ovMenu", nullptr},
        {"ovText", "<id>T1</id><textLeft>10</textLeft><textTop>20</textTop><ovString>What is 2 + 2?</ovString>"},
        {"ovPicture", "<id>P1</id><PictureLeft>10</PictureLeft><PictureTop>20</PictureTop><picFilePathAbs>0</picFilePathAbs>"},
        {"ovShape", nullptr},
        {"ovFeedback", "<id>FB1</id><FeedbackLeft>10</FeedbackLeft><FeedbackName>Well done</FeedbackName>"},
        {"ovVideo", "<id>V1</id><VideoLeft>1</VideoLeft>"},
        {"ovButton", nullptr},
        {"ovDrag", nullptr},
    };
    // The other kinds are made from their own default texts.
    const std::map<std::string, std::string> made = {
        {"ovShape", ovShape::defaultProps() + "<id>S1</id><ShapeName>Box</ShapeName>"},
        {"ovField", ovField::defaultProps() + "<id>F1</id><FieldName>Answer</FieldName>"},
        {"ovDrag", ovDrag::defaultProps() + "<id>D1</id><DragName>Item</DragName>"},
        {"ovMenu", ovMenu::defaultProps() + "<id>M1</id><MenuName>Choose</MenuName>"},
        {"ovButton", ovButton::defaultProps() + "<id>B1</id><ButtonName>Pick</ButtonName>"}};
    std::vector<std::string> carried;
    for (const auto& [kind, props] : kinds) {
        elements += questionpage::element(kind, props ? std::string(props) : made.at(kind));
        if (props)
            carried.push_back(questionpage::element(kind, props));
    }
    const std::string path = documentPath("Every kind.ovq");
    ASSERT_TRUE(saveOvFile(questionpage::pageText(questionpage::newPageSettings, elements), path));

    form->openPageFile(path, false);
    TMDIChild* page = active();
    ASSERT_EQ(page->document().filePath, path);
    ASSERT_NE(shape(*page, 0), nullptr) << "the shape is a real object on the page";
    ASSERT_NE(page->table(KindIndex::field)[0], nullptr) << "and so is the field";
    // A loaded field brings its stored text to its present form once; from the first reload on,
    // saving and reopening gives the same page text.
    const auto saveAndReopen = [&] {
        EXPECT_TRUE(active()->pageFile().SaveQuestion());
        active()->parentWidget()->close();
        form->openPageFile(path, false);
        return snapshot(*active());
    };
    saveAndReopen();
    const std::string reloaded = saveAndReopen();
    for (const std::string& element : carried)
        EXPECT_NE(reloaded.find(element), std::string::npos) << element;
    EXPECT_EQ(saveAndReopen(), reloaded);
}

TEST_F(PageWindowTest, APageOfANewerVersionIsRefusedAndLeavesNoWindow)
{
    const std::string path = documentPath("Future.ovq");
    ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings><version>3</version><xSize>640</xSize><ySize>434</ySize></qSettings> </ovQuestion>", path));
    const int before = form->pageWindows().count();
    form->openPageFile(path, false);
    EXPECT_EQ(form->pageWindows().count(), before);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back(), form->messageText(6));
    EXPECT_EQ(form->fileStatus.text().find(path), std::string::npos) << "not listed as open";
}

// A shape, a field and a shape made, a property changed, a page setting changed, two objects
// deleted; the history window then walks back and forth, and every state shows its page text
// again.
TEST_F(PageWindowTest, TheHistoryWindowStepsThroughEveryStateAndADiscardedBranchNeverComesBack)
{
    TMDIChild* page = active();
    THistory& history = *form->history;
    ASSERT_EQ(history.shownPage(), page);
    std::map<int, std::string> states;
    states[1] = snapshot(*page);
    page->CreateNewShape();
    states[2] = snapshot(*page);
    page->CreateNewTextField();
    states[3] = snapshot(*page);
    page->CreateNewShape();
    states[4] = snapshot(*page);
    page->page().changeSetting("ShapePenWidth", "4");
    states[5] = snapshot(*page);
    page->page().changeSetting("numSelections", "2");
    states[6] = snapshot(*page);
    page->selection().deselectAll();
    shape(*page, 0)->SetSelected(true);
    page->table(KindIndex::field)[0]->SetSelected(true);
    page->selection().DeleteObjects();
    states[7] = snapshot(*page);
    ASSERT_EQ(page->document().numbers.current(), 7);
    for (int n = 1; n <= 7; ++n)
        ASSERT_EQ(page->document().rows.rowOf(n), n - 1) << "one row per step";

    const auto pick = [&](int n) { return history.HistorySelect(page->document().rows.rowOf(n)); };
    for (int n : {6, 5, 4, 3, 2, 1, 7, 1}) {
        ASSERT_TRUE(pick(n));
        EXPECT_EQ(snapshot(*page), states[n]) << "state " << n;
    }
    ASSERT_TRUE(pick(3));
    EXPECT_EQ(getTag(page->document().settings, "numSelections"), "0");

    page->CreateNewShape(); // a new step 4 discards 4 to 7
    const std::string branch = snapshot(*page);
    EXPECT_EQ(page->document().numbers.newest(), 4);
    EXPECT_FALSE(page->Redo->isEnabled());
    EXPECT_EQ(page->document().rows.rowOf(5), -1);
    EXPECT_FALSE(history.HistorySelect(4)) << "an empty row moves nothing";
    for (int n : {2, 4, 3, 4}) {
        ASSERT_TRUE(pick(n));
        EXPECT_EQ(snapshot(*page), n == 4 ? branch : states[n]);
    }
    page->page().changeSetting("xSnap", "20"); // step 5 of the new branch
    ASSERT_TRUE(pick(4));
    ASSERT_TRUE(pick(5));
    EXPECT_EQ(getTag(page->document().settings, "numSelections"), "0") << "the discarded settings stay discarded";
    EXPECT_EQ(getTag(page->document().settings, "xSnap"), "20");
}

TEST_F(PageWindowTest, AFailedSaveKeepsTheWindowOpenAndThePageModified)
{
    TMDIChild* page = active();
    page->CreateNewShape();
    dialogs.saveAs = documentPath("no such folder/Lost.ovq");
    boxes.answer = MessageBoxes::resultYes; // to the close question
    EXPECT_FALSE(page->parentWidget()->close());
    EXPECT_EQ(active(), page);
    EXPECT_TRUE(page->document().modified());
    EXPECT_EQ(page->document().filePath, "") << "the page keeps no name it could not be saved under";
    EXPECT_TRUE(boxes.shown.back().starts_with(form->messageText(332)));

    // A read-only page file is refused with its message and left as it was.
    const std::string path = documentPath("Locked.ovq");
    ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings><xSize>640</xSize><ySize>434</ySize></qSettings> </ovQuestion>", path));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const std::string before = ovOpen(path);
    page->document().filePath = path;
    EXPECT_FALSE(page->pageFile().SaveQuestion());
    EXPECT_TRUE(page->document().modified());
    EXPECT_EQ(ovOpen(path), before);
    EXPECT_EQ(boxes.shown.back(), form->messageText(332) + "\r\n\r\n" + path);
}

TEST_F(PageWindowTest, TheCloseQuestionNamesThePageAndCancelKeepsIt)
{
    TMDIChild* page = active();
    page->CreateNewShape();
    boxes.answer = MessageBoxes::resultCancel;
    EXPECT_FALSE(page->parentWidget()->close());
    EXPECT_EQ(boxes.shown.back(), form->messageText(3) + " " + form->messageText(2) + " " + form->messageText(4));
    ASSERT_EQ(active(), page);
    page->UndoClick();
    boxes.shown.clear();
    EXPECT_TRUE(page->parentWidget()->close()) << "back at the saved state: nothing to ask";
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(form->pageWindows().count(), 0);
}

// Saved, undone, edited again (Ctrl+S, Ctrl+Z, a new object): the new step took the saved step's
// number, so the window and the editor's close let the page go without a word and the new object
// was lost. Both ask, and Yes saves the page as it stands.
TEST_F(PageWindowTest, AnEditAfterUndoingPastTheSaveIsNotLostOnClosing)
{
    TMDIChild* page = active();
    page->CreateNewShape();
    const std::string path = saveActiveAs("Kept.ovq");
    page->UndoClick();
    page->CreateNewTextArea();
    ASSERT_TRUE(page->document().modified());
    const std::string question = form->messageText(3) + " Kept " + form->messageText(4);

    boxes.answer = MessageBoxes::resultCancel;
    EXPECT_FALSE(form->pageWindows().askToSaveChanges()) << "the editor's close asks";
    ASSERT_EQ(boxes.shown, std::vector<std::string>{question});
    EXPECT_FALSE(page->parentWidget()->close()) << "the window's close asks";
    EXPECT_EQ(boxes.shown.size(), 2u);
    ASSERT_EQ(active(), page);

    // Undo and redo come back to the step with the saved step's number: still not the page saved.
    page->UndoClick();
    page->RedoClick();
    EXPECT_TRUE(page->document().modified());
    boxes.answer = MessageBoxes::resultYes;
    EXPECT_TRUE(page->parentWidget()->close());
    const std::string saved = ovOpen(path);
    EXPECT_NE(saved.find("<ovText>"), std::string::npos) << "the new object is in the file";
    EXPECT_EQ(saved.find("<ovShape>"), std::string::npos) << "the undone one is not";
}

TEST_F(PageWindowTest, OpeningAnOpenPageAgainBringsItsWindowToTheFront)
{
    const std::string path = saveActiveAs("Twice.ovq");
    TMDIChild* first = active();
    form->openPageFile("New page 2", false);
    ASSERT_NE(active(), first);
    const int count = form->pageWindows().count();
    const std::string otherSpelling = documents.path().toStdString() + "/./Twice.ovq";
    std::filesystem::create_symlink(path, documentPath("Link.ovq"));
    for (const std::string& spelling : {path, otherSpelling, documentPath("Link.ovq")}) {
        form->openPageFile("New page 3", false);
        form->openPageFile(spelling, false);
        EXPECT_EQ(active(), first) << spelling;
    }
    EXPECT_EQ(form->pageWindows().count(), count + 3);
}

TEST_F(PageWindowTest, SavingAPageMakesItTheFirstRecentPage)
{
    const std::string path = saveActiveAs("Recent.ovq");
    EXPECT_EQ(form->recentPages[0], path);
    platform::Registry registry;
    ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor\\Recent Files", false));
    EXPECT_EQ(registry.readString("lastQFile0"), path);
    const QList<QAction*> items = form->resource.Reopen->actions();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front()->text().toStdString(), "Recent");
}

TEST(RecentFiles, FollowTheShiftRule)
{
    struct Row {
        const char* name;
        std::array<std::string, 5> before;
        std::string added;
        std::array<std::string, 5> after;
    };
    const Row rows[] = {
        {"the entry of slot 3 moves to the front", {"a", "b", "c", "d", "e"}, "d", {"d", "a", "b", "c", "e"}},
        {"the first again leaves slot 1 empty", {"a", "b", "c", "", ""}, "a", {"a", "", "b", "c", ""}},
        {"a new one fills the first free slot", {"a", "", "b", "", ""}, "n", {"n", "a", "b", "", ""}},
        {"with all entries full the last drops off", {"a", "b", "c", "d", "e"}, "n", {"n", "a", "b", "c", "d"}},
    };
    for (const Row& row : rows) {
        std::array<std::string, 5> entries = row.before;
        recentlist::addInFront(entries, row.added);
        EXPECT_EQ(entries, row.after) << row.name;
    }
    const std::string files[] = {"/p/Maths.ovq", "/p/Twice.ovq", "", "/q/Twice.ovq", "/p/Twice.ovq"};
    const auto entries = recentfiles::menuEntries(files, 5, false);
    ASSERT_EQ(entries.size(), 2u) << "a path standing twice is shown in neither slot";
    EXPECT_EQ(entries[0].caption, "Maths");
    EXPECT_EQ(entries[1].caption, "Twice");
    EXPECT_EQ(entries[1].slot, 3);
    EXPECT_EQ(recentfiles::menuEntries(files, 1, true)[0].caption, "/p/Maths.ovq");
}

// File New through the template chooser: every template of the program folder gives an unnamed
// page holding the template's objects (a screenshot of each goes to template-<name>.png); the
// blank entry an empty page; cancel nothing.
TEST_F(PageWindowTest, FileNewStartsFromEachTemplate)
{
    const std::string templates = programPath("Templates");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(templates))
        if (entry.path().extension() == ".ovq")
            names.push_back(std::filesystem::relative(entry.path(), templates).replace_extension().string());
    for (const char* shipped : {"Blank page with frame", "Questions/Multiple choice", "Questions/True or false",
                                "Questions/Text entry", "Questions/Drag and drop"})
        EXPECT_NE(std::find(names.begin(), names.end(), shipped), names.end()) << shipped << " is written by the build";

    const auto choose = [this](const std::string& wanted) {
        dialogs.answerModal = [wanted](QDialog& dialog) {
            auto& chooser = dynamic_cast<TTemplateDialog&>(dialog);
            const auto found = chooser.FileTree->findItems(QString::fromStdString(paths::fileName(wanted)),
                                                           Qt::MatchExactly | Qt::MatchRecursive);
            if (found.isEmpty())
                return chooser.TemplateCancel->click();
            chooser.FileTree->setCurrentItem(found.front());
            chooser.TemplateOK->click();
        };
        form->FileNew1Execute();
    };
    for (const std::string& name : names) {
        const int before = form->pageWindows().count();
        choose(name);
        ASSERT_EQ(form->pageWindows().count(), before + 1) << name;
        TMDIChild* page = active();
        EXPECT_EQ(page->document().filePath, "") << name;
        EXPECT_EQ(page->windowTitle().toStdString(), form->messageText(7));
        EXPECT_FALSE(page->document().modified());
        expectEveryObject(ovOpen(paths::join(templates, name + ".ovq")), snapshot(*page), name);
        std::string shotName = name;
        std::replace(shotName.begin(), shotName.end(), '/', '-');
        keepPicture(page->grab(), QString::fromStdString("template-" + shotName + ".png"));
    }
    const int before = form->pageWindows().count();
    choose(form->messageText(290));
    EXPECT_EQ(form->pageWindows().count(), before + 1);
    EXPECT_EQ(shape(*active(), 0), nullptr);
    choose("no such template");
    EXPECT_EQ(form->pageWindows().count(), before + 1);
}

// The simple set editor's templates are pages of their own: each opens in the page window
// without a message, unchanged, holding all its objects.
TEST_F(PageWindowTest, TheSimpleSetEditorsTemplatesOpenWithoutAMessage)
{
    const std::string templates = programPath("TemplatesSimple");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(templates))
        if (entry.path().extension() == ".ovq")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files.size(), 11u) << "the six of the folder, one in More and four in Pictures";
    for (const std::string& file : files) {
        const int before = form->pageWindows().count();
        form->openPageFile(file, false);
        ASSERT_EQ(form->pageWindows().count(), before + 1) << file;
        EXPECT_FALSE(active()->document().modified()) << file;
        expectEveryObject(ovOpen(file), snapshot(*active()), file);
        // Looked at by eye: the rows of a picture template end before its picture.
        if (file.find("/Pictures/") != std::string::npos)
            keepPicture(active()->grab(), QString::fromStdString("simple-template-" + std::filesystem::path(file).stem().string() + ".png"));
    }
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front();
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// X11 sends a release before each repeated press while a key is held; only the real release
// stores the move, so a held arrow key is one undo step.
TEST_F(PageWindowTest, AHeldArrowKeyMakesOneUndoStep)
{
    TMDIChild* page = active();
    page->CreateNewShape();
    const int left = getTagInt(shape(*page, 0)->props, "ShapeLeft", -1);
    const std::int32_t step = page->document().numbers.current();
    const auto send = [page](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(page, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 5; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(page->document().numbers.current(), step + 1);
    EXPECT_EQ(getTagInt(shape(*page, 0)->props, "ShapeLeft", -1), left + 6);
    page->UndoClick();
    EXPECT_EQ(getTagInt(shape(*page, 0)->props, "ShapeLeft", -1), left);
}

TEST_F(PageWindowTest, TwoPageWindowsEditingAndPreview)
{
    form->resize(1400, 900);
    TMDIChild* editing = active();
    editing->CreateNewShape();
    editing->CreateNewShape();
    form->openPageFile("Preview page", false);
    TMDIChild* preview = active();
    preview->CreateNewShape();
    preview->page().changeSetting("ShapeShape", "2");
    preview->page().changeSetting("bgColour", "clAqua");
    preview->switchToState(3);
    preview->parentWidget()->move(660, 40);
    editing->parentWidget()->move(10, 10);
    EXPECT_EQ(editing->EditStateTabs->currentIndex(), 2);
    EXPECT_EQ(preview->EditStateTabs->currentIndex(), 3);
    EXPECT_TRUE(shape(*preview, 0)->frame.isNull()) << "no editing frames in the preview";
    EXPECT_FALSE(shape(*editing, 0)->frame.isNull());
    keepPicture(form->grab(), "pagewindows.png");
}

} // namespace
