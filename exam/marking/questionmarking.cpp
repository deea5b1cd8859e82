/*
 * Marks the answer objects of one saved page text and turns the outcome into report lines, sums
 * and counts. markQuestion runs one pass per kind of object; a pass walks its blocks, marks each
 * stored answer, adds marked objects to the shared QuestionSums and hands their texts to the
 * shared QuestionReport. Lines are written only after the last pass, because the room for them
 * depends on whether the total equals the maximum. The kept reports hold views into the page text,
 * so that text must stay alive and unchanged until the lines are written.
 */
#include "questionmarking.h"

#include "answerblocks.h"
#include "buttonmarking.h"
#include "dragmarking.h"
#include "emptyvalue.h"
#include "fieldentry.h"
#include "fieldmarking.h"
#include "hundredths.h"
#include "marksum.h"
#include "menumarking.h"
#include "resultslines.h"
#include "tagescape.h"
#include "tagreader.h"
#include "tagtext.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <memory>

namespace testmarking {
namespace {

// Language texts of the report.
constexpr int chosenLine = 24;
constexpr int notChosenLine = 25;
constexpr int noAnswerLine = 26; // also a drag item left off the targets
constexpr int answeredTrueLine = 27;
constexpr int answeredFalseLine = 28;
constexpr int highestMarkLine = 29;
constexpr int lowestMarkLine = 30;
constexpr int markLine = 31;
constexpr int wholeNumberField = 32;
constexpr int numberField = 33;
constexpr int textField = 34;
constexpr int noAnswerGivenLine = 35;
constexpr int answerGivenLine = 36;
constexpr int dragItemName = 37;
constexpr int placedOnLine = 38;
constexpr int questionMarkLine = 39;
constexpr int outOfText = 40;
constexpr int trueFalseButtonName = 95;
constexpr int selectButtonName = 96;
constexpr int questionHeading = 97;
constexpr int menuName = 127;
constexpr int textNoBlanksField = 128;
// The highest number of these texts: it sizes the arrays of QuestionReport, and text() answers a
// larger number with an empty string. A new text above 129 has to take over that role.
constexpr int keywordField = 129;

constexpr std::size_t shortestPage = 11;
// A button block shorter than this is passed over and the search goes on, whereas a block below
// shortestBlock ends the loop of its kind.
constexpr std::size_t shortestButton = 30;
constexpr std::size_t shortestBlock = 5;
// These limit the blocks looked at, not the objects marked: a button passed over as too short, or
// the countdown field, uses up a search as well.
constexpr int buttonSearches = 200;
constexpr int blockSearches = 100;

// The stored value of an empty name or results text.
constexpr std::string_view countDownName = "ovCountDown";

constexpr std::string_view indent = "<ovIndent>";
constexpr std::string_view deepIndent = "<ovIndent2>";

// An empty value is stored either as no characters or as the emptyValue marker. Both must be
// recognised, or the marker itself would be printed in the report.
bool isEmptyValue(std::string_view value)
{
    return value.empty() || value == emptyValue;
}

int fieldNameText(int editType)
{
    switch (editType) {
    case marking::fieldText: return textField;
    case marking::fieldTextNoBlanks: return textNoBlanksField;
    case marking::fieldDecimal: return numberField;
    case marking::fieldWholeNumber: return wholeNumberField;
    case marking::fieldKeywords: return keywordField;
    // An unknown edit type gives a field without a name line; its results text, answer and marks
    // are still written.
    default: return -1;
    }
}

// What one answer object writes into the report, kept until the question's mark says how many of
// its lines are wanted. name and resultsText are views into the page text.
struct ObjectReport {
    int nameText = -1; // -1: no name line
    std::string_view name;
    std::string_view resultsText;
    std::string answerLine;
    bool marked = false; // with the marks below
    std::int32_t max = 0;
    std::int32_t min = 0;
    std::int32_t total = 0;
};

// An excluded record leaves marked false, and writeObject then stops after the answer line, so the
// three marks copied here are not shown.
ObjectReport objectReport(int nameText, std::string_view name, std::string_view resultsText, std::string answerLine,
                          const marking::AnswerRecord& record)
{
    const bool marked = !marking::isExcluded(record);
    return {nameText, name, resultsText, std::move(answerLine), marked, record.max, record.min, record.total};
}

// The lines of one question, as many as its list of the test still takes: lines beyond those are
// not built.
class QuestionLines {
public:
    // room limits the whole size of lines, not just what is added through this object. The two
    // agree because markQuestion passes a vector that is still empty.
    QuestionLines(std::vector<std::string>& lines, std::size_t room)
        : lines(lines)
        , room(std::min(room, resultslines::capacity))
    {
    }

