// The exam program's answer field on real widgets: the shared marking cases, the key table the
// editor's preview passes too, the count-down display, reset and rebuilt pages, the locked field
// after the test, and a candidate's answer that looks like tags. A fault here gives a candidate a
// wrong mark or loses the answer typed. Set ORVANDEL_SCREENSHOTS to a folder to keep the marked
// page there as fieldpage.png.
#include "answercases.h"
#include "fieldkeytable.h"
#include "runtimetest.h"
#include "tagescape.h"
#include "tagtext.h"

#include <QDir>

#include <cstdlib>
#include <tuple>

namespace {

using fieldkeytable::boxText;

// Tests here turn tag text into a page with the host's buildPage, reach the field through
// host->fields, and then type keys into its box, mark the page or save it. What is checked comes
// back by three routes: the text in the box, the field's property tags, and the record and sums
// from markPage. The helpers supply one standard field and hide whether its box has one line or
// several. Building a page replaces the earlier fields, so a reference or box must be fetched
// again after another buildPage. The exam state has to be set before the field is built or its
// controls are created.
class RuntimeField : public RuntimeTest {
protected:
    // A page of one field: id F1 at (20, 40), 140 by 25, with the given tags.
    runtime::ovField& buildField(const std::string& tags)
    {
        // The page holds one block, so its field is at index 0; at() throws if the block gave no
        // field, where operator[] would be undefined.
        host->buildPage(fieldBlock(tags));
        return *host->fields.at(0);
    }

    static std::string fieldProps(const std::string& tags)
    {
        // The extra tags come last and nothing is put between them. The tag-lookalike test
        // compares a saved block with this exact string, so a change of order or spacing here must
        // match what a save writes.
        return "<id>F1</id><FieldLeft>20</FieldLeft><FieldTop>40</FieldTop><FieldWidth>140</FieldWidth>"
               "<FieldHeight>25</FieldHeight>" + tags;
    }

    static std::string fieldBlock(const std::string& tags) { return block("ovField", fieldProps(tags)); }

    static QWidget* boxOf(const runtime::ovField& field)
    {
        // memo() is set for the multi-line box, as with edit type 4, and null otherwise; edit()
        // serves the one-line types. Asking for the memo first lets the tests treat both alike.
        if (field.memo())
            return field.memo();
        return field.edit();
    }

