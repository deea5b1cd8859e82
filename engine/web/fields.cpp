// Answer fields on the web page: a one-line input or a multi-line text area in its div, with a key
// filter for its entry type, and the field's entries in the per-test lists from which the control
// page marks the test. On question pages also its accepted answers and marks and its tick and
// cross; a field named "ovCountDown" there shows the test's count-down instead of taking an answer.
#include "sections.h"

#include "answersigns.h"
#include "emptyvalue.h"
#include "fieldentry.h"
#include "ovexport.h"
#include "pageelements.h"
#include "tagtext.h"
#include "textoperations.h"
#include "webescape.h"

#include <cstdint>
#include <string>

namespace {

using webescape::htmlAttribute;
using webescape::scriptString;

constexpr int maxFields = 100;
constexpr std::string_view countDownName = "ovCountDown";
constexpr std::int64_t multiLineType = 7;

// Enter moves on to the next control of the form, as Tab does. A script cannot change the key an
// event carries, so the handler moves the focus itself and ends there: no filter after it sees
// the key and leaves the field read-only.
constexpr std::string_view enterMovesOn =
    "if (event.keyCode == 13) { event.preventDefault(); var c = this.form ? this.form.elements : [], "
    "i = Array.prototype.indexOf.call(c, this) + 1; while (i < c.length && (c[i].disabled || c[i].type == 'hidden')) "
    "i++; if (i < c.length) c[i].focus(); return false; } ";

// A refused key is dropped, and the field stays read-only until the key is released, so that its
// character never arrives. Number fields take backspace, tab, the arrows, digits and minus signs;
// decimal fields also both points.
constexpr std::string_view noBlanksFilter =
    "if (event.keyCode == 32) {event.returnValue = false; this.readOnly = true; }";
constexpr std::string_view decimalFilter =
    "\tif ((',8,9,37,39,47,48,49,50,51,52,53,54,55,56,57,96,97,98,99,100,101,102,103,104,105,109,110,190,189,')"
    ".search(',' + event.keyCode + ',') < 0) { event.returnValue = false; this.readOnly = true; } ";
constexpr std::string_view wholeNumberFilter =
    "\tif ((',8,9,37,39,47,48,49,50,51,52,53,54,55,56,57,96,97,98,99,100,101,102,103,104,105,109,189,')"
    ".search(',' + event.keyCode + ',') < 0) { event.returnValue = false; this.readOnly = true; } ";

// As in the exam program, a text takes no double or single quote: the character of the key is
// refused before it arrives.
constexpr std::string_view quotesRefused = "onkeypress=\"return event.charCode != 34 && event.charCode != 39;\" ";

// As in the exam program, a number takes one point and a minus sign only in front.
constexpr std::string_view onePoint = "if ((event.keyCode == 110 || event.keyCode == 190) && this.value.indexOf('.') >= 0) "
                                      "{ event.returnValue = false; this.readOnly = true; } ";
constexpr std::string_view minusInFront =
    "if ((event.keyCode == 109 || event.keyCode == 189) && (this.selectionStart > 0 || this.value.indexOf('-') >= 0)) "
    "{ event.returnValue = false; this.readOnly = true; } ";

std::string keyFilter(std::int64_t type)
{
    switch (type) {
    case 4: return std::string(noBlanksFilter);
    case 5: return std::string(decimalFilter) + std::string(onePoint) + std::string(minusInFront);
    case 6: return std::string(wholeNumberFilter) + std::string(minusInFront);
    default: return {};
    }
}

std::string withoutEmptyValue(std::string text)
{
    return text == emptyValue ? std::string() : text;
}

// FieldMarkIfIncorrect and FieldMarkIfNotSelected: a missing mark stays empty.
std::string givenMark(std::string_view stored)
{
    return stored.empty() ? std::string() : scriptMark(stored);
}

class FieldWriter {
public:
    FieldWriter(ExportRun& run, PageState& page, const std::string& block, int position)
        : run(run), page(page), block(block), key(getTag(block, "id") + std::to_string(position)),
          scriptKey(htmlAttribute(scriptString(key))),
          countDown(page.isQuestionPage() && getTag(block, "FieldName") == countDownName),
          type(std::int64_t{marking::fieldEditTypeOf(block).value} + 3), textArea(type == multiLineType && !countDown)
    {
    }

    void write()
    {
        if (!page.isQuestionPage())
            addPreTestEntries();
        else if (!countDown)
            addQuestionEntries();
        writeControl();
        const std::string typeText = std::to_string(type);
        TestLists& lists = run.lists;
        if (!page.isQuestionPage()) {
            lists.pTypesListG += typeText + ", ";
            return;
        }
        if (countDown)
            return;
        lists.addElementType(typeText);
        if (!run.isSurvey())
            writeCornerTickAndCross(run, page, key, block, "Field");
    }

private:
    std::string initialValue() const { return withoutEmptyValue(stripChars(getTag(block, "FieldInitialValue"), "")); }
    std::string name() const { return replaceAll(replaceAll(getTag(block, "FieldName"), "\\", ""), "\"", ""); }

