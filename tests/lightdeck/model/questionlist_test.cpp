// The page references the question commands write: names of new pages taken from their template,
// the first free numbered name, a set closed up when a page leaves it, and pages moving places.
#include "lightdeckfolders.h"
#include "setfiles.h"

#include "mainformmodel.h"
#include "questionlist.h"

namespace {

using namespace setfiles;

TEST(QuestionList, ANewPagesNameLeavesOutTheTemplatesFirstWord)
{
    struct Row {
        const char* templatePath;
        const char* base;
    };
    for (const Row& row : {Row{"/t/01 Multiple choice.ovq", "Multiple choice"}, Row{"/t/Quiz.ovq", "Quiz"},
                           Row{"/t/More/01 Two choices.ovq", "Two choices"}, Row{"/t/a b c.ovq", "b c"},
                           Row{"/t/x.y.ovq", "x.y"}})
        EXPECT_EQ(questionlist::nameBase(row.templatePath), row.base) << row.templatePath;
}

class QuestionNames : public LightdeckFolders {};

TEST_F(QuestionNames, TheFirstNumberWithoutAPageIsTaken)
{
    const std::string folder = documents.path().toStdString();
    EXPECT_EQ(questionlist::freeQuestionName(folder, "Essay", 1), folder + "/Essay 1");
    writePage(folder + "/Essay 1.ovq");
    writePage(folder + "/Essay 2.ovq");
    writePage(folder + "/Essay 4.ovq");
    EXPECT_EQ(questionlist::freeQuestionName(folder, "Essay", 1), folder + "/Essay 3");
}

TEST_F(QuestionNames, ThePagesReferencesNameItAbsoluteAndFromTheSetsFolder)
{
    const std::string folder = documents.path().toStdString();
    writePage(folder + "/Essay 1.ovq");
    EXPECT_EQ(questionlist::newPageReference(folder + "/Essay 1.ovq", folder + "/Set.ovl"),
              "<ovFileRel>Essay 1.ovq</ovFileRel> <ovFileAbs>" + folder + "/Essay 1.ovq</ovFileAbs> ");
    EXPECT_EQ(questionlist::addedPageReference(folder + "/Essay 1.ovq", folder + "/Set.ovl"),
              "<ovFileAbs>" + folder + "/Essay 1.ovq</ovFileAbs><ovFileRel>Essay 1.ovq</ovFileRel>");
}

TEST(QuestionList, TheFirstEmptyEntryEndsTheSetAndTakesTheNextPage)
{
    const std::vector<std::string> list = {"<ovFileAbs>/a.ovq</ovFileAbs>", "", "<ovFileAbs>/b.ovq</ovFileAbs>"};
    EXPECT_EQ(questionlist::firstEmpty(list), 1);
    EXPECT_EQ(questionlist::entryOf(list, "/a.ovq"), 0);
    EXPECT_EQ(questionlist::entryOf(list, "/b.ovq"), -1) << "behind the end of the set";
    EXPECT_EQ(questionlist::entryOf(list, "/A.ovq"), -1) << "paths compare exactly";
    EXPECT_EQ(questionlist::firstEmpty({"x", "y"}), -1);
}

TEST(QuestionList, ARemovedPageTakesItsChangeCounterWithIt)
{
    MainFormModel model;
    model.setSettings[0] = "<version>2</version>";
    model.pageRefs[0][0] = "A";
    model.pageRefs[0][1] = "B";
    model.pageRefs[0][2] = "C";
    model.pageModified[0][2] = 3;
    model.pageRefs[0][999] = "Z";
    model.pageModified[0][999] = 1;
    model.removePage(0, 1);
    EXPECT_EQ(model.pageRefs[0][0], "A");
    EXPECT_EQ(model.pageRefs[0][1], "C");
    EXPECT_EQ(model.pageModified[0][1], 3);
    EXPECT_EQ(model.pageRefs[0][998], "Z");
    EXPECT_EQ(model.pageRefs[0][999], "");
    EXPECT_EQ(model.pageModified[0][999], 0);
}

// A move names two places of the list; one outside it (an empty entry, or beyond) would drop the
// moved reference out of the set, so nothing moves and nothing is counted.
TEST(QuestionList, AMoveOutsideTheListChangesNothing)
{
    MainFormModel model;
    model.setSettings[0] = "<version>2</version>";
    model.currentSet = 0;
    for (const char* reference : {"A", "B", "C"})
        model.addPageRef(0, reference);
    for (const auto& [from, to] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{1, 1}, std::pair{0, -2}, std::pair{-1, 1}})
        EXPECT_EQ(model.movePageRef(from, to), -1) << from << " onto " << to;
    EXPECT_EQ((std::vector<std::string>(model.pageRefs[0].begin(), model.pageRefs[0].begin() + 4)),
              (std::vector<std::string>{"A", "B", "C", ""}));
    EXPECT_EQ(model.setModified[0], 0);

    // A page's change counter moves with its reference.
    model.pageModified[0][0] = 2;
    EXPECT_EQ(model.movePageRef(0, 2), 2);
    EXPECT_EQ(model.pageRefs[0][2], "A");
    EXPECT_EQ(model.pageModified[0][2], 2);
    EXPECT_EQ(model.pageModified[0][0], 0);
    EXPECT_EQ(model.setModified[0], 1);

    model.currentSet = -1;
    EXPECT_EQ(model.movePageRef(0, 1), -1);
}

} // namespace