    // A line whose visible text is made of parts, built in one string.
    void add(std::initializer_list<std::string_view> shown, std::string_view marks = {})
    {
        // The parts may be views of temporaries that live only until the call ends, so the line is
        // built here and the views are not kept.
        if (lines.size() < room)
            lines.push_back(resultslines::line(shown, marks));
    }
    void blank()
    {
        // A single space rather than an empty string, because resultsDocument takes the first
        // empty line as the end of the report.
        if (lines.size() < room)
            lines.emplace_back(" ");
    }
    bool full() const { return lines.size() >= room; }

private:
    std::vector<std::string>& lines;
    std::size_t room;
};

// Keeps the object reports while the page is being marked and writes them once the question's list
// is known. It refers to the caller's settings, which must outlive it.
class QuestionReport {
public:
    // Which list the question joins is not known yet, so the larger room counts: with 3 lines left
    // if correct and 50 if incorrect, up to 50 objects are kept, and QuestionLines makes the final
    // cut.
    QuestionReport(const ReportSettings& settings, LineRoom room)
        : settings(settings)
        , objectRoom(std::max(room.ifCorrect, room.ifIncorrect))
    {
    }

    // Language text n, asked for once a question: a page of 200 buttons shows the same few.
    const std::string& text(int n)
    {
        // The cast turns a negative number into a huge index, so the one check below catches -1 as
        // well as numbers above 129.
        const auto at = static_cast<std::size_t>(n);
        if (at >= texts.size())
            return noText;
        // Calling an empty std::function throws, so settings without texts leave the string empty.
        // The returned reference stays valid while other texts are fetched, as the array never
        // moves its elements.
        if (!fetched[at] && settings.texts)
            texts[at] = settings.texts(n);
        fetched[at] = true;
        return texts[at];
    }

    bool showsObjects() const { return settings.verboseResults >= objectLines; }

    // An object's lines when the report shows objects, then a blank line when blankAfter. Each
    // kept object writes a line at least, so no more are kept than the test's lists still take.
    void object(ObjectReport report, bool blankAfter)
    {
        // An object beyond the room loses only its lines; its marks still reach the sums, which
        // the passes keep separately.
        if (objects.size() < objectRoom && (showsObjects() || blankAfter))
            objects.push_back({std::move(report), blankAfter});
    }

    void writeObjects(QuestionLines& out)
    {
        for (const KeptObject& kept : objects) {
            // A page of many objects soon fills the lists; the rest would be formatted for nothing.
            if (out.full())
                return;
            // With objects hidden, only drag items have been kept, and each then writes nothing
            // but its blank line.
            if (showsObjects())
                writeObject(kept.report, out);
            if (kept.blankAfter)
                out.blank();
        }
    }

private:
    struct KeptObject {
        ObjectReport report;
        bool blankAfter;
    };

