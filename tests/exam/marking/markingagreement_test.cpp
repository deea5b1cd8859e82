// The editor's preview and the exam program must never disagree on a mark: each row builds answer
// objects on the editor's test page, answers them in the preview as a candidate would and lets the
// page mark them, then marks the saved page text the exam program would hold for the same answers.
// Mark, highest and lowest mark must be equal in every row.
#include "buttontest.h"

#include "pagestate.h"
#include "questionmarking.h"
#include "tagescape.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace {

// A row's build step fills the object list through the helpers below, and expectAgreement then
// plays it through in order. The marks of both sides are compared with each other, so a row needs
// no expected mark of its own.
class MarkingAgreement : public ButtonTest {
protected:
    // An object on the page, how the candidate gives its answer in the preview, and the answer
    // the exam program stores for what the preview then shows.
    struct Answered {
        // The tag that encloses the object's properties in the page text handed to the exam
        // marking.
        std::string kind;
        // Belongs to the current host's page, so an entry must not be used once a new host has
        // been set up.
        ovObject* object = nullptr;
        // Runs only after the page has been switched to preview, not while the object is being
        // built.
        std::function<void()> give;
        // Runs after the answer was given and reads the object's state at that moment, so the exam
        // side marks what the preview really holds.
        std::function<std::string()> stored;
    };

    static std::string withTags(std::string text, const std::vector<std::pair<std::string, std::string>>& tags)
    {
        for (const auto& [tag, value] : tags)
            text = setTag(text, tag, value);
        return text;
    }

    void field(int editType, const std::string& answers, const std::string& typed, const std::string& incorrect = "0",
               const std::string& notAnswered = "0")
    {
        // The id uses the list's size before this object is added, which keeps ids distinct on a
        // page with several objects.
        ovField* made = host->CreateField(withTags(ovField::defaultProps(), {{"FieldEditType", std::to_string(editType)},
                                                                              {"fAnswers", answers},
                                                                              {"FieldMarkIfIncorrect", incorrect},
                                                                              {"FieldMarkIfNotSelected", notAnswered},
                                                                              {"FieldName", "F"},
                                                                              {"id", "F" + std::to_string(objects.size())}}));
        host->refreshPageView();
        objects.push_back({"ovField", made,
                           [made, typed] {
                               // A field shows its answer either in a one-line edit or in a memo.
                               // A null answerEdit() means that the memo is the one to fill.
                               if (made->answerEdit())
                                   made->answerEdit()->setText(QString::fromLatin1(typed.c_str()));
                               else
                                   made->answerMemo()->setPlainText(QString::fromLatin1(typed.c_str()));
                           },
                           [made] {
                               // Read back from the control instead of reusing the typed text, so
                               // that a change made by the control reaches both sides.
                               const QString shown = made->answerEdit() ? made->answerEdit()->text()
                                                                        : made->answerMemo()->toPlainText();
                               // The answer is placed inside a tag of the page text, so its own
                               // special characters have to be escaped first.
                               return escapeTagText(shown.toStdString());
                           }});
    }

    // position counts the entries the box shows, not the numbers in the item tags. -1 leaves the
    // menu without a choice.
    void menu(const std::string& items, int position, const std::string& notChosen = "0")
    {
        ovMenu* made = menuWith(items, notChosen);
        objects.push_back({"ovMenu", made, [made, position] { made->menuBox()->setCurrentIndex(position); },
                           [made] { return std::to_string(made->menuBox()->currentIndex()); }});
    }

    void select(const std::string& selected, const std::string& notSelected, bool chosen)
    {
        // Each object already in the list moves the button 100 to the right, so buttons on one
        // page get separate places; the true/false buttons stand in a row 60 lower.
        ovButton* made = selectButton(selected, notSelected, 20 + 100 * static_cast<int>(objects.size()), 20,
                                      "<id>S" + std::to_string(objects.size()) + "</id>");
        objects.push_back({"ovButton", made,
                           [made, chosen] {
                               // An unchosen button gets no click at all and keeps the state it
                               // had when preview began.
                               if (chosen)
                                   click(made);
                           },
                           [made] { return std::to_string(made->answerState); }});
    }

