// The question commands of the simple set editor's window: a new page from a template (named
// after it or as typed), existing pages added, a page removed; the commands a read-only set
// disables; and the find window that the Edit menu brings up.
#include "lightdeckfixture.h"
#include "setfiles.h"

#include "answerlist.h"
#include "buttonmarking.h"
#include "fieldmarking.h"
#include "findform.h"
#include "filebytes.h"
#include "menumarking.h"
#include "pagememo.h"
#include "pagepanel.h"
#include "pagetexts.h"
#include "paths.h"
#include "questiontexts.h"
#include "settexts.h"
#include "tagtext.h"
#include "tdatreeview.h"
#include "ttemplatedialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace setfiles;

// The ids of the objects of a page text, sorted.
std::vector<std::string> idsOf(const std::string& page)
{
    std::vector<std::string> ids;
    for (std::size_t at = page.find("<id>"); at != std::string::npos; at = page.find("<id>", at + 1))
        ids.push_back(page.substr(at + 4, page.find("</id>", at) - at - 4));
    std::ranges::sort(ids);
    return ids;
}

class QuestionCommands : public LightdeckWindowFixture {
protected:
    void SetUp() override
    {
        LightdeckWindowFixture::SetUp();
        form = makeMainForm();
        const std::pair<int, const char*> texts[] = {
            {questiontexts::cannotAdd, "Cannot be done."},
            {questiontexts::removeQuestion, "Remove this question?"},
            {questiontexts::alreadyInSet, "Already in the set"},
            {questiontexts::addAgain, "Add it again?"},
            {questiontexts::templateUnreadable, "This template cannot be read:"},
            {questiontexts::replaceQuestion, "Replace this question?"},
            {settexts::setWord, "Set"},
        };
        for (const auto& [n, text] : texts)
            form->model.messageText[n] = text;
        folder = documents.path().toStdString() + "/";
        setPath = folder + "Birds.ovl";
        writeSet(setPath, "<version>2</version><TestName>Birds</TestName>");
    }

    // The set opened with pages of these names (files in the set's folder), none changed.
    void openSetWith(const std::vector<std::string>& pages)
    {
        std::vector<std::string> entries;
        for (const std::string& name : pages) {
            writePage(folder + name + ".ovq");
            entries.push_back(reference(folder + name + ".ovq", name + ".ovq"));
        }
        std::string list;
        for (const std::string& entry : entries)
            list += "<ovQuestionRef>" + entry + "</ovQuestionRef>";
        writeSet(setPath, "<version>2</version><TestName>Birds</TestName><questionFiles>" + list + "</questionFiles>");
        form->openList(setPath);
        ASSERT_EQ(form->model.currentSet, 0);
    }

    // The template chooser answers with the template of that node text (a path in the folder
    // given), or cancels for "".
    void chooseTemplate(const std::string& node)
    {
        answerModal = [node](QDialog& dialog) {
            auto& chooser = dynamic_cast<TTemplateDialog&>(dialog);
            const QList<QTreeWidgetItem*> found =
                chooser.FileTree->findItems(QString::fromStdString(node), Qt::MatchExactly | Qt::MatchRecursive);
            if (found.isEmpty())
                return chooser.TemplateCancel->click();
            chooser.FileTree->setCurrentItem(found.front());
            chooser.TemplateOK->click();
        };
    }

    // The open-pages dialog chooses these files in this order.
    static void choosePages(const std::vector<std::string>& files)
    {
        DialogComponent::setExecuteHook([files](DialogComponent& dialog) {
            dialog.fileNames.clear();
            for (const std::string& file : files)
                dialog.fileNames.push_back(QString::fromStdString(file));
            dialog.fileName = dialog.fileNames.value(0);
            return !files.empty();
        });
    }

    std::vector<std::string> pageNodes() const
    {
        std::vector<std::string> labels;
        for (int i = 0; i < form->setRoots[0]->childCount(); ++i)
            labels.push_back(form->setRoots[0]->child(i)->text(0).toStdString());
        return labels;
    }

    // The set's entries up to the first empty one, by the paths they name ("absolute | relative"):
    // loading a page brings its reference up to date, which may reorder its tags.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> list;
        for (const std::string& entry : form->model.pageRefs[0]) {
            if (entry.empty())
                break;
            list.push_back(getTag(entry, "ovFileAbs") + " | " + getTag(entry, "ovFileRel"));
        }
        return list;
    }

    static std::string named(const std::string& absolute, const std::string& relative)
    {
        return absolute + " | " + relative;
    }

    std::string folder, setPath;
};