    // Writes at least the answer line and at most six lines: name, results text, answer, highest,
    // lowest and the mark reached.
    void writeObject(const ObjectReport& report, QuestionLines& out)
    {
        if (report.nameText >= 0) {
            if (isEmptyValue(report.name))
                out.add({text(report.nameText)}, indent);
            else
                out.add({text(report.nameText), ": ", report.name}, indent);
        }
        if (!isEmptyValue(report.resultsText))
            out.add({report.resultsText}, "<ovIndent2><ovItalic>");
        out.add({report.answerLine}, deepIndent);
        if (!report.marked)
            return;
        if (settings.verboseResults >= objectLinesWithBounds) {
            out.add({text(highestMarkLine), "\t", hundredthsText(report.max)}, deepIndent);
            out.add({text(lowestMarkLine), "\t", hundredthsText(report.min)}, deepIndent);
        }
        out.add({text(markLine), "\t\t", hundredthsText(report.total)}, deepIndent);
    }

    const ReportSettings& settings;
    const std::size_t objectRoom;
    std::vector<KeptObject> objects;
    std::array<std::string, keywordField + 1> texts;
    std::bitset<keywordField + 1> fetched;
    const std::string noText;
};

struct QuestionSums {
    MarkSum total, maximum, minimum;
    ObjectCounts counts;
    // Set for excluded objects too, so a page whose objects are all excluded still counts as a
    // question, with nothing added to its sums.
    bool hasAnswerObject = false;

