/*
 * Builds the printed form of a set as lines of runs. setLines goes through the references of the
 * current set, opens each page and hands its text to pageLines, which works on its own copy. There
 * questionPrintText appends one text object and cuts it, with its answer object, out of that copy.
 * What has been printed is therefore gone, and the final loop of pageLines finds just the texts
 * that remain.
 */
#include "setprinting.h"

#include "answerlist.h"
#include "choicemarks.h"
#include "emptyvalue.h"
#include "mainformmodel.h"
#include "menumarking.h"
#include "ovfile.h"
#include "pagetexts.h"
#include "paths.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "textoperations.h"

#include <optional>

namespace setprinting {

namespace {

// Indexes into the language texts. The enum is unscoped so that its values can be used as array
// indexes without a cast.
enum PrintText {
    questionWord = 46,
    selectButtonWord = 80,
    trueFalseWord = 81,
    fieldWord = 82,
    menuWord = 83,
    protectedPage = 126,
};

constexpr int objectLimit = 100;
constexpr int choiceLimit = 20;

// One element of a page text: where it stands, and its content.
struct Element {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string content;
};

// The first of the first 100 elements of kind whose nameTag reads name.
std::optional<Element> findNamed(std::string_view page, std::string_view kind, std::string_view nameTag,
                                 std::string_view name)
{
    // The length of the opening tag, its name plus the two angle brackets: 8 for ovText.
    const std::size_t openLength = kind.size() + 2;
    std::size_t at = 0;
    for (int seen = 0; seen < objectLimit; ++seen) {
        const std::optional<std::string_view> content = nextElement(page, kind, at);
        if (!content)
            return std::nullopt;
        if (getTagView(*content, nameTag) == name) {
            // The content is a view into page, so the distance between the two pointers is its
            // offset. Content at offset 50 of an ovText gives a start of 42. The end is where
            // nextElement left at.
            const auto start = static_cast<std::size_t>(content->data() - page.data()) - openLength;
            // The content is copied because callers erase the element from the page and go on
            // reading the content afterwards.
            return Element{start, at, std::string(*content)};
        }
    }
    return std::nullopt;
}

// The element taken out of the page text; the objects around it keep their order.
void erase(std::string& page, const Element& element)
{
    // The offsets hold only for the text they were found in, so an element has to be erased before
    // anything else changes the page.
    page.erase(element.start, element.end - element.start);
}

std::string bracketed(const LanguageTexts& texts, int word, std::string_view inside)
{
    return " " + texts[word] + " (" + std::string(inside) + ")";
}

std::string buttonMark(std::string_view button, const LanguageTexts& texts)
{
    // For a select button choice 0 is the right answer and any other the wrong one; for a
    // true/false button it is the index into the table below.
    const int choice = choicemarks::shownChoice(button);
    if (choicemarks::isSelectButton(button))
        return bracketed(texts, selectButtonWord, texts[choice == 0 ? pagetexts::rightAnswer : pagetexts::wrongAnswer]);
    // The editor lists a true/false button's choices as true, no answer, false.
    static constexpr int trueFalseTexts[] = {pagetexts::trueAnswer, pagetexts::noAnswer, pagetexts::falseAnswer};
    return bracketed(texts, trueFalseWord, texts[trueFalseTexts[choice]]);
}

// "answer, mark; " for every slot that holds an answer, without the last "; ".
std::string answerListMark(std::string_view list, marking::ListTags tags, int word, const LanguageTexts& texts)
{
    const marking::AnswerSlots slots = marking::readAnswerList(list, tags);
    std::string pairs;
    // Answers Paris with mark 1 and Lyon with mark 0 become "Paris, 1; Lyon, 0" inside the
    // brackets.
    for (int i = 0; i < marking::answerSlotCount; ++i)
        if (!slots.texts[i].empty())
            pairs += slots.texts[i] + ", " + slots.marks[i] + "; ";
    // Without an answer there is no trailing separator, and subtracting 2 from a size of 0 would
    // wrap round. The mark then has empty brackets.
    if (!pairs.empty())
        pairs.resize(pairs.size() - 2);
    return bracketed(texts, word, pairs);
}

// The mark of the answer object beside the text object called name (the first kind that has one),
// which is taken out of the page text; "" when there is none.
std::string takeAnswerMark(std::string& page, std::string_view name, const LanguageTexts& texts)
{
    // For "Choice 3" this looks for "Button 3", then "Field 3", then "Menu 3". A name without
    // "Choice", such as "Title", is looked up unchanged in all three kinds.
    if (const auto button = findNamed(page, "ovButton", "ButtonName", replaceAll(name, "Choice", "Button"))) {
        erase(page, *button);
        return buttonMark(button->content, texts);
    }
    if (const auto field = findNamed(page, "ovField", "FieldName", replaceAll(name, "Choice", "Field"))) {
        erase(page, *field);
        return answerListMark(getTagView(field->content, "fAnswers"), marking::fieldListTags, fieldWord, texts);
    }
    if (const auto menu = findNamed(page, "ovMenu", "MenuName", replaceAll(name, "Choice", "Menu"))) {
        erase(page, *menu);
        return answerListMark(getTagView(menu->content, "mItems"), marking::menuListTags, menuWord, texts);
    }
    return {};
}

Line boldLine(LineRole role, std::string text)
{
    return Line{role, {Run{std::move(text), true}}, false};
}

} // namespace

bool questionPrintText(std::string& working, std::string_view name, const LanguageTexts& texts,
                       std::vector<Line>& lines)
{
    const std::optional<Element> text = findNamed(working, "ovText", "textName", name);
    if (!text)
        return false;
    erase(working, *text);
    const std::string label = name == emptyValue ? std::string() : std::string(name) + ": ";
    std::string body = getTag(text->content, "ovString");
    if (body == texts[pagetexts::typeHere])
        body.clear();
    const std::string mark = takeAnswerMark(working, name, texts);

    Line line{LineRole::body, {}, true};
    // Empty parts add no run, but the line itself is appended even when it has none, so an empty
    // text object still takes up a line.
    for (Run run : {Run{label, true}, Run{std::move(body), false}, Run{mark, true}})
        if (!run.text.empty())
            line.runs.push_back(std::move(run));
    lines.push_back(std::move(line));
    return true;
}

void pageLines(std::string pageText, int number, std::string_view fileName,
               const std::function<bool(std::string_view stored)>& opens, const LanguageTexts& texts,
               std::vector<Line>& lines)
{
    pageText = replaceAll(pageText, "<dsplyed>1</dsplyed>", "");
    lines.emplace_back();
    lines.push_back(boldLine(LineRole::heading, texts[questionWord] + " " + std::to_string(number) + ": " +
                                                    std::string(fileName)));
    // An empty password means the page is not protected, and opens is then not asked.
    const std::string password = getTag(pageText, "ovpsswrd");
    if (!password.empty() && !opens(password)) {
        lines.push_back(boldLine(LineRole::body, texts[protectedPage]));
        return;
    }
    questionPrintText(pageText, "Title", texts, lines);
    // With Choices 1, 2 and 4 this stops at 3. Choice 4 is then printed by the loop below, among
    // the other texts but still with its answer mark.
    for (int choice = 1; choice <= choiceLimit; ++choice)
        if (!questionPrintText(pageText, "Choice " + std::to_string(choice), texts, lines))
            break;
    // Each pass prints the first text left and thereby removes it, so the search starts again at
    // 0. The limit bounds the number of passes.
    for (int remaining = 0; remaining < objectLimit; ++remaining) {
        std::size_t at = 0;
        const std::optional<std::string_view> first = nextElement(pageText, "ovText", at);
        // The name is passed as a copy from getTag: a view into pageText would not survive the
        // erase inside questionPrintText.
        if (!first || !questionPrintText(pageText, getTag(*first, "textName"), texts, lines))
            break;
    }
}

int pageCount(const MainFormModel& model)
{
    const std::vector<std::string>& references = model.pageRefs[model.currentSet];
    int count = 0;
    // Both bounds are tested before the element is read, so a list without an empty reference is
    // handled too.
    while (count < static_cast<int>(references.size()) && count < MainFormModel::pageLimit &&
           !references[count].empty())
        ++count;
    return count;
}

std::vector<Line> setLines(MainFormModel& model, const std::function<void(int page)>& progress)
{
    const int set = model.currentSet;
    const std::string& settings = model.setSettings[set];
    std::vector<Line> lines{boldLine(LineRole::testName, getTag(settings, "TestName")),
                            boldLine(LineRole::examiner, getTag(settings, "ExaminerName")), Line{}};
    const auto opens = [&model](std::string_view stored) { return model.pagePasswordRemembered(stored); };
    const int count = pageCount(model);
    for (int q = 0; q < count; ++q) {
        // Called before the page is looked up, so progress also advances over pages that are not
        // found.
        progress(q);
        const std::string path = testlistfile::resolveReference(model.pageRefs[set][q], model.setPaths[set]);
        if (path.empty())
            continue;
        envelope::Read read = envelope::openFile(path);
        // With an empty text pageLines still adds the blank line and the heading, so the page
        // keeps its place in the print.
        if (read.status != envelope::Status::Ok)
            read.text.clear();
        pageLines(std::move(read.text), q + 1, paths::fileName(paths::changeExtension(path, "")), opens,
                  model.messageText, lines);
    }
    return lines;
}

} // namespace setprinting