    // state: 0 no choice, 1 True, 2 False.
    void trueFalse(const std::string& t, const std::string& f, const std::string& none, int state)
    {
        ovButton* made = trueFalseButton(t, f, none, 20 + 100 * static_cast<int>(objects.size()), 80,
                                         "<id>T" + std::to_string(objects.size()) + "</id>");
        objects.push_back({"ovButton", made,
                           [made, state] {
                               // The answer depends on where the click lands: 3 from the left edge
                               // gives True, 3 from the right edge gives False. State 0 is reached
                               // by not clicking.
                               if (state != 0)
                                   click(made, state == 1 ? 3 : made->images[0]->width() - 3);
                           },
                           [made, state] {
                               // Without this check a click that missed would go unnoticed, since
                               // both sides would then mark the same unintended answer and agree.
                               EXPECT_EQ(made->answerState, state) << "the click gave the answer meant";
                               return std::to_string(made->answerState);
                           }});
    }

    // Targets at (200, 200) and (400, 200), 100 × 100; the item dropped on target slot, or beside
    // them for -1.
    void dragItem(const std::string& targets, int slot, const std::string& notPlaced = "0")
    {
        ovDrag* made = host->CreateDrag(withTags(ovDrag::defaultProps(), {{"DragName", "D"},
                                                                           {"id", "D" + std::to_string(objects.size())},
                                                                           {"DragLeft", "10"},
                                                                           {"DragTop", "450"},
                                                                           {"targets", targets},
                                                                           {"DragMarkIfNotSelected", notPlaced},
                                                                           {"DragStyle", "1"}}));
        host->refreshPageView();
        // (210, 230) lies inside the first target, which spans 200 to 300 both ways, and (410,
        // 230) inside the second. (20, 400) is outside both.
        const QPoint to = slot == 0 ? QPoint(210, 230) : slot == 1 ? QPoint(410, 230) : QPoint(20, 400);
        objects.push_back({"ovDrag", made,
                           [made, to] {
                               // The item is dragged by its image when it has one, otherwise by
                               // its button.
                               QWidget* control = made->itemImage() ? static_cast<QWidget*>(made->itemImage())
                                                                    : made->itemButton();
                               const QPoint grab(10, 10);
                               QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, grab);
                               // Mouse positions are relative to the control, so its own position
                               // is subtracted. For a control at (10, 450) and a drop at (410,
                               // 230), the pointer goes to (410, -210), which puts the grabbed
                               // point at (420, 240) on the page.
                               QTest::mouseMove(control, to + grab - control->pos());
                               // The position is read again because the control may have followed
                               // the move. If it now stands at the drop point, the release is
                               // simply at the grab point; reusing the earlier offset would
                               // release somewhere else.
                               QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, to + grab - control->pos());
                           },
                           [made, slot] {
                               EXPECT_EQ(made->placedTarget, slot) << "the drop placed the item as meant";
                               return std::to_string(made->placedTarget);
                           }});
    }

    // The page's marks in the preview and in the exam program.
    void expectAgreement(const char* name, int numSelections)
    {
        // The limit has to reach both sides: here as a setting of the preview's page, and further
        // down as a tag in the exam's page text.
        host->setPageSetting("numSelections", std::to_string(numSelections));
        // The order matters: preview first, then the answers, then the marking. The stored answers
        // are read last.
        host->setState(pagestate::preview);
        for (const Answered& answered : objects)
            answered.give();
        host->preview().MarkAnswer();

        std::string page = "<ovQuestion><numSelections>" + std::to_string(numSelections) + "</numSelections>";
        // The objects go into the page text in the order they were built, each with its answer set
        // as userAnswer in its properties.
        for (const Answered& answered : objects) {
            page += "<" + answered.kind + ">" + setTag(answered.object->props, "userAnswer", answered.stored()) + "</" +
                    answered.kind + ">";
        }
        page += "</ovQuestion>";
        const testmarking::QuestionMarks exam = testmarking::markQuestion(page, 0, "", {});
        // All three values are compared because equal totals can hide a different range, for
        // example when one side counts an object that the other leaves out.
        EXPECT_EQ(exam.total, host->preview().marks().score) << name;
        EXPECT_EQ(exam.maximum, host->preview().marks().maxScore) << name;
        EXPECT_EQ(exam.minimum, host->preview().marks().minScore) << name;
    }

    std::vector<Answered> objects;
};

