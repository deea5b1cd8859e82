// Drop-down menus on the web page: a selection list with a blank first option and one option per
// item the list shows, and the menu's entries in the per-test lists. On question pages also the
// marks of its options and its tick and cross, which a press on the list hides.
//
// Option k (from 1) is the list position k - 1 of the exam program's list of the same menu, so an
// answer given as an option number is told by the same item in both.
#include "sections.h"

#include "answersigns.h"
#include "emptyvalue.h"
#include "menumarking.h"
#include "ovexport.h"
#include "pageelements.h"
#include "tagtext.h"
#include "textoperations.h"
#include "webescape.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using webescape::htmlAttribute;
using webescape::scriptString;

constexpr int maxMenus = 100;
constexpr std::string_view menuType = "12";

class MenuWriter {
public:
    MenuWriter(ExportRun& run, PageState& page, const std::string& block, int position)
        : run(run), page(page), block(block), key(getTag(block, "id") + std::to_string(position)),
          question(page.isQuestionPage()), withSigns(question && !run.isSurvey())
    {
    }

    void write()
    {
        addLeadingEntries();
        std::string& body = page.pageBody;
        constexpr int noClip = 1;
        writeDiv(body, htmlAttribute(key + "0div"), false, noClip, htmlAttribute(getTag(block, "MenuTop")),
                 htmlAttribute(getTag(block, "MenuLeft")), htmlAttribute(getTag(block, "MenuWidth")),
                 htmlAttribute(getTag(block, "MenuHeight")), "20", "0", "visible", eol);
        body.append(selectStart()).append(eol);
        body.append("<option selected> </option>").append(eol);
        writeOptions();
        body.append("</select>").append(eol).append("</div>").append(eol);

        TestLists& lists = run.lists;
        if (!question) {
            lists.pTypesListG += std::string(menuType) + ", ";
            return;
        }
        lists.addElementType(menuType);
        if (withSigns)
            writeCornerTickAndCross(run, page, key, block, "Menu");
    }

private:
    // The entries before the options: key, first answer (the blank option), name and results text.
    void addLeadingEntries()
    {
        TestLists& lists = run.lists;
        const std::string name = replaceAll(replaceAll(getTag(block, "MenuName"), "\\", ""), "\"", "");
        const std::string listedKey = "'" + scriptString(key) + "', ";
        const std::string listedName = "\"" + scriptString(name) + "\",";
        if (!question) {
            std::string results = getTag(block, "MenuResultsText");
            results = results == emptyValue ? "" : replaceAll(replaceAll(results, "\\", ""), "\"", "'");
            lists.pElementsListG += listedKey;
            lists.pUserAnswersG += "0,";
            lists.pElementNamesG += listedName;
            lists.pElementResultsTextG += "\"" + scriptString(results) + "\",";
            lists.prtextRow += results + "\t";
            lists.resultsSpecRecords += "<erText>" + results + "</erText>";
            return;
        }
        const std::string results = run.exporter.toHtmlEntities(oneLineResultsText(getTag(block, "MenuResultsText")));
        lists.qElementsListG += listedKey;
        lists.userQAnswersG += "0,";
        lists.correctAnswersG += "[],";
        lists.qElementNamesG += listedName;
        lists.elementresultstextRow += results + "\t";
        lists.resultsSpecRecords += "<erText>" + results + "</erText>";
        ++page.markedElementCount;
    }

    std::string selectStart() const
    {
        std::string line = "<select name=\"" + htmlAttribute(key) + "\" size=\"1\" style=\"width: "
            + std::to_string(getTagInt(block, "MenuWidth", 60)) + "px; font-size: "
            + htmlAttribute(getTag(block, "MenuFontSize")) + "pt; " + fontStyleCss(getTagInt(block, "MenuFontStyle", 0))
            + "font-family: " + fontFamilyCss(getTag(block, "MenuFontName")) + "; color: #"
            + ovExport::htmlColour(getTag(block, "MenuFontColour"), "clBlack") + "; background: #"
            + ovExport::htmlColour(getTag(block, "MenuBackColour"), "clWhite") + "\" ";
        if (withSigns)
            line += "onmousedown=\"" + hideTickAndCross(htmlAttribute(scriptString(key))) + "\" ";
        return line + ">";
    }

    // One option per item the exam program's list shows, in slot order: the stored text without
    // backslashes and double quotes (on question pages also on one line and as HTML). The lists
    // hold one entry per slot up to the last one used, "" for an item the list does not show, so
    // that the control page marks by slot as the exam program does (every item's mark counts for
    // the highest and lowest marks); option k is the k-th entry that is not "".
    void writeOptions()
    {
        const marking::AnswerSlots items = marking::readAnswerList(getTag(block, "mItems"), marking::menuListTags);
        const std::vector<marking::MenuEntry> entries = marking::menuEntries(items);
        std::string targets = "[\"\",";
        std::string marks = "[" + listMark(getTag(block, "MenuMarkIfNotSelected")) + ",";
        for (std::size_t slot = 0; slot < marking::usedSlotCount(items); ++slot) {
            if (question)
                marks += listMark(items.marks[slot]) + ",";
            if (marking::positionOf(entries, static_cast<int>(slot)) < 0) {
                targets += "\"\",";
                continue;
            }
            std::string text = replaceAll(replaceAll(items.texts[slot], "\\", ""), "\"", "");
            if (question)
                text = run.exporter.toHtmlEntities(replaceAll(text, "\r\n", " "));
            // A shown item never stands as "" (its text may be only backslashes).
            targets += "\"" + (text.empty() ? std::string(" ") : scriptString(text)) + "\",";
            page.pageBody.append("<option>" + text + "</option>").append(eol);
        }
        std::string& targetNames = question ? run.lists.qElementTargetNamesG : run.lists.pElementTargetNamesG;
        targetNames += trimTrailingComma(targets) + "], ";
        if (question)
            run.lists.qMarksListG += trimTrailingComma(marks) + "], ";
    }

    ExportRun& run;
    PageState& page;
    const std::string& block;
    std::string key;  // the elementKey
    bool question;    // a question page, not a pre-test page
    bool withSigns;   // a tick and cross, hidden at a press on the list
};

} // namespace

void writeMenus(ExportRun& run, PageState& page)
{
    int position = 0;
    page.cutBlocks("ovMenu", maxMenus,
                   [&](const std::string& block) { MenuWriter(run, page, block, position++).write(); });
}
