// The simple set editor's template chooser on a fixture folder: what the tree lists (and leaves
// out), the path a choice yields, OK and a quick second press on templates and folders, and a
// cancel that keeps the earlier choice.
#include "lightdeckfolders.h"

#include "keptpictures.h"
#include "ovfile.h"
#include "paths.h"
#include "steppedclock.h"
#include "testenvironment.h"
#include "ttemplatedialog.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// Builds a small template folder for each test and opens a chooser on it. Templates and folders
// have to be added before open(), because the tree is read once, when it is filled.
class TemplateChooser : public LightdeckFolders {
protected:
    void SetUp() override
    {
        LightdeckFolders::SetUp();
        // A fixture folder in place of the shipped templates.
        folder = programPath("TemplatesSimple") + "/";
        QDir(QString::fromStdString(folder)).removeRecursively();
        QDir().mkpath(QString::fromStdString(folder));
    }

    void TearDown() override
    {
        // The chooser goes first, while everything the base class has set up for it still exists.
        chooser.reset();
        LightdeckFolders::TearDown();
    }

    void addTemplate(const std::string& name) { ASSERT_TRUE(saveOvFile("<ovQuestion></ovQuestion>", folder + name)); }
    void addFolder(const std::string& name) { QDir().mkpath(QString::fromStdString(folder + name)); }

    // The chooser made and filled, shown as the program shows it (without waiting).
    TTemplateDialog& open(const std::string& expanded = {})
    {
        // Replaces the chooser of an earlier call, so a reference or node kept from that one is no
        // longer valid. The tests that loop fetch both anew in each pass.
        chooser = std::make_unique<TTemplateDialog>(nullptr, TTemplateDialog::Variant::Lightdeck);
        // Set before the filling, which is where the text is turned into expanded nodes.
        chooser->expandedFolders = expanded;
        chooser->fillTemplateTree();
        chooser->show();
        return *chooser;
    }

