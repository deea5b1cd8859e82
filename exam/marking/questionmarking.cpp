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
#include "tagtext.h"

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
constexpr int keywordField = 129;

constexpr std::size_t shortestPage = 11;
constexpr std::size_t shortestButton = 30;
constexpr std::size_t shortestBlock = 5;
constexpr int buttonSearches = 200;
constexpr int blockSearches = 100;

// The stored value of an empty name or results text.
constexpr std::string_view countDownName = "ovCountDown";

constexpr std::string_view indent = "<ovIndent>";
constexpr std::string_view deepIndent = "<ovIndent2>";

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
    default: return -1;
    }
}

// What one answer object writes into the report.
struct ObjectReport {
    int nameText = -1; // -1: no name line
    std::string name;
    std::string resultsText;
    std::string answerLine;
    const marking::AnswerRecord* marked = nullptr; // none when the object is not marked
};

class QuestionReport {
public:
    QuestionReport(const ReportSettings& settings, std::vector<std::string>& lines)
        : settings(settings)
        , lines(lines)
    {
    }

    // Language text n, asked for once a question: a page of 200 buttons shows the same few.
    const std::string& text(int n)
    {
        const auto at = static_cast<std::size_t>(n);
        if (at >= texts.size())
            return noText;
        if (!fetched[at] && settings.texts)
            texts[at] = settings.texts(n);
        fetched[at] = true;
        return texts[at];
    }

    void add(std::string_view shown, std::string_view marks = {})
    {
        resultslines::addResultsLine(lines, resultslines::line(shown, marks));
    }
    void blank() { resultslines::addResultsLine(lines, " "); }

    bool showsObjects() const { return settings.verboseResults >= objectLines; }

    void object(const ObjectReport& report)
    {
        if (!showsObjects())
            return;
        if (report.nameText >= 0)
            add(isEmptyValue(report.name) ? text(report.nameText) : text(report.nameText) + ": " + report.name, indent);
        if (!isEmptyValue(report.resultsText))
            add(report.resultsText, "<ovIndent2><ovItalic>");
        add(report.answerLine, deepIndent);
        if (!report.marked)
            return;
        if (settings.verboseResults >= objectLinesWithBounds) {
            add(text(highestMarkLine) + "\t" + hundredthsText(report.marked->max), deepIndent);
            add(text(lowestMarkLine) + "\t" + hundredthsText(report.marked->min), deepIndent);
        }
        add(text(markLine) + "\t\t" + hundredthsText(report.marked->total), deepIndent);
    }

private:
    const ReportSettings& settings;
    std::vector<std::string>& lines;
    std::array<std::string, keywordField + 1> texts;
    std::bitset<keywordField + 1> fetched;
    const std::string noText;
};

struct QuestionSums {
    MarkSum total, maximum, minimum;
    ObjectCounts counts;
    bool hasAnswerObject = false;

    // A marked object's total, highest and lowest mark.
    void add(const marking::AnswerRecord& record)
    {
        total.add(record.total);
        maximum.add(record.max);
        minimum.add(record.min);
    }
};

const marking::AnswerRecord* markedRecord(const marking::AnswerRecord& record)
{
    return marking::isExcluded(record) ? nullptr : &record;
}