    static std::string text(const runtime::ovField& field) { return boxText(boxOf(field)).toStdString(); }
};

TEST_F(RuntimeField, EveryFieldCaseOfTheSharedFixtureMarksAsWritten)
{
    const std::vector<answercases::PageCase> cases = answercases::fixtureCases({"field"});
    // Without this an empty fixture would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(cases.empty());
    for (const answercases::PageCase& page : cases) {
        const std::string what = answercases::describe(page);
        // The answers come back as a saved page brings them: escaped in userAnswer.
        std::string pageText;
        // Blocks are joined in the order of page.objects, so host->fields[k] below belongs to
        // page.objects[k].
        for (const answercases::ObjectCase& object : page.objects)
            pageText += block("ovField", object.tags + "<userAnswer>" + escapeTagText(object.answer) + "</userAnswer>");
        host->buildPage(pageText);
        const marking::PageMarks marks = host->markPage();
        for (std::size_t k = 0; k < page.objects.size(); ++k) {
            const answercases::ObjectCase& object = page.objects[k];
            const std::optional<marking::AnswerRecord> record = marking::readRecord(marks.results, getTag(object.tags, "id"));
            // This must stop the test on a mismatch: the lines below read object.record whenever
            // record is set, and a missing expected record would be dereferenced.
            ASSERT_EQ(record.has_value(), object.record.has_value()) << what;
            // Whether an answer counts as given is judged after normalising, so text that
            // normalises to nothing is unanswered. Such a field can still have a record, but it
            // gets neither tick nor cross.
            const bool answered = !marking::normalisedAnswer(object.answer).empty();
            EXPECT_EQ(host->fields[k]->tickImage() != nullptr, record && answered) << what << ": the tick or cross";
            if (!record)
                continue;
            EXPECT_EQ(record->total, object.record->total) << what;
            EXPECT_EQ(record->max, object.record->max) << what;
            EXPECT_EQ(record->min, object.record->min) << what;
            EXPECT_EQ(record->rowMatched, object.record->rowMatched) << what;
        }
        EXPECT_EQ(marks.score, page.sums->total) << what;
        EXPECT_EQ(marks.maxScore, page.sums->max) << what;
        EXPECT_EQ(marks.minScore, page.sums->min) << what;
    }
}

TEST_F(RuntimeField, TheKeyTablePasses)
{
    // The callback builds a new page for the edit type asked for and returns that page's box, so
    // text typed for one type can't carry over into the next.
    fieldkeytable::expectKeyTable([this](int editType) {
        return boxOf(buildField("<FieldEditType>" + std::to_string(editType) + "</FieldEditType>"));
    });
}

TEST_F(RuntimeField, TheTickStandsAtTheRightEdgeAndGoesWithTheNextKey)
{
    runtime::ovField& field = buildField("<FieldEditType>0</FieldEditType><fAnswers><ft0>1</ft0> <fa0>Oslo</fa0> </fAnswers>");
    fieldkeytable::play(field.edit(), "Oslo");
    host->markPage();
    ASSERT_TRUE(field.tickImage());
    // The picture's left is the box's right edge, 20 + 140 = 160, and its top is 12 pixels above
    // the box, 40 - 12 = 28.
    EXPECT_EQ(field.tickImage()->geometry(), QRect(160, 28, 16, 16));
    EXPECT_EQ(field.tickImage()->pixmap().toImage().pixelColor(0, 0), QColor(Qt::green));
    // Backspace turns Oslo into Osl, which the second marking below then finds wrong.
    fieldkeytable::play(field.edit(), std::string(1, fieldkeytable::backspace));
    EXPECT_FALSE(field.tickImage()) << "Backspace frees the tick";

    host->markPage();
    ASSERT_TRUE(field.tickImage());
    EXPECT_EQ(field.tickImage()->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red)) << "Osl earns a cross";
    // Edit type 0 refuses the double quote. The cross must survive a refused key, since the answer
    // it was given for is still in the box.
    fieldkeytable::play(field.edit(), "\"");
    EXPECT_TRUE(field.tickImage()) << "a refused key changes nothing";
    fieldkeytable::play(field.edit(), "o");
    EXPECT_FALSE(field.tickImage()) << "a character taken frees the cross";
}

TEST_F(RuntimeField, TheCountDownFieldIsNamedTakesNoKeysAndMakesNoRecord)
{
    // The stored answer and the answer key are there on purpose: an ordinary field with these tags
    // would show 12:00 and be marked, so the empty text and empty results prove the count-down
    // rule.
    const std::string countDown = "<FieldName>ovCountDown</FieldName><FieldEditType>0</FieldEditType>"
                                  "<userAnswer>12:00</userAnswer><fAnswers><ft0>1</ft0> <fa0>x</fa0> </fAnswers>";
    // Two identical blocks compete for the name; the first built takes it and the second must not.
    host->buildPage(fieldBlock(countDown) + fieldBlock(countDown));
    runtime::ovField& shown = *host->fields[0];
    ASSERT_TRUE(shown.isCountDown());
    EXPECT_EQ(shown.edit()->objectName(), "ovCountDown");
    EXPECT_NE(host->fields[1]->edit()->objectName(), "ovCountDown") << "the window has its display already";
    EXPECT_EQ(text(shown), "") << "no answer shown";
    fieldkeytable::play(shown.edit(), "x");
    EXPECT_EQ(text(shown), "");
    const marking::PageMarks marks = host->markPage();
    EXPECT_EQ(marks.results, "");
    EXPECT_EQ(marks.maxScore, 0);
    EXPECT_FALSE(shown.tickImage());

    // The flag says the window already has a display, so it must be set before the build; now even
    // the first count-down field goes without the name. The build also ends the use of shown.
    host->countDownShown = true;
    EXPECT_NE(buildField(countDown).edit()->objectName(), "ovCountDown") << "a display of the window's own";
}