TEST_F(QuestionCommands, ANewPageIsNamedAfterItsTemplateWithTheFirstFreeNumber)
{
    openSetWith({"True or false 1"});
    chooseTemplate("02 True or false");
    form->NewQMICall();

    const std::string made = folder + "True or false 2.ovq";
    ASSERT_TRUE(paths::isExistingFile(made)) << (messages.empty() ? "" : messages.front());
    EXPECT_EQ(idsOf(storedText(made)), idsOf(storedText(programPath("TemplatesSimple/02 True or false.ovq"))))
        << "the template's objects";
    EXPECT_EQ(entries(), (std::vector<std::string>{named(folder + "True or false 1.ovq", "True or false 1.ovq"),
                                                   named(made, "True or false 2.ovq")}));
    EXPECT_EQ(pageNodes(), (std::vector<std::string>{"True or false 1", "True or false 2"}));
    EXPECT_EQ(form->TestTree->currentItem(), form->setRoots[0]->child(1));
    EXPECT_EQ(form->model.currentQuestion, 1) << "the new page is being edited";
    EXPECT_EQ(form->model.setModified[0], 1);
    EXPECT_TRUE(form->PreviewQuestionBtn->isEnabled());
    EXPECT_TRUE(messages.empty());
}

TEST_F(QuestionCommands, ATemplateNameWithoutABlankIsTheWholeBase)
{
    ASSERT_TRUE(saveOvFile("<ovQuestion></ovQuestion>", programPath("TemplatesSimple/Quiz.ovq")));
    openSetWith({});
    chooseTemplate("Quiz");
    form->NewQMICall();
    form->NewQMICall();
    EXPECT_TRUE(paths::isExistingFile(folder + "Quiz 1.ovq"));
    EXPECT_TRUE(paths::isExistingFile(folder + "Quiz 2.ovq"));
    EXPECT_EQ(form->model.setModified[0], 2);
}

TEST_F(QuestionCommands, WithoutAutomaticNamesTheTypedNameIsTakenAsAPage)
{
    openSetWith({});
    form->model.autoNameQuestionFiles = false;
    chooseTemplate("05 Essay");
    chosenFile = folder + "Extra.txt";
    form->NewQMICall();
    EXPECT_TRUE(paths::isExistingFile(folder + "Extra.ovq"));
    EXPECT_FALSE(paths::isExistingFile(folder + "Extra.txt"));
    EXPECT_EQ(entries(), std::vector<std::string>{named(folder + "Extra.ovq", "Extra.ovq")});

    // The dialog asked about Extra.txt, not about the page it makes: a page of that name is not
    // written over without asking.
    const std::string before = bytesOf(folder + "Extra.ovq");
    answer = TovDlg::mrNo;
    form->NewQMICall();
    EXPECT_EQ(messages, std::vector<std::string>{"Replace this question?\r\n" + folder + "Extra.ovq"});
    EXPECT_EQ(bytesOf(folder + "Extra.ovq"), before);
    EXPECT_EQ(entries().size(), 1u);

    chosenFile.clear();
    form->NewQMICall();
    EXPECT_EQ(entries().size(), 1u) << "a cancelled save dialog adds nothing";
}

// A template deleted after the tree was built, or damaged, used to be written as an empty page
// and added to the set.
TEST_F(QuestionCommands, AnUnreadableTemplateIsReportedAndMakesNoPage)
{
    struct Row {
        const char* what;
        std::function<void(const std::string&)> spoil;
    };
    const Row rows[] = {
        {"deleted", [](const std::string& path) { fs::remove(path); }},
        {"damaged", [](const std::string& path) { ASSERT_TRUE(filebytes::write(path, "ov2!!this is no envelope!!").ok); }},
    };
    for (const Row& row : rows) {
        const std::string name = std::string("Spoilt ") + row.what;
        const std::string path = programPath("TemplatesSimple/" + name + ".ovq");
        ASSERT_TRUE(saveOvFile("<ovQuestion></ovQuestion>", path));
        form = makeMainForm();
        form->model.messageText[questiontexts::templateUnreadable] = "This template cannot be read:";
        form->openList(setPath);
        form->forms.TemplateDialog->fillTemplateTree();
        row.spoil(path);
        messages.clear();
        chooseTemplate(name);
        form->NewQMICall();
        ASSERT_EQ(messages.size(), 1u) << row.what;
        const std::string said = "This template cannot be read:\r\n" + path;
        EXPECT_EQ(messages[0].rfind(said, 0), 0u) << messages[0];
        if (std::string_view(row.what) == "damaged") {
            EXPECT_EQ(messages[0], said) << "no reason a teacher could not follow";
        } else {
            EXPECT_GT(messages[0].size(), said.size()) << "why it cannot be read follows";
        }
        EXPECT_FALSE(paths::isExistingFile(folder + std::string(row.what) + " 1.ovq")) << row.what;
        EXPECT_TRUE(entries().empty()) << row.what;
        EXPECT_EQ(form->model.setModified[0], 0) << row.what;
    }
}