    // A marked object's total, highest and lowest mark.
    void add(const marking::AnswerRecord& record)
    {
        total.add(record.total);
        maximum.add(record.max);
        minimum.add(record.min);
    }
};

// The pointer refers to the argument itself, so pass a record that outlives its use, not a
// temporary.
const marking::AnswerRecord* markedRecord(const marking::AnswerRecord& record)
{
    return marking::isExcluded(record) ? nullptr : &record;
}

// True/false buttons add to all three sums on their own. Select buttons add only their total, and
// their pairs are collected for one common calculation at the end.
void markButtons(const TagReader& page, int numSelections, QuestionReport& report, QuestionSums& sums)
{
    std::vector<marking::SelectionPair> kept;
    AnswerBlocks blocks(page, "ovButton");
    std::string_view props;
    for (int search = 0; search < buttonSearches && blocks.next(props); ++search) {
        if (props.size() < shortestButton)
            continue;
        // Set only after the length check, so a block too short to be a button does not make the
        // page a question.
        sums.hasAnswerObject = true;
        const TagReader tags = blocks.block();
        const int state = tags.getInt("userAnswer", marking::noChoice);
        const marking::ButtonMarks marks = marking::buttonMarksOf(tags);
        const marking::AnswerRecord record = marking::markButton(marks, state);
        const marking::AnswerRecord* marked = markedRecord(record);
        int answer = 0;
        if (marks.trueFalse) {
            // Any state other than noChoice and trueChosen is reported as answered false.
            answer = state == marking::noChoice ? noAnswerLine : state == marking::trueChosen ? answeredTrueLine : answeredFalseLine;
            if (marked) {
                sums.add(record);
                ++sums.counts.trueFalseButtons;
            }
        } else {
            // A select button has no separate text for an unanswered state: noChoice is reported
            // as not chosen.
            answer = state == marking::trueChosen ? chosenLine : notChosenLine;
            const marking::SelectionPair pair{marks.selected, marks.notSelected};
            if (marking::countsForSelection(pair))
                kept.push_back(pair);
            // The highest and lowest marks come from the page's limit on selections below.
            if (marked) {
                sums.total.add(record.total);
                ++sums.counts.selectButtons;
            }
        }
        report.object(objectReport(marks.trueFalse ? trueFalseButtonName : selectButtonName, tags.value("ButtonName"),
                                   tags.value("buttonResultsText"), report.text(answer), record),
                      report.showsObjects());
    }
    if (!kept.empty()) {
        // Worked out after the loop because the limit applies to all pairs together, not to one
        // button at a time.
        const marking::SelectionBounds bounds = marking::selectionBounds(kept, numSelections);
        sums.maximum.add(bounds.max);
        sums.minimum.add(bounds.min);
    }
    // With 5 marked select buttons and a limit of 2 the count becomes 2; a limit of 0 leaves it at
    // 5. True/false buttons are not limited.
    if (numSelections > 0 && numSelections < sums.counts.selectButtons)
        sums.counts.selectButtons = numSelections;
}

void markFields(const TagReader& page, QuestionReport& report, QuestionSums& sums)
{
    AnswerBlocks blocks(page, "ovField");
    std::string_view props;
    for (int search = 0; search < blockSearches && blocks.next(props) && props.size() >= shortestBlock; ++search) {
        const TagReader tags = blocks.block();
        // The countdown is stored as a field but is no answer: it is skipped before
        // hasAnswerObject is set, so a page holding nothing else is not a question.
        if (tags.value("FieldName") == countDownName)
            continue;
        sums.hasAnswerObject = true;
        const marking::FieldAnswers field = marking::storedFieldAnswers(tags);
        // Candidates' answers are stored escaped, so that they cannot hold tags of the page.
        const marking::FieldMark mark = marking::markField(field, unescapeTagText(tags.value("userAnswer")));
        const marking::AnswerRecord* marked = markedRecord(mark.record);
        if (marked) {
            sums.add(mark.record);
            ++sums.counts.fields;
        }
        // The report prints the answer as markField hands it back, not the stored text.
        std::string answer = isEmptyValue(mark.answer) ? report.text(noAnswerGivenLine)
                                                       : report.text(answerGivenLine) + " " + mark.answer;
        report.object(objectReport(fieldNameText(field.editType), tags.value("FieldName"), tags.value("FieldResultsText"),
                                   std::move(answer), mark.record),
                      report.showsObjects());
    }
}

void markMenus(const TagReader& page, QuestionReport& report, QuestionSums& sums)
{
    AnswerBlocks blocks(page, "ovMenu");
    std::string_view props;
    for (int search = 0; search < blockSearches && blocks.next(props) && props.size() >= shortestBlock; ++search) {
        sums.hasAnswerObject = true;
        const TagReader tags = blocks.block();
        const marking::AnswerSlots items = marking::readAnswerList(tags.value("mItems"), marking::menuListTags);
        // The stored answer is the list position the candidate chose; one outside the list (from
        // a damaged file) is no answer.
        const int slot = marking::slotAt(marking::menuEntries(items), tags.getInt("userAnswer", -1));
        // Called without a choice as well: slot is then negative, and the mark for an unselected
        // menu is passed along.
        const marking::AnswerRecord record = marking::markMenu(items, tags.value("MenuMarkIfNotSelected"), slot);
        const marking::AnswerRecord* marked = markedRecord(record);
        if (marked) {
            sums.add(record);
            ++sums.counts.menus;
        }
        // The sign is tested first because a negative slot cast to size_t would index far outside
        // the texts.
        std::string answer = slot < 0 ? report.text(noAnswerGivenLine)
                                      : report.text(answerGivenLine) + " " + items.texts[static_cast<std::size_t>(slot)];
        report.object(objectReport(menuName, tags.value("MenuName"), tags.value("MenuResultsText"), std::move(answer), record),
                      report.showsObjects());
    }
}

// The target slot a stored drag answer names; -1 for none, for a slot outside the item's slots
// and for a slot that holds no target.
int placedTarget(const TagReader& props, const marking::DragTargets& targets)
{
    const std::int32_t slot = props.getInt("userAnswer", -1);
    // The order matters: the range is checked before the slot indexes rects. A missing userAnswer
    // has already become -1 and ends here too.
    if (slot < 0 || slot >= marking::targetSlotCount || !targets.rects[static_cast<std::size_t>(slot)].holdsTarget())
        return -1;
    return slot;
}

void markDragItems(const TagReader& page, int numSelections, QuestionReport& report, QuestionSums& sums)
{
    AnswerBlocks blocks(page, "ovDrag");
    std::string_view props;
    // Made at the first item: most pages hold none, and the targets are large.
    std::unique_ptr<marking::DragTargets> targets;
    for (int search = 0; search < blockSearches && blocks.next(props) && props.size() >= shortestBlock; ++search) {
        sums.hasAnswerObject = true;
        const TagReader tags = blocks.block();
        // One DragTargets serves all items in turn, so it is cleared first; target names and marks
        // of the previous item must not carry over.
        if (targets)
            targets->clear();
        else
            targets = std::make_unique<marking::DragTargets>();
        marking::readTargets(tags.value("targets"), *targets);
        const int placed = placedTarget(tags, *targets);
        // Supplies the mark when placed is -1; otherwise the mark of the target at placed is used.
        const std::string_view notPlaced = tags.value("DragMarkIfNotSelected");
        const std::int32_t placedMark =
            hundredthsOf(placed < 0 ? notPlaced : targets->marks[static_cast<std::size_t>(placed)]);
        const marking::AnswerRecord record = marking::markDrag(*targets, notPlaced, placed, placedMark);
        const marking::AnswerRecord* marked = markedRecord(record);
        if (marked) {
            sums.add(record);
            ++sums.counts.dragItems;
        }
        // The target's name goes into the report's own string, since targets is refilled for the
        // next item while the report is kept until the end.
        std::string answer = placed < 0 ? report.text(noAnswerLine)
                                        : report.text(placedOnLine) + " " + targets->names[static_cast<std::size_t>(placed)];
        // A drag item's blank line stands even when objects are not shown.
        report.object(objectReport(dragItemName, tags.value("DragName"), tags.value("DragResultsText"), std::move(answer), record),
                      true);
    }
    // The page's limit caps the count of drag items as well: 6 marked items under a limit of 4
    // count as 4. Their sums are not limited, each marked item having been added in full.
    if (numSelections > 0 && numSelections < sums.counts.dragItems)
        sums.counts.dragItems = numSelections;
}

} // namespace

QuestionMarks markQuestion(std::string_view pageText, int pageIndex, std::string_view feedbackText,
                           const ReportSettings& settings, LineRoom room)
{
    QuestionMarks marks;
    if (pageText.size() < shortestPage)
        return marks;
    QuestionReport report(settings, room);
    const TagReader page(pageText);
    const int numSelections = page.getInt("numSelections", 0);
    QuestionSums sums;
    // Reports are kept as they arrive, so the order of these four calls is the order of the
    // objects in the report, wherever their blocks stand in the page.
    markButtons(page, numSelections, report, sums);
    markFields(page, report, sums);
    markMenus(page, report, sums);
    markDragItems(page, numSelections, report, sums);
    // Nothing is written for such a page, not even its heading or the feedback.
    if (!sums.hasAnswerObject)
        return marks;

    marks.marked = true;
    marks.total = sums.total.value();
    marks.maximum = sums.maximum.value();
    marks.minimum = sums.minimum.value();
    marks.counts = sums.counts;

    // Full marks decide the list: 300 of 300 hundredths uses the room for correct questions, 250
    // of 300 the other. A question with total and maximum both 0 counts as correct here. Too
    // little room cuts lines only, never the sums or counts.
    QuestionLines out(marks.lines, marks.total == marks.maximum ? room.ifCorrect : room.ifIncorrect);
    const std::string_view resultsText = page.value("ResultsText");
    const std::string number = std::to_string(pageIndex + 1);
    if (isEmptyValue(resultsText))
        out.add({report.text(questionHeading), " ", number}, "<ovBold><size>10</size>");
    else
        out.add({report.text(questionHeading), " ", number, ": ", resultsText}, "<ovBold><size>10</size>");
    const std::string_view error = page.value("error");
    // An error value of one or two characters adds no line.
    if (error.size() > 2)
        out.add({error});
    out.blank();
    report.writeObjects(out);
    // Goes in as one report line, so feedback made of several text lines takes up a single place
    // of the room.
    if (!feedbackText.empty())
        out.add({feedbackText}, "<ovBold>");
    out.add({report.text(questionMarkLine), "\t", hundredthsText(marks.total), " ", report.text(outOfText), " ",
             hundredthsText(marks.maximum)});
    for (int i = 0; i < 3; ++i)
        out.blank();
    return marks;
}

} // namespace testmarking