// Number k is added to both tag names. With fa, ft, 0, Paris and 2 the result is an fa0 tag
// holding Paris followed by an ft0 tag holding 2.
std::string slot(const char* textTag, const char* markTag, int k, const std::string& text, const std::string& mark)
{
    const std::string n = std::to_string(k);
    // The brackets turn the tag name and number into a std::string first; without them the line
    // would try to add two character pointers and not compile.
    return "<" + (textTag + n) + ">" + text + "</" + textTag + n + "><" + markTag + n + ">" + mark + "</" + markTag + n + ">";
}

std::string accepted(int k, const std::string& text, const std::string& mark)
{
    return slot("fa", "ft", k, text, mark);
}

std::string menuItem(int k, const std::string& text, const std::string& mark)
{
    return slot("mi", "mt", k, text, mark);
}

// The last four numbers of each target are left, top, width and height. The drop points in
// dragItem are fixed to these places, so the two must be changed together.
const std::string twoTargets = " 0,Paris,1,200,200,100,100; 1,Rome,-1,400,200,100,100;";

TEST_F(MarkingAgreement, ThePreviewAndTheExamProgramGiveTheSameMarks)
{
    const std::string paris = accepted(0, "Paris", "2");
    const std::string keywords = accepted(0, "red", "1") + accepted(1, "blue", "2");
    // Number 1 is missing on purpose. The box shows blue at position 1 although its tags are
    // numbered 2, so both sides must turn a position into the same item.
    const std::string gappedItems = menuItem(0, "red", "1") + menuItem(2, "blue", "2");
    struct Row {
        const char* name;
        // Kept as a function because the helpers need the row's own host, which does not exist yet
        // when the table is set up.
        std::function<void()> build;
        int numSelections = 0;
    };
    const Row rows[] = {
        {"text field, blanks around the answer", [&] { field(0, paris, "  paris ", "-1"); }},
        {"[CS]Paris then london, London given", [&] { field(0, accepted(0, "[CS]Paris", "2") + accepted(1, "london", "1"), "London"); }},
        {"range 5-3, 4.5 given", [&] { field(2, accepted(0, "5-3", "1"), "4.5", "-1"); }},
        {"DP2 3.14, 3.140 given", [&] { field(2, accepted(0, "DP2 3.14", "1"), "3.140", "-1"); }},
        {"keywords, red and blue", [&] { field(4, keywords, "red and blue", "-1"); }},
        {"keywords under a negative maximum", [&] { field(4, accepted(0, "red", "1"), "red", "-2", "-2"); }},
        {"field left out by -9999", [&] { field(0, paris, "Paris", "0", "-9999"); }},
        {"field left empty", [&] { field(0, paris, "", "0", "0.5"); }},
        {"menu with a gap, second item shown", [&] { menu(gappedItems, 1); }},
        {"menu left alone", [&] { menu(gappedItems, -1, "0.5"); }},
        {"drag item on Rome", [&] { dragItem(twoTargets, 1); }},
        {"drag item dropped beside the targets", [&] { dragItem(twoTargets, -1, "0.25"); }},
        {"select button chosen", [&] { select("1.5", "-0.5", true); }},
        {"true/false buttons: true, false, none", [&] {
             trueFalse("1", "0", "-1", 1);
             trueFalse("1", "-0.5", "-1", 2);
             trueFalse("1", "0", "-1", 0);
         }},
        {"four select buttons under a limit of 2, and one left out", [&] {
             // Two buttons are chosen under a limit of 2, while one worth -1 and one worth 1 stay
             // unchosen. The fifth carries -9999 as its mark for not being chosen, so it should
             // count on neither side.
             select("1", "0", true);
             select("1", "0", true);
             select("-1", "0", false);
             select("1", "0", false);
             select("2", "-9999", false);
         },
         2},
        {"every kind on one page", [&] {
             // Pari is not the accepted Paris, so this field brings in the mark for an incorrect
             // answer, -0.5, beside the marks of the other kinds.
             field(0, paris, "Pari", "-0.5");
             menu(gappedItems, 0);
             dragItem(twoTargets, 0);
             select("1", "0", true);
             trueFalse("2", "-1", "0", 2);
         }},
    };
    for (const Row& row : rows) {
        newHost();
        // The entries of the row before hold pointers to objects of the previous host. Left in the
        // list, they would be answered and marked again with this row's.
        objects.clear();
        row.build();
        expectAgreement(row.name, row.numSelections);
    }
}

} // namespace