void markButtons(std::string_view page, int numSelections, QuestionReport& report, QuestionSums& sums)
{
    std::vector<marking::SelectionPair> kept;
    AnswerBlocks blocks(page, "ovButton");
    std::string_view props;
    for (int search = 0; search < buttonSearches && blocks.next(props); ++search) {
        if (props.size() < shortestButton)
            continue;
        sums.hasAnswerObject = true;
        const int state = getTagInt(props, "userAnswer", marking::noChoice);
        const marking::ButtonMarks marks = marking::buttonMarksOf(props);
        const marking::AnswerRecord record = marking::markButton(marks, state);
        const marking::AnswerRecord* marked = markedRecord(record);
        int answer = 0;
        if (marks.trueFalse) {
            answer = state == marking::noChoice ? noAnswerLine : state == marking::trueChosen ? answeredTrueLine : answeredFalseLine;
            if (marked) {
                sums.add(record);
                ++sums.counts.trueFalseButtons;
            }
        } else {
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
        report.object({marks.trueFalse ? trueFalseButtonName : selectButtonName, getTag(props, "ButtonName"),
                       getTag(props, "buttonResultsText"), report.text(answer), marked});
        if (report.showsObjects())
            report.blank();
    }
    if (!kept.empty()) {
        const marking::SelectionBounds bounds = marking::selectionBounds(kept, numSelections);
        sums.maximum.add(bounds.max);
        sums.minimum.add(bounds.min);
    }
    if (numSelections > 0 && numSelections < sums.counts.selectButtons)
        sums.counts.selectButtons = numSelections;
}

void markFields(std::string_view page, QuestionReport& report, QuestionSums& sums)
{
    AnswerBlocks blocks(page, "ovField");
    std::string_view props;
    for (int search = 0; search < blockSearches && blocks.next(props) && props.size() >= shortestBlock; ++search) {
        if (getTag(props, "FieldName") == countDownName)
            continue;
        sums.hasAnswerObject = true;
        const marking::FieldAnswers field = marking::storedFieldAnswers(props);
        // Candidates' answers are stored escaped, so that they cannot hold tags of the page.
        const marking::FieldMark mark = marking::markField(field, unescapeTagText(getTag(props, "userAnswer")));
        const marking::AnswerRecord* marked = markedRecord(mark.record);
        if (marked) {
            sums.add(mark.record);
            ++sums.counts.fields;
        }
        const std::string answer = isEmptyValue(mark.answer) ? report.text(noAnswerGivenLine)
                                                             : report.text(answerGivenLine) + " " + mark.answer;
        report.object({fieldNameText(field.editType), getTag(props, "FieldName"), getTag(props, "FieldResultsText"), answer,
                       marked});
        if (report.showsObjects())
            report.blank();
    }
}

void markMenus(std::string_view page, QuestionReport& report, QuestionSums& sums)
{
    AnswerBlocks blocks(page, "ovMenu");
    std::string_view props;
    for (int search = 0; search < blockSearches && blocks.next(props) && props.size() >= shortestBlock; ++search) {
        sums.hasAnswerObject = true;
        const marking::AnswerSlots items = marking::readAnswerList(getTag(props, "mItems"), marking::menuListTags);
        // The stored answer is the list position the candidate chose; one outside the list (from
        // a damaged file) is no answer.
        const int slot = marking::slotAt(marking::menuEntries(items), getTagInt(props, "userAnswer", -1));
        const marking::AnswerRecord record = marking::markMenu(items, getTag(props, "MenuMarkIfNotSelected"), slot);
        const marking::AnswerRecord* marked = markedRecord(record);
        if (marked) {
            sums.add(record);
            ++sums.counts.menus;
        }
        const std::string answer = slot < 0 ? report.text(noAnswerGivenLine)
                                            : report.text(answerGivenLine) + " " + items.texts[static_cast<std::size_t>(slot)];
        report.object({menuName, getTag(props, "MenuName"), getTag(props, "MenuResultsText"), answer, marked});
        if (report.showsObjects())
            report.blank();
    }
}

// The target slot a stored drag answer names; -1 for none, for a slot outside the item's slots
// and for a slot that holds no target.
int placedTarget(std::string_view props, const marking::DragTargets& targets)
{
    const std::int32_t slot = getTagInt(props, "userAnswer", -1);
    if (slot < 0 || slot >= marking::targetSlotCount || !targets.rects[static_cast<std::size_t>(slot)].holdsTarget())
        return -1;
    return slot;
}

void markDragItems(std::string_view page, int numSelections, QuestionReport& report, QuestionSums& sums)
{
    AnswerBlocks blocks(page, "ovDrag");
    std::string_view props;
    auto targets = std::make_unique<marking::DragTargets>();
    for (int search = 0; search < blockSearches && blocks.next(props) && props.size() >= shortestBlock; ++search) {
        sums.hasAnswerObject = true;
        *targets = marking::DragTargets();
        marking::readTargets(getTag(props, "targets"), *targets);
        const int placed = placedTarget(props, *targets);
        const std::string notPlaced = getTag(props, "DragMarkIfNotSelected");
        const std::int32_t placedMark =
            hundredthsOf(placed < 0 ? notPlaced : targets->marks[static_cast<std::size_t>(placed)]);
        const marking::AnswerRecord record = marking::markDrag(*targets, notPlaced, placed, placedMark);
        const marking::AnswerRecord* marked = markedRecord(record);
        if (marked) {
            sums.add(record);
            ++sums.counts.dragItems;
        }
        const std::string answer = placed < 0 ? report.text(noAnswerLine)
                                              : report.text(placedOnLine) + " " + targets->names[static_cast<std::size_t>(placed)];
        report.object({dragItemName, getTag(props, "DragName"), getTag(props, "DragResultsText"), answer, marked});
        report.blank();
    }
    if (numSelections > 0 && numSelections < sums.counts.dragItems)
        sums.counts.dragItems = numSelections;
}

} // namespace

QuestionMarks markQuestion(std::string_view pageText, int pageIndex, std::string_view feedbackText,
                           const ReportSettings& settings)
{
    QuestionMarks marks;
    if (pageText.size() < shortestPage)
        return marks;
    QuestionReport report(settings, marks.lines);
    const std::string resultsText = getTag(pageText, "ResultsText");
    std::string heading = report.text(questionHeading) + " " + std::to_string(pageIndex + 1);
    if (!isEmptyValue(resultsText))
        heading += ": " + resultsText;
    report.add(heading, "<ovBold><size>10</size>");
    const std::string error = getTag(pageText, "error");
    if (error.size() > 2)
        report.add(error);
    report.blank();

    const int numSelections = getTagInt(pageText, "numSelections", 0);
    QuestionSums sums;
    markButtons(pageText, numSelections, report, sums);
    markFields(pageText, report, sums);
    markMenus(pageText, report, sums);
    markDragItems(pageText, numSelections, report, sums);
    if (!feedbackText.empty())
        report.add(feedbackText, "<ovBold>");
    if (!sums.hasAnswerObject) {
        marks.lines.clear();
        return marks;
    }

    marks.marked = true;
    marks.total = sums.total.value();
    marks.maximum = sums.maximum.value();
    marks.minimum = sums.minimum.value();
    marks.counts = sums.counts;
    report.add(report.text(questionMarkLine) + "\t" + hundredthsText(marks.total) + " " + report.text(outOfText) + " " +
               hundredthsText(marks.maximum));
    for (int i = 0; i < 3; ++i)
        report.blank();
    return marks;
}

} // namespace testmarking