TEST_F(RuntimeField, ResetPutsTheInitialValueBackAndRemovesTheAnswer)
{
    // The rows cover a one-line box with a plain initial value and a memo whose initial value
    // -empty45646- must show as an empty box.
    for (const auto& [editType, initial, shown] : {std::tuple{"0", "Start", "Start"}, std::tuple{"4", "-empty45646-", ""}}) {
        runtime::ovField& field = buildField(std::string("<FieldEditType>") + editType + "</FieldEditType><FieldInitialValue>" +
                                             initial + "</FieldInitialValue><userAnswer>typed</userAnswer>"
                                             "<fAnswers><ft0>1</ft0> <fa0>typed</fa0> </fAnswers>");
        // The stored answer takes precedence over the initial value when the field is built.
        EXPECT_EQ(text(field), "typed");
        host->markPage();
        // The tick must exist before the reset, or its absence afterwards would prove nothing.
        ASSERT_TRUE(field.tickImage());
        field.ResetAnswer();
        EXPECT_EQ(text(field), shown);
        EXPECT_FALSE(field.tickImage());
        // The tag itself has to go, not just its content.
        EXPECT_EQ(field.properties().find("<userAnswer>"), std::string::npos) << editType;
    }
}

TEST_F(RuntimeField, APageBuiltAgainShowsWhatWasTyped)
{
    host->buildPage(fieldBlock("<FieldEditType>3</FieldEditType>") +
                    block("ovField", "<id>F2</id><FieldTop>100</FieldTop><FieldWidth>200</FieldWidth>"
                                     "<FieldHeight>60</FieldHeight><FieldEditType>4</FieldEditType>"));
    fieldkeytable::play(boxOf(*host->fields[0]), "-42");
    // The carriage return plays the Return key in the memo; the text read back has a newline in
    // its place.
    fieldkeytable::play(boxOf(*host->fields[1]), "two\rlines");
    // savePage finishes before buildPage starts, so the typed text is already in the saved blocks
    // when the old fields are replaced.
    host->buildPage(host->savePage());
    ASSERT_EQ(host->fields.size(), 2u);
    EXPECT_EQ(text(*host->fields[0]), "-42");
    EXPECT_EQ(text(*host->fields[1]), "two\nlines");
    EXPECT_EQ(host->fields[1]->memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(RuntimeField, BestAnswerShownAndTheTypedOneRestored)
{
    // The answer worth 2 beats the one worth 1, so 3.14 is shown, without its DP2 prefix. The
    // typed 7 matches neither answer, so its return can't be mistaken for an answer from the key.
    runtime::ovField& field = buildField("<FieldEditType>2</FieldEditType><fAnswers><ft1>2</ft1> <fa1>DP2 3.14</fa1> "
                                         "<ft0>1</ft0> <fa0>3</fa0> </fAnswers>");
    fieldkeytable::play(field.edit(), "7");
    field.ShowBestAnswer();
    EXPECT_EQ(text(field), "3.14");
    field.RestoreAnswer();
    EXPECT_EQ(text(field), "7");
}

TEST_F(RuntimeField, AfterTheTestEveryKeyIsRefusedWithMessage83)
{
    host->state = RunPhase::finished;
    runtime::ovField& field = buildField("<FieldEditType>0</FieldEditType><userAnswer>kept</userAnswer>");
    fieldkeytable::play(field.edit(), "a");
    EXPECT_EQ(text(field), "kept");
    // One refused key gives exactly one spoken message, one language message and one dialog.
    EXPECT_EQ(host->spokenMessages, std::vector<std::string>{"x83"});
    EXPECT_EQ(host->languageMessages, std::vector<int>{83});
    EXPECT_EQ(host->dialogTexts.size(), 1u);

    // The window builds the page again for the exam state it is in.
    host->state = RunPhase::test;
    // Creating the controls again picks up the new state and keeps the stored answer. The edit box
    // is replaced, so field.edit() is called afresh on the next line.
    field.CreateControls();
    fieldkeytable::play(field.edit(), "!");
    EXPECT_EQ(text(field), "kept!");
}

TEST_F(RuntimeField, AnAnswerThatLooksLikeTagsStaysAnAnswer)
{
    // Stored unescaped, this text would close userAnswer early and leave a FieldMarkIfIncorrect
    // tag of its own in the block.
    const std::string typed = "</userAnswer><FieldMarkIfIncorrect>5";
    const std::string tags = "<FieldEditType>0</FieldEditType><FieldMarkIfIncorrect>-1</FieldMarkIfIncorrect>"
                             "<FieldMarkIfNotSelected>0</FieldMarkIfNotSelected>"
                             "<fAnswers><ft0>1</ft0> <fa0>Paris</fa0> </fAnswers>";
    fieldkeytable::play(boxOf(buildField(tags)), typed);
    const std::string saved = host->savePage();
    std::string stored = saved;
    std::string props;
    // cutNextTag removes the block from the string it is given, so it works on a copy; saved is
    // needed whole for the rebuild below.
    ASSERT_TRUE(cutNextTag(stored, "ovField", props));
    EXPECT_EQ(removeTag(props, "userAnswer"), fieldProps(tags)) << "the block's other tags are unchanged";
    EXPECT_EQ(unescapeTagText(getTag(props, "userAnswer")), typed);

    host->buildPage(saved);
    runtime::ovField& again = *host->fields.at(0);
    EXPECT_EQ(text(again), typed);
    const marking::PageMarks marks = host->markPage();
    // Scores are in hundredths of a mark, so the field's own -1 for a wrong answer gives -100.
    EXPECT_EQ(marks.score, -100) << "marked as that text: incorrect";
}

TEST_F(RuntimeField, AnOlderEditTypeIsWrittenBackAndUsed)
{
    runtime::ovField& field = buildField("<editRestriction>2</editRestriction><useRange>1</useRange>"
                                         "<FieldAnswer1>10</FieldAnswer1><FieldAnswer2>20</FieldAnswer2>"
                                         "<FieldMarkIfCorrect>1</FieldMarkIfCorrect>");
    // Building the field converts the older editRestriction 2 to FieldEditType 3 and stores it in
    // the properties.
    EXPECT_EQ(getTag(field.properties(), "FieldEditType"), "3");
    // Type 3 refuses the x and the full stop, leaving 15. That lies in the range 10 to 20, so the
    // mark of 1 scores 100.
    fieldkeytable::play(field.edit(), "1x5.");
    EXPECT_EQ(text(field), "15");
    EXPECT_EQ(host->markPage().score, 100);
}

// A field of each edit type with the look tags, marked: ticks and crosses at the boxes' right
// edges.
TEST_F(RuntimeField, APageOfMarkedFieldsLooksRight)
{
    const char* const fields[] = {
        "<id>F1</id><FieldLeft>40</FieldLeft><FieldTop>40</FieldTop><FieldWidth>200</FieldWidth><FieldHeight>25</FieldHeight>"
        "<FieldEditType>0</FieldEditType><FieldFontName>Verdana</FieldFontName><FieldFontStyle>1</FieldFontStyle>"
        "<fAnswers><ft0>1</ft0> <fa0>Paris</fa0> </fAnswers><userAnswer> paris </userAnswer>",
        "<id>F2</id><FieldLeft>40</FieldLeft><FieldTop>100</FieldTop><FieldWidth>200</FieldWidth><FieldHeight>25</FieldHeight>"
        "<FieldEditType>1</FieldEditType><FieldBackColour>clInfoBk</FieldBackColour><FieldFontColour>clNavy</FieldFontColour>"
        "<fAnswers><ft0>1</ft0> <fa0>New York</fa0> </fAnswers><userAnswer>NewYork</userAnswer>",
        "<id>F3</id><FieldLeft>40</FieldLeft><FieldTop>160</FieldTop><FieldWidth>120</FieldWidth><FieldHeight>25</FieldHeight>"
        "<FieldEditType>2</FieldEditType><FieldBorder>0</FieldBorder><FieldFontSize>14</FieldFontSize>"
        "<fAnswers><ft0>1</ft0> <fa0>DP2 3.14</fa0> </fAnswers><userAnswer>3.140</userAnswer>",
        "<id>F4</id><FieldLeft>40</FieldLeft><FieldTop>220</FieldTop><FieldWidth>120</FieldWidth><FieldHeight>25</FieldHeight>"
        "<FieldEditType>3</FieldEditType><FieldFontStyle>2</FieldFontStyle>"
        "<fAnswers><ft0>1</ft0> <fa0>5-1</fa0> </fAnswers><userAnswer>4</userAnswer>",
        "<id>F5</id><FieldLeft>40</FieldLeft><FieldTop>280</FieldTop><FieldWidth>300</FieldWidth><FieldHeight>90</FieldHeight>"
        "<FieldEditType>4</FieldEditType><FieldFontName>Arial</FieldFontName><FieldBackColour>clCream</FieldBackColour>"
        "<fAnswers><ft1>2</ft1> <fa1>blue</fa1> <ft0>1</ft0> <fa0>red</fa0> </fAnswers>"
        "<userAnswer>Red and blue, and more words than the box holds on one line</userAnswer>",
        "<id>F6</id><FieldLeft>400</FieldLeft><FieldTop>40</FieldTop><FieldWidth>120</FieldWidth><FieldHeight>25</FieldHeight>"
        "<FieldEditType>0</FieldEditType><FieldMarkIfNotSelected>-1</FieldMarkIfNotSelected>"
        "<fAnswers><ft0>1</ft0> <fa0>x</fa0> </fAnswers>",
        ("<id>F7</id><FieldName>ovCountDown</FieldName><FieldLeft>680</FieldLeft><FieldTop>10</FieldTop>"
         "<FieldWidth>100</FieldWidth><FieldHeight>22</FieldHeight><FieldBackColour>clSilver</FieldBackColour>"),
    };
    std::string page;
    for (const char* tags : fields)
        page += block("ovField", tags);
    host->buildPage(page);
    const marking::PageMarks marks = host->markPage();
    // In marks: F1 1, F2 1, F3 0, F4 1 since 4 lies in 5-1 though its bounds run downwards, F5 1 +
    // 2 for red and blue, F6 -1. That makes 5, or 500; the count-down field F7 adds nothing.
    EXPECT_EQ(marks.score, 500) << "text, one word, the range, keywords (3); the empty field -1";

    const QImage painted = host->paintedPage();
    const auto markColour = [&](int k) {
        const QWidget* box = boxOf(*host->fields[k]);
        // This samples the middle of the 16-pixel picture, which starts at the box's right edge
        // and 12 pixels above its top. For F1 that is x 40 + 200 + 8 = 248 and y 40 - 12 + 8 = 36.
        return painted.pixelColor(box->x() + box->width() + 8, box->y() - 12 + 8);
    };
    EXPECT_EQ(markColour(0), QColor(Qt::green));
    EXPECT_EQ(markColour(1), QColor(Qt::green));
    EXPECT_EQ(markColour(2), QColor(Qt::red)) << "3.140 has three decimals";
    EXPECT_EQ(markColour(3), QColor(Qt::green));
    EXPECT_EQ(markColour(4), QColor(Qt::green));
    EXPECT_EQ(markColour(5), QColor(Qt::white)) << "no answer, no mark";
    // With the variable unset getenv returns null and no file is written. The colour checks above
    // don't stop the test when they fail, so the picture is still saved for a look at what went
    // wrong.
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        QDir().mkpath(folder);
        painted.save(QString::fromLocal8Bit(folder) + "/fieldpage.png");
    }
}

} // namespace