    std::vector<std::string> topLevel() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < chooser->FileTree->topLevelItemCount(); ++i)
            texts.push_back(chooser->FileTree->topLevelItem(i)->text(0).toStdString());
        return texts;
    }

    // Searches every level and takes the first match, so a text used in several folders does not
    // tell which one is returned. Null when there is none.
    QTreeWidgetItem* node(const std::string& text) const
    {
        const QList<QTreeWidgetItem*> found =
            chooser->FileTree->findItems(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    // A mouse press on the node, where the user would press.
    void press(QTreeWidgetItem* item)
    {
        // The rectangle is in the viewport's coordinates, so the press has to be sent to the
        // viewport and not to the tree itself.
        const QRect place = chooser->FileTree->visualItemRect(item);
        QTest::mousePress(chooser->FileTree->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseRelease(chooser->FileTree->viewport(), Qt::LeftButton, {}, place.center());
    }

    std::string folder;
    std::unique_ptr<TTemplateDialog> chooser;
};

// One entry for each rule: "a.b.ovq" shows as "a", cut at its first dot; "notes.txt" has the wrong
// ending; "ab" is too short for a folder and "abc" just long enough.
TEST_F(TemplateChooser, TheTreeListsTemplatesByTheirFirstNameAndFoldersOfThreeCharactersOrMore)
{
    addTemplate("Multiple choice.ovq");
    addTemplate("Blank Question.ovq");
    addTemplate("a.b.ovq");
    addTemplate("notes.txt");
    addFolder("ab");
    addFolder("abc");
    addFolder("Empty");
    ASSERT_TRUE(saveOvFile("<ovQuestion></ovQuestion>", folder + "abc/Blank Question.ovq"));
    TTemplateDialog& dialog = open();

    // "Empty" stands before "abc" because capitals sort before small letters here.
    EXPECT_EQ(topLevel(), (std::vector<std::string>{"Multiple choice", "a", "Empty", "abc"}))
        << "templates first (Blank Question left out), then the folders, each by name";
    ASSERT_NE(node("abc"), nullptr);
    EXPECT_EQ(node("abc")->childCount(), 1) << "templates in a folder are not filtered";
    EXPECT_EQ(dialog.templatesFolder, folder);
    EXPECT_EQ(dialog.FileTree->editTriggers(), QAbstractItemView::NoEditTriggers) << "labels cannot be edited";

    // The tree is filled once per run: a template added later shows after a restart only.
    addTemplate("Later.ovq");
    dialog.fillTemplateTree();
    EXPECT_EQ(node("Later"), nullptr);
}

// The path is put together from the texts of the nodes and ".ovq", not from the file's name. So
// "a" gives a.ovq though the file is a.b.ovq, and a folder without templates is taken like a
// template.
TEST_F(TemplateChooser, AChoiceYieldsTheTemplatesPathMadeOfItsNodes)
{
    addTemplate("a.b.ovq");
    addFolder("Empty");
    addFolder("Maths");
    ASSERT_TRUE(saveOvFile("<ovQuestion></ovQuestion>", folder + "Maths/Sums.ovq"));
    struct Row {
        const char* node;
        std::string path;
    };
    for (const Row& row : {Row{"a", folder + "a.ovq"}, Row{"Empty", folder + "Empty.ovq"},
                           Row{"Sums", folder + "Maths/Sums.ovq"}}) {
        TTemplateDialog& dialog = open("<e>Maths</e>");
        dialog.FileTree->setCurrentItem(node(row.node));
        dialog.TemplateOK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << row.node;
        EXPECT_FALSE(dialog.isVisible()) << row.node;
        EXPECT_EQ(dialog.chosenTemplate, row.path) << "the stated result, though a.ovq does not exist";
    }
}

// The three names differ in case alone or by an addition, so a comparison that ignores case or
// looks for a part of the name would expand too many. This needs a file system that keeps "Maths"
// and "maths" apart.
TEST_F(TemplateChooser, OnlyFoldersNamedExactlyAreShownExpanded)
{
    for (const char* name : {"Maths", "maths", "Maths 2"}) {
        addFolder(name);
        ASSERT_TRUE(saveOvFile("<ovQuestion></ovQuestion>", folder + name + "/Sums.ovq"));
    }
    TTemplateDialog& dialog = open("<e>Maths</e>");
    EXPECT_TRUE(node("Maths")->isExpanded());
    EXPECT_FALSE(node("maths")->isExpanded());
    EXPECT_FALSE(node("Maths 2")->isExpanded());
    EXPECT_EQ(dialog.expandedFolderList(), "<e>Maths</e>");
}

TEST_F(TemplateChooser, ALevelShowsAtMost51Templates)
{
    // The names run from T100 to T159, all with three digits, so that order by name is order by
    // number. The 51st is then T150.
    for (int i = 0; i < 60; ++i)
        addTemplate("T" + std::to_string(100 + i) + ".ovq");
    open();
    ASSERT_EQ(topLevel().size(), 51u);
    EXPECT_EQ(topLevel().back(), "T150") << "the first 51 by name";
}

// The folder holds a template, which makes the difference to the empty folder above: OK opens it
// in the tree and chooses nothing.
TEST_F(TemplateChooser, OkOnAFolderExpandsItAndKeepsTheChooserOpen)
{
    addFolder("Maths");
    ASSERT_TRUE(saveOvFile("<ovQuestion></ovQuestion>", folder + "Maths/Sums.ovq"));
    TTemplateDialog& dialog = open();
    dialog.FileTree->setCurrentItem(node("Maths"));
    dialog.TemplateOK->click();
    EXPECT_TRUE(node("Maths")->isExpanded());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.chosenTemplate.empty());
}

// Two presses on the tree 200 ms apart: the second is a double press, which takes a template but
// never a folder; presses further apart only select.
TEST_F(TemplateChooser, AQuickSecondPressTakesATemplateButNotAFolder)
{
    addTemplate("Quiz.ovq");
    addFolder("Maths");
    ASSERT_TRUE(saveOvFile("<ovQuestion></ovQuestion>", folder + "Maths/Sums.ovq"));
    // Time moves only when the test sets it, so the gap between two presses is exact however slow
    // the machine is.
    SteppedClock clock;
    struct Row {
        const char* node;
        std::int64_t gap;
        bool chosen;
    };
    // 200 ms counts as a double press and 300 ms no longer does; the limit lies between them. The
    // last row has the quick gap on a folder, which must not be taken.
    for (const Row& row : {Row{"Quiz", 200, true}, Row{"Quiz", 300, false}, Row{"Maths", 200, false}}) {
        // A new chooser for each row, so that neither a choice nor an earlier press is carried
        // over.
        TTemplateDialog& dialog = open();
        QTreeWidgetItem* item = node(row.node);
        clock.elapsed = 10000;
        press(item);
        EXPECT_TRUE(dialog.isVisible()) << row.node << ": a single press only selects";
        clock.elapsed += row.gap;
        press(item);
        EXPECT_EQ(!dialog.isVisible(), row.chosen) << row.node << " " << row.gap;
        EXPECT_EQ(dialog.chosenTemplate, row.chosen ? folder + "Quiz.ovq" : "") << row.node << " " << row.gap;
        EXPECT_FALSE(node("Maths")->isExpanded()) << "a press does not expand";
    }
}

TEST_F(TemplateChooser, CancelClosesWithTheCancelResultAndKeepsTheEarlierChoice)
{
    addTemplate("Quiz.ovq");
    TTemplateDialog& dialog = open();
    // Set by hand in place of an earlier OK. The current node is another template, so the check
    // would notice a cancel that took over the selection.
    dialog.chosenTemplate = "earlier.ovq";
    dialog.FileTree->setCurrentItem(node("Quiz"));
    dialog.TemplateCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.chosenTemplate, "earlier.ovq");
}

TEST_F(TemplateChooser, AMissingFolderGivesAnEmptyTreeOnWhichOkDoesNothing)
{
    // Takes away the folder SetUp has made, before the chooser looks for it.
    QDir(QString::fromStdString(folder)).removeRecursively();
    TTemplateDialog& dialog = open();
    EXPECT_EQ(dialog.FileTree->topLevelItemCount(), 0);
    // There is no current node to take, and the chooser stays open.
    dialog.TemplateOK->click();
    EXPECT_TRUE(dialog.isVisible());
}

// The shipped templates with a folder expanded, saved to lightdeck-template-chooser.png to
// be looked at.
TEST_F(TemplateChooser, TheShippedTemplatesLookRight)
{
    copyFolder(QString::fromStdString(testenv::programFolder()) + "TemplatesSimple", QString::fromStdString(folder));
    TTemplateDialog& dialog = open("<e>More</e>");
    // The full list in its order, so adding or renaming a shipped template needs a change here as
    // well.
    EXPECT_EQ(topLevel(), (std::vector<std::string>{"01 Multiple choice", "02 True or false", "03 Text answer",
                                                    "04 Drop-down", "05 Essay", "More", "Pictures"}));
    EXPECT_TRUE(node("More")->isExpanded());
    keepPicture(dialog.grab(), QStringLiteral("lightdeck-template-chooser.png"));
}

} // namespace