TEST_F(QuestionCommands, AFullSetOrACancelledChooserMakesNoPage)
{
    openSetWith({});
    bool chooserShown = false;
    answerModal = [&chooserShown](QDialog& dialog) {
        chooserShown = true;
        dialog.reject();
    };
    form->NewQMICall();
    EXPECT_TRUE(chooserShown);
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(form->model.setModified[0], 0);

    chooserShown = false;
    std::fill(form->model.pageRefs[0].begin(), form->model.pageRefs[0].end(), reference("/x.ovq", "x.ovq"));
    form->NewQMICall();
    EXPECT_FALSE(chooserShown) << "a full set stops before the chooser";
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot be done."});
}

TEST_F(QuestionCommands, AddedPagesJoinInTheDialogsOrderAndTheLastIsShown)
{
    openSetWith({});
    const std::string other = documents.path().toStdString() + "/other";
    fs::create_directory(other);
    for (const char* name : {"A", "B", "C"})
        writePage(other + "/" + name + ".ovq");
    choosePages({other + "/C.ovq", other + "/A.ovq", other + "/B.ovq"});
    form->AddQuestionCall();

    EXPECT_EQ(pageNodes(), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(entries(), (std::vector<std::string>{named(other + "/C.ovq", "other/C.ovq"),
                                                   named(other + "/A.ovq", "other/A.ovq"),
                                                   named(other + "/B.ovq", "other/B.ovq")}));
    EXPECT_EQ(form->model.pageRefs[0][0], reference(other + "/C.ovq", "other/C.ovq")) << "as added";
    EXPECT_EQ(form->TestTree->currentItem(), form->setRoots[0]->child(2));
    EXPECT_EQ(form->model.currentQuestion, 2);
    EXPECT_EQ(form->model.pageFile, other + "/B.ovq");
    EXPECT_EQ(form->model.lastSetFolder, other + "/");
    EXPECT_EQ(form->model.setModified[0], 1);
}

TEST_F(QuestionCommands, APageTheSetHoldsIsAddedAgainOnlyWhenTheUserSaysSo)
{
    openSetWith({"A"});
    const std::string a = folder + "A.ovq";
    choosePages({a});
    answer = TovDlg::mrNo;
    form->AddQuestionCall();
    EXPECT_EQ(messages, std::vector<std::string>{"Already in the set: " + a + "\r\nAdd it again?"});
    EXPECT_EQ(entries().size(), 1u);
    EXPECT_EQ(form->model.setModified[0], 1) << "one change, though nothing was added";
    EXPECT_EQ(form->TestTree->currentItem(), form->setRoots[0]);

    answer = TovDlg::mrYes;
    form->AddQuestionCall();
    EXPECT_EQ(entries().size(), 2u);
    EXPECT_EQ(pageNodes(), (std::vector<std::string>{"A", "A"}));
}

TEST_F(QuestionCommands, AddingToANearlyFullSetStopsAtTheLimitWithOneMessage)
{
    openSetWith({});
    std::fill(form->model.pageRefs[0].begin(), form->model.pageRefs[0].begin() + 998, reference("/x.ovq", "x.ovq"));
    std::vector<std::string> files;
    for (int i = 1; i <= 5; ++i) {
        files.push_back(folder + "P" + std::to_string(i) + ".ovq");
        writePage(files.back());
    }
    choosePages(files);
    form->AddQuestionCall();
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot be done."});
    EXPECT_EQ(getTag(form->model.pageRefs[0][998], "ovFileAbs"), files[0]);
    EXPECT_EQ(getTag(form->model.pageRefs[0][999], "ovFileAbs"), files[1]);
    EXPECT_EQ(form->model.currentQuestion, 999);
}

TEST_F(QuestionCommands, RemovingAPageClosesUpTheSetAndKeepsItsFile)
{
    openSetWith({"A", "B", "C"});
    form->loadQuestion(1, true);
    form->model.countPageChange(); // an edit of B not written yet
    form->DeleteQuestion();

    EXPECT_EQ(messages, std::vector<std::string>{"Remove this question?"});
    EXPECT_EQ(entries(), (std::vector<std::string>{named(folder + "A.ovq", "A.ovq"), named(folder + "C.ovq", "C.ovq")}));
    EXPECT_EQ(pageNodes(), (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(paths::isExistingFile(folder + "B.ovq"));
    EXPECT_EQ(form->model.currentQuestion, -1);
    EXPECT_EQ(form->TestPages->currentWidget(), form->TestDetails);
    EXPECT_EQ(form->model.setModified[0], 1);
    EXPECT_EQ(form->model.pageModified[0][1], 0) << "C's counter moved up with it, B's went";
    EXPECT_FALSE(form->model.updatingControls);
    EXPECT_FALSE(form->PreviewQuestionBtn->isEnabled());

    answer = TovDlg::mrNo;
    form->loadQuestion(0, true);
    form->DeleteQuestion();
    EXPECT_EQ(entries().size(), 2u) << "No changes nothing";
}

// The ids of the objects of a kind in a page text, in their order.
std::vector<std::string> idsOf(const std::string& page, const std::string& kind)
{
    std::vector<std::string> ids;
    const std::string open = "<" + kind + ">", close = "</" + kind + ">";
    for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
        const std::size_t end = page.find(close, at);
        ids.push_back(getTag(page.substr(at, end - at), "id"));
    }
    return ids;
}

// Each shipped template follows the naming the panel reads: a new page made from it shows its
// title and an editor for every answer, and the picture templates a picture's editor, so that a
// teacher can make a picture question from the chooser.
TEST_F(QuestionCommands, EveryShippedTemplateGivesAPanelOfItsTitleAndAnswers)
{
    openSetWith({});
    for (const char* name : {"01 Multiple choice", "02 True or false", "03 Text answer", "04 Drop-down", "05 Essay",
                             "01 Two choices", "01 Picture and choices", "02 Picture and true or false",
                             "03 Picture and text answers", "04 Picture and drop-downs"}) {
        chooseTemplate(name);
        form->NewQMICall();
        ASSERT_GE(form->model.currentQuestion, 0) << name;
        EXPECT_EQ(form->TestPages->currentWidget(), form->QuestionDisplayTab) << name;
        const std::string page = storedText(form->model.pageFile);
        QWidget* panel = form->TextPanel->widget();
        const auto* title = panel->findChild<QPlainTextEdit*>(QString::fromStdString(idsOf(page, "ovText").at(0)));
        ASSERT_NE(title, nullptr) << name;
        EXPECT_TRUE(title->toPlainText().startsWith(QStringLiteral("Type"))) << name;
        std::size_t answers = 0;
        for (const char* kind : {"ovText", "ovButton", "ovMenu", "ovField"})
            for (const std::string& id : idsOf(page, kind)) {
                EXPECT_NE(panel->findChild<QWidget*>(QString::fromStdString(id)), nullptr) << name << " " << id;
                answers += std::string_view(kind) != "ovText";
            }
        EXPECT_GT(answers, 0u) << name;
        const std::vector<std::string> pictures = idsOf(page, "ovPicture");
        EXPECT_EQ(pictures.size(), std::string_view(name).find("Picture") == std::string_view::npos ? 0u : 1u) << name;
        for (const std::string& id : pictures) {
            const auto* choose = panel->findChild<QPushButton*>(QString::fromStdString(id));
            ASSERT_NE(choose, nullptr) << name;
            EXPECT_TRUE(choose->isEnabled()) << name << ": a picture can be chosen";
        }
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A page made from every template the chooser offers is written the first time as every later
// save writes it (its text objects last, the marks of what the panel shows): shown again and saved
// after a change that changes nothing, its file holds the same text. Before, the new page was the
// template's text as it lay, which its next save rewrote.
TEST_F(QuestionCommands, APageMadeFromEveryTemplateIsSavedTheFirstTimeAsEveryLaterTime)
{
    openSetWith({"Other"});
    form->forms.TemplateDialog->fillTemplateTree();
    std::vector<std::string> names;
    for (QTreeWidgetItemIterator it(form->forms.TemplateDialog->FileTree); *it; ++it)
        if ((*it)->childCount() == 0)
            names.push_back((*it)->text(0).toStdString());
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        chooseTemplate(name);
        form->NewQMICall();
        const int made = form->model.currentQuestion;
        ASSERT_GT(made, 0);
        const std::string path = form->model.pageFile;
        const std::string first = storedText(path);

        ASSERT_FALSE(form->loadQuestion(0, true));
        ASSERT_FALSE(form->loadQuestion(made, true));
        form->showQuestion();
        form->model.countPageChange();
        ASSERT_FALSE(form->loadQuestion(0, true));
        EXPECT_EQ(storedText(path), first);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A page in the compact form another program writes: no blanks, the name text holding an old
// name, an object of each kind the panel shows.
const char* const compactPage =
    "<ovQuestion><qSettings><version>2</version></qSettings><ovText><id>T1</id><textName>Title</textName>"
    "<ovString>Which?</ovString></ovText><ovText><id>T2</id><textName>Choice 1</textName><ovString>Type here"
    "</ovString></ovText><ovText><id>T3</id><textName>Choice 2</textName><ovString>Two</ovString></ovText><ovText>"
    "<id>T9</id><textName>OVFileNameDisplay</textName><ovString>old</ovString></ovText><ovButton><id>B1</id>"
    "<ButtonName>Button 1</ButtonName><buttonMarkIfSelected>1</buttonMarkIfSelected></ovButton><ovMenu><id>M1</id>"
    "<MenuName>Menu 2</MenuName><mItems><mi0>a</mi0><mt0>1</mt0></mItems></ovMenu><ovField><id>F1</id><FieldName>"
    "Essay</FieldName><fAnswers><fa0>x</fa0><ft0>2</ft0></fAnswers></ovField><ovPicture><id>P1</id><PictureName>"
    "Logo</PictureName><picFilePathRel>logo.gif</picFilePathRel></ovPicture><ovShape><id>S1</id></ovShape>"
    "</ovQuestion>";

// The id of the page's text object of that name.
std::string textId(std::string page, const std::string& name)
{
    std::string content;
    while (cutNextTag(page, "ovText", content))
        if (getTagView(content, "textName") == name)
            return getTag(content, "id");
    return "(none)";
}

// A memo clicked and typed into at the end of its first line.
void typeAtEnd(PageMemo& memo, std::initializer_list<int> keys)
{
    QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClick(&memo, Qt::Key_End);
    for (const int key : keys)
        QTest::keyClick(&memo, static_cast<Qt::Key>(key));
}

// What a teacher does with every editor on the panel, each by its own control: a value changed,
// and at the next visit put back. A memo and a grid's first answer get an x at the end, which
// BackSpace takes away; an answer button gets its other choice, then its own; a field's entry
// type the next one, then its own. Values are put back in the other order, so that an object moved
// by its edit does not come back to its place. A control the walk does not know fails the test, so
// a new editor joins it; a picture chosen cannot be put back.
class EditorWalk {
public:
    void change(QWidget& surface) { visit(surface, false); }
    void putBack(QWidget& surface) { visit(surface, true); }

private:
    void visit(QWidget& surface, bool back)
    {
        QList<QWidget*> controls = surface.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (back)
            std::reverse(controls.begin(), controls.end());
        for (QWidget* control : controls) {
            const QString name = control->objectName();
            if (auto* memo = qobject_cast<PageMemo*>(control)) {
                typeAtEnd(*memo, {back ? Qt::Key_Backspace : Qt::Key_X});
            } else if (auto* grid = qobject_cast<QTableWidget*>(control)) {
                typeInFirstAnswer(*grid, back ? Qt::Key_Backspace : Qt::Key_X);
            } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
                clickChoice(*group, back);
            } else if (auto* entryType = qobject_cast<QComboBox*>(control); entryType && name.startsWith("type")) {
                const int count = entryType->count();
                entryType->setCurrentIndex((entryType->currentIndex() + (back ? count - 1 : 1)) % count);
            } else if (!qobject_cast<QLabel*>(control) && !qobject_cast<QPushButton*>(control)
                       && !qobject_cast<QToolButton*>(control) && name != PagePanel::selectionBoxName
                       && control->metaObject() != &QFrame::staticMetaObject) {
                ADD_FAILURE() << "an editor the walk does not know: " << control->metaObject()->className() << " "
                              << name.toStdString();
            }
        }
    }

    // The first answer's text, where it has one: an empty one would come back with a mark.
    static void typeInFirstAnswer(QTableWidget& grid, Qt::Key key)
    {
        if (grid.item(0, 0)->text().isEmpty())
            return;
        grid.setCurrentCell(0, 0);
        grid.editItem(grid.item(0, 0));
        auto* cell = grid.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(cell, nullptr) << grid.objectName().toStdString();
        QTest::keyClick(cell, Qt::Key_End);
        QTest::keyClick(cell, key);
    }

    void clickChoice(QGroupBox& group, bool back)
    {
        const QList<QRadioButton*> choices = group.findChildren<QRadioButton*>();
        const auto checked = std::find_if(choices.begin(), choices.end(), [](const QRadioButton* c) { return c->isChecked(); });
        ASSERT_NE(checked, choices.end()) << group.objectName().toStdString();
        const int own = choices.indexOf(*checked);
        if (!back)
            ownChoice[group.objectName()] = own;
        QRadioButton* clicked = choices.at(back ? ownChoice.at(group.objectName()) : (own + 1) % choices.size());
        clicked->click();
        EXPECT_TRUE(clicked->isChecked()) << group.objectName().toStdString();
    }

    std::map<QString, int> ownChoice;
};

// A page made from every template, and a compact page, edited as a teacher edits: the page clicked,
// its title clicked and typed End, x, BackSpace, the next page clicked, which saves it. Its first
// three saves write the same file: the objects in the order of the first save, each with its
// blanks. And so does a save after every editor's value was changed and put back. Before, the
// edited object moved behind the others of its kind (the title from first to last of the texts),
// the value to the front of the object, and the next save lost the blank behind the display mark.
TEST_F(QuestionCommands, APageEditedAndPutBackIsWrittenAsItsFirstSave)
{
    openSetWith({"Other", "Compact"});
    ASSERT_TRUE(saveOvFile(compactPage, folder + "Compact.ovq"));
    struct Page {
        std::string shows;
        int index;
        std::string path;
        std::optional<std::string> first; // a template's page as New question saved it
    };
    std::vector<Page> pages{{"a compact page", 1, folder + "Compact.ovq", std::nullopt}};
    form->forms.TemplateDialog->fillTemplateTree();
    for (QTreeWidgetItemIterator it(form->forms.TemplateDialog->FileTree); *it; ++it) {
        if ((*it)->childCount() > 0)
            continue;
        const std::string name = (*it)->text(0).toStdString();
        chooseTemplate(name);
        form->NewQMICall();
        ASSERT_GT(form->model.currentQuestion, 1) << name;
        pages.push_back({name, form->model.currentQuestion, form->model.pageFile, storedText(form->model.pageFile)});
    }
    ASSERT_GE(pages.size(), 11u);

    EditorWalk walk;
    for (Page& page : pages) {
        SCOPED_TRACE(page.shows);
        QWidget& surface = *form->TextPanel->widget();
        // The page clicked in the tree, something done on its panel, the next page clicked.
        const auto visit = [&](const std::function<void()>& edit) {
            EXPECT_FALSE(form->loadQuestion(page.index, true));
            form->showQuestion();
            edit();
            EXPECT_FALSE(form->loadQuestion(0, true));
            return storedText(page.path);
        };
        const auto typeInTitle = [&] {
            auto* title = surface.findChild<PageMemo*>(QString::fromStdString(textId(form->model.pageText, "Title")));
            ASSERT_NE(title, nullptr);
            typeAtEnd(*title, {Qt::Key_X, Qt::Key_Backspace});
        };
        if (!page.first)
            page.first = visit(typeInTitle);
        EXPECT_EQ(visit(typeInTitle), *page.first) << "the second save";
        EXPECT_EQ(visit(typeInTitle), *page.first) << "the third save";
        // The compact page's answer lists take the form the editors write at their first change.
        if (page.index == 1)
            continue;
        EXPECT_NE(visit([&] { walk.change(surface); }), *page.first) << "every editor changed";
        EXPECT_EQ(visit([&] { walk.putBack(surface); }), *page.first) << "every editor put back";
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The answer objects of a page and their marks, as the exam program marks them.
class PageMarking {
public:
    explicit PageMarking(std::string page) : numSelections(getTagInt(getTag(page, "qSettings"), "numSelections", 0))
    {
        std::string content;
        while (cutNextTag(page, "ovButton", content)) {
            const marking::ButtonMarks marks = marking::buttonMarksOf(content);
            (marks.trueFalse ? trueFalseButtons : selectButtons).push_back(marks);
        }
        while (cutNextTag(page, "ovMenu", content))
            menus.push_back({marking::readAnswerList(getTag(content, "mItems"), marking::menuListTags),
                             getTag(content, "MenuMarkIfNotSelected")});
        while (cutNextTag(page, "ovField", content))
            fields.push_back({getTagInt(content, "FieldEditType", 0), getTag(content, "FieldMarkIfIncorrect"),
                              getTag(content, "FieldMarkIfNotSelected"),
                              marking::readAnswerList(getTag(content, "fAnswers"), marking::fieldListTags)});
    }

    // One answer to the whole page: what each object is given.
    struct Answer {
        std::string name;
        std::vector<int> selected, trueFalse, menuSlots;
        std::vector<std::string> typed;
    };

    bool hasAnswers() const
    {
        return !selectButtons.empty() || !trueFalseButtons.empty() || !menus.empty() || !fields.empty();
    }

    // The answers a teacher who never set the marks would want told apart: each select button
    // chosen alone and all of them; every statement true, and every one false; every menu on the
    // same item, for each item; every field given an answer of its list (or a word).
    std::vector<Answer> answers() const
    {
        std::vector<Answer> all;
        const auto blank = [this](const std::string& name) {
            return Answer{name, std::vector<int>(selectButtons.size(), 0),
                          std::vector<int>(trueFalseButtons.size(), marking::noChoice),
                          std::vector<int>(menus.size(), -1), std::vector<std::string>(fields.size())};
        };
        for (std::size_t i = 0; i < selectButtons.size(); ++i) {
            all.push_back(blank("button " + std::to_string(i + 1) + " chosen"));
            all.back().selected[i] = 1;
        }
        if (!selectButtons.empty()) {
            all.push_back(blank("every button chosen"));
            std::fill(all.back().selected.begin(), all.back().selected.end(), 1);
        }
        for (const int side : {marking::trueChosen, marking::falseChosen})
            if (!trueFalseButtons.empty()) {
                all.push_back(blank(side == marking::trueChosen ? "all true" : "all false"));
                std::fill(all.back().trueFalse.begin(), all.back().trueFalse.end(), side);
            }
        for (int slot = 0; !menus.empty() && slot < 3; ++slot) {
            all.push_back(blank("every menu on item " + std::to_string(slot + 1)));
            std::fill(all.back().menuSlots.begin(), all.back().menuSlots.end(), slot);
        }
        for (std::size_t slot = 0; !fields.empty() && slot < 2; ++slot) {
            all.push_back(blank("every field given answer " + std::to_string(slot + 1)));
            for (std::size_t f = 0; f < fields.size(); ++f)
                all.back().typed[f] = fields[f].accepted.texts[slot].empty() ? "word" : fields[f].accepted.texts[slot];
        }
        return all;
    }

    // Whether the answer scores the page's highest total (and that total is above nothing).
    bool fullMarks(const Answer& answer) const
    {
        std::int32_t total = 0, max = 0, min = 0;
        std::vector<marking::SelectionPair> pairs;
        for (std::size_t i = 0; i < selectButtons.size(); ++i) {
            total += marking::markButton(selectButtons[i], answer.selected[i]).total;
            pairs.push_back({selectButtons[i].selected, selectButtons[i].notSelected});
        }
        marking::addSelectionBounds(max, min, pairs, numSelections);
        for (std::size_t i = 0; i < trueFalseButtons.size(); ++i) {
            const marking::AnswerRecord record = marking::markButton(trueFalseButtons[i], answer.trueFalse[i]);
            total += record.total;
            max += record.max;
        }
        for (std::size_t i = 0; i < menus.size(); ++i) {
            const marking::AnswerRecord record = marking::markMenu(menus[i].first, menus[i].second, answer.menuSlots[i]);
            total += record.total;
            max += record.max;
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const marking::AnswerRecord record = marking::markField(fields[i], answer.typed[i]).record;
            total += record.total;
            max += record.max;
        }
        return max > 0 && total >= max;
    }

private:
    int numSelections;
    std::vector<marking::ButtonMarks> selectButtons, trueFalseButtons;
    std::vector<std::pair<marking::AnswerSlots, std::string>> menus;
    std::vector<marking::FieldAnswers> fields;
};

// The shipped multiple choice template with its last choice the right one (every shipped template
// has a wrong last choice, so a copy of its mark would go unseen), as a template of the folder More.
void writeTemplateWithTheLastChoiceRight(const std::string& programFolder)
{
    std::string page = storedText(programFolder + "TemplatesSimple/01 Multiple choice.ovq");
    const std::string start = "<ovButton>", end = "</ovButton>";
    std::vector<std::pair<std::size_t, std::size_t>> buttons; // where each button's content lies
    for (auto at = page.find(start); at != std::string::npos; at = page.find(start, at + 1))
        buttons.emplace_back(at + start.size(), page.find(end, at) - at - start.size());
    ASSERT_GE(buttons.size(), 2u) << "the template's buttons";
    for (std::size_t n = buttons.size(); n-- > 0;) { // from the last, so that the places before stay
        const auto [at, length] = buttons[n];
        page.replace(at, length, setTag(page.substr(at, length), "buttonMarkIfSelected", n + 1 == buttons.size() ? "1" : "0"));
    }
    ASSERT_TRUE(saveOvFile(page, programFolder + "TemplatesSimple/More/Last choice right.ovq"));
}

// A teacher who types a question and its choices and forgets the marks must not get a page on
// which any answer scores: the shipped templates once marked every choice right, started every
// statement true, and "Add a choice" copied the last choice's mark. For every template the
// chooser offers, and one whose last choice is right, the new page and the page after an added
// choice: not every answer scores full marks, a multiple choice has one right choice, and a
// true-or-false page is not all on one side.
TEST_F(QuestionCommands, NoPageFromAShippedTemplateScoresEveryAnswer)
{
    writeTemplateWithTheLastChoiceRight(programPath(""));
    openSetWith({});
    std::vector<std::string> templates;
    auto* chooser = form->forms.TemplateDialog;
    chooser->fillTemplateTree();
    for (QTreeWidgetItemIterator it(chooser->FileTree); *it; ++it)
        if ((*it)->childCount() == 0)
            templates.push_back((*it)->text(0).toStdString());
    ASSERT_GE(templates.size(), 10u) << "every template, those of the folders too";
    ASSERT_NE(std::find(templates.begin(), templates.end(), "Last choice right"), templates.end());
    for (const std::string& name : templates) {
        chooseTemplate(name);
        form->NewQMICall();
        ASSERT_GE(form->model.currentQuestion, 0) << name;
        for (const bool added : {false, true}) {
            const std::string row = name + (added ? ", a choice added" : "");
            if (added) {
                auto* add = form->TextPanel->widget()->findChild<QToolButton*>(PagePanel::addChoiceName);
                if (!add)
                    continue; // a page without numbered choices
                add->click();
                form->FormPaint();
            }
            const PageMarking page(storedText(form->model.pageFile));
            if (!page.hasAnswers())
                continue;
            int fullSingles = 0, full = 0;
            const std::vector<PageMarking::Answer> answers = page.answers();
            for (const PageMarking::Answer& answer : answers) {
                const bool fullMarks = page.fullMarks(answer);
                full += fullMarks;
                fullSingles += fullMarks && answer.name.ends_with(" chosen") && !answer.name.starts_with("every");
                if (answer.name.starts_with("all ")) {
                    EXPECT_FALSE(fullMarks) << row << ": " << answer.name;
                }
            }
            EXPECT_LT(full, static_cast<int>(answers.size())) << row << ": every answer scores full marks";
            EXPECT_LE(fullSingles, 1) << row << ": more than one choice is right";
        }
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A set in a read-only folder can be browsed, closed, output and printed, but not changed: it once
// could not even be closed, and came back at every start.
TEST_F(QuestionCommands, AReadOnlySetDisablesWhatWouldChangeIt)
{
    // The menu items as the menus name them.
    const char* changingItems[] = {"LstNewQMI", "LstAddQMI"};
    const char* anySetItems[] = {"CloseMenu", "LstCloseMI", "CreateWebPagesMI", "CreateBrastelPackMI", "CreateBankMI",
                                 "CreateAppMI", "CreatePackageMI", "CreateScorm12MI", "LstCreateMI", "LstCreateZipMI",
                                 "Print1", "LstPrintMI"};
    const char* pageItems[] = {"PreviewQMI", "OpenQMI", "DeleteQMI"};
    for (const char* name : pageItems)
        ASSERT_NE(form->findChild<QAction*>(QString::fromLatin1(name)), nullptr) << name;
    const auto action = [this](const char* name) { return form->findChild<QAction*>(QString::fromLatin1(name)); };
    const std::vector<QWidget*> changingControls = {form->TestName,       form->ExaminerName, form->OptionTabs,
                                                    form->NewQuestionBtn, form->EditMI,       form->QuestionsMI};
    const std::vector<QWidget*> outputButtons = {form->ExportAppBtn, form->ExportBankBtn, form->ExportBrastelBtn,
                                                 form->ExportWebPagesBtn};
    openSetWith({"A"});
    for (const bool readOnly : {false, true}) {
        ::chmod(setPath.c_str(), readOnly ? 0444 : 0644);
        for (const bool page : {false, true}) {
            if (page)
                form->loadQuestion(0, true);
            else
                form->showListSettings();
            form->updateListControls();
            const std::string row = std::string(readOnly ? "read-only" : "writable") + (page ? ", page" : ", no page");
            for (QWidget* control : changingControls)
                EXPECT_EQ(control->isEnabled(), !readOnly) << row << " " << control->objectName().toStdString();
            for (const char* name : changingItems)
                EXPECT_EQ(action(name)->isEnabled(), !readOnly) << row << " " << name;
            for (QWidget* control : outputButtons)
                EXPECT_TRUE(control->isEnabled()) << row << " " << control->objectName().toStdString();
            for (const char* name : anySetItems)
                EXPECT_TRUE(action(name)->isEnabled()) << row << " " << name;
            EXPECT_EQ(form->EditMI->menuAction()->isEnabled(), !readOnly) << row;
            EXPECT_EQ(form->PreviewQuestionBtn->isEnabled(), page) << row;
            for (const char* name : pageItems)
                EXPECT_EQ(action(name)->isEnabled(), page) << row << " " << name;
            EXPECT_FALSE(form->model.updatingControls);
        }
    }
    ::chmod(setPath.c_str(), 0644);
    form->closeList();
    EXPECT_FALSE(form->NewQuestionBtn->isEnabled()) << "no set at all";
    EXPECT_FALSE(form->ExportBankBtn->isEnabled());
    EXPECT_FALSE(action("CloseMenu")->isEnabled());
    EXPECT_TRUE(form->TestName->text().isEmpty());
}

// Before, Ctrl+R first showed the window captioned "Find": the layout it opens in is already
// find and replace's, and the caption changed only with the layout.
TEST_F(QuestionCommands, TheFindCommandsSwitchTheLayoutOnlyWhenItChangesAndNameIt)
{
    form->model.messageText[questiontexts::findOnlyCaption] = "Find";
    form->model.messageText[questiontexts::findReplaceCaption] = "Find and replace";
    auto* find = qobject_cast<FindForm*>(form->forms.ovFind);
    ASSERT_NE(find, nullptr);
    const int fullHeight = find->height(), matchCaseTop = find->MatchCase->y();

    form->FindReplaceCall();
    EXPECT_EQ(find->windowTitle().toStdString(), "Find and replace") << "at the first Ctrl+R";
    EXPECT_EQ(find->height(), fullHeight);

    form->FindCall();
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(find->windowTitle().toStdString(), "Find");
    EXPECT_TRUE(find->ReplaceLabel->isHidden());
    EXPECT_EQ(find->height(), fullHeight - 20);
    EXPECT_EQ(find->MatchCase->y(), matchCaseTop - 20);
    form->FindCall();
    EXPECT_EQ(find->height(), fullHeight - 20) << "nothing moves a second time";
    EXPECT_EQ(find->MatchCase->y(), matchCaseTop - 20);
    EXPECT_EQ(find->windowTitle().toStdString(), "Find");

    form->FindReplaceCall();
    EXPECT_EQ(find->windowTitle().toStdString(), "Find and replace");
    EXPECT_FALSE(find->ReplaceLabel->isHidden());
    EXPECT_EQ(find->height(), fullHeight);
    EXPECT_EQ(find->MatchCase->y(), matchCaseTop);
}

} // namespace