    void addPreTestEntries()
    {
        std::string results = withoutEmptyValue(getTag(block, "FieldResultsText"));
        results = replaceAll(replaceAll(results, "\\", ""), "\"", "'");
        TestLists& lists = run.lists;
        lists.pElementsListG += "'" + scriptString(key) + "', ";
        lists.pUserAnswersG += "'" + scriptString(initialValue()) + "',";
        lists.pElementNamesG += "\"" + scriptString(name()) + "\",";
        lists.prtextRow += results + "\t";
        lists.pElementResultsTextG += "\"" + scriptString(results) + "\",";
        lists.resultsSpecRecords += "<erText>" + results + "</erText>";
        lists.pElementTargetNamesG += "0, ";
    }

    void addQuestionEntries()
    {
        const std::string results = run.exporter.toHtmlEntities(oneLineResultsText(getTag(block, "FieldResultsText")));
        TestLists& lists = run.lists;
        lists.qElementsListG += "'" + scriptString(key) + "', ";
        lists.userQAnswersG += "'" + scriptString(initialValue()) + "',";
        lists.qElementNamesG += "\"" + scriptString(name()) + "\",";
        lists.elementresultstextRow += results + "\t";
        lists.resultsSpecRecords += "<erText>" + results + "</erText>";
        ++page.markedElementCount;
        lists.qElementTargetNamesG += "0, ";
        addAnswers();
    }

    // The accepted answers as the exam program reads them (fAnswers, else the older answer tags),
    // each as stored but for its line breaks, with its mark; the two marks without an answer first.
    // One entry per slot up to the last one used, so that the control page marks by slot as the
    // exam program does: its rows name the slot, and a mark without an answer counts for the
    // field's highest and lowest marks.
    void addAnswers()
    {
        const marking::FieldAnswers stored = marking::storedFieldAnswers(block);
        std::string answers = "[";
        std::string marks = "[" + givenMark(stored.markIfIncorrect) + "," + givenMark(stored.markIfNotSelected) + ",";
        for (std::size_t i = 0; i < marking::usedSlotCount(stored.accepted); ++i) {
            answers += "\"" + scriptString(replaceAll(stored.accepted.texts[i], "\r\n", " ")) + "\",";
            marks += listMark(stored.accepted.marks[i]) + ",";
        }
        run.lists.correctAnswersG += trimTrailingComma(answers) + "],";
        run.lists.qMarksListG += trimTrailingComma(marks) + "],";
    }

    void writeControl()
    {
        std::string& body = page.pageBody;
        constexpr int noClip = 1;
        writeDiv(body, htmlAttribute(key + "0div"), false, noClip, htmlAttribute(getTag(block, "FieldTop")),
                 htmlAttribute(getTag(block, "FieldLeft")), htmlAttribute(getTag(block, "FieldWidth")),
                 htmlAttribute(getTag(block, "FieldHeight")), "20", "0", "visible", eol);
        if (textArea)
            body += "<textarea cols=\"40\" rows=\"4\" ";
        else
            body += page.isQuestionPage() ? "<input maxlength=\"300\" " : "<input ";
        body += "name=\"" + htmlAttribute(countDown ? std::string(countDownName) : key) + "\" " + style();
        if (countDown) {
            body.append("readonly >").append(eol);
        } else {
            body += keyHandling();
            body += textArea ? "></textarea>" : "onkeyup=\"this.readOnly = false;\" type=\"text\" value=\"\">";
            body.append(eol);
        }
        body.append("</div>").append(eol);
    }

    std::string style() const
    {
        std::string css = "style=\"width:" + std::to_string(getTagInt(block, "FieldWidth", 60)) + "px; ";
        if (textArea)
            css += "height:" + std::to_string(getTagInt(block, "FieldHeight", 21)) + "px; ";
        css += "font-size: " + htmlAttribute(getTag(block, "FieldFontSize")) + "pt; "
            + fontStyleCss(getTagInt(block, "FieldFontStyle", 0)) + "font-family: "
            + fontFamilyCss(getTag(block, "FieldFontName")) + "; color: #"
            + ovExport::htmlColour(getTag(block, "FieldFontColour"), "clBlack") + "; background: #"
            + ovExport::htmlColour(getTag(block, "FieldBackColour"), "clWhite") + "; ";
        if (getTagInt(block, "FieldBorder", 1) == 0)
            css += page.isQuestionPage() ? "border: 0px solid; " : "border: 0px; ";
        return css + "\" ";
    }

    // The key filter of the entry type, the tick and cross hidden at every key, text selectable
    // while the field has the focus, no text pasted or dropped in that typing could not give, and
    // no quotes in a text.
    std::string keyHandling() const
    {
        std::string handling = "onkeydown=\"";
        if (page.isQuestionPage() && !run.isSurvey())
            handling += hideTickAndCross(scriptKey) + " ";
        if (!textArea)
            handling += enterMovesOn;
        handling += keyFilter(type);
        return handling
            + "\" onfocus=\"document.onselectstart='';\" "
              "onblur=\"document.onselectstart=new Function('return false');\" "
              "onpaste=\"return false;\" ondrop=\"return false;\" "
            + (type == 3 || type == 4 || type == multiLineType ? std::string(quotesRefused) : std::string());
    }

    ExportRun& run;
    PageState& page;
    const std::string& block;
    std::string key;       // the elementKey
    std::string scriptKey; // the key inside a script string inside an attribute
    bool countDown;        // the question page's count-down display
    std::int64_t type;     // the elementType: the entry type + 3
    bool textArea;
};

} // namespace

void writeFields(ExportRun& run, PageState& page)
{
    int position = 0;
    page.cutBlocks("ovField", maxFields,
                   [&](const std::string& block) { FieldWriter(run, page, block, position++).write(); });
}
