// Drag items on the web page: a text button or a picture (with optional mouse-over and pressed
// pictures) that the page's drag script moves onto its targets, its tick and cross, and the
// item's entries in the per-test lists. The targets are not drawn: the control page carries their
// names, marks and areas, numbered by their position among the slots that hold a target, the
// same slots the exam program reads from the same text.
#include "sections.h"

#include "answersigns.h"
#include "dragtargets.h"
#include "emptyvalue.h"
#include "ovexport.h"
#include "pageelements.h"
#include "tagtext.h"
#include "textoperations.h"
#include "webescape.h"

#include <string>

namespace {

using webescape::htmlAttribute;
using webescape::scriptString;

constexpr int maxDragItems = 100;

std::string dragTextWithout(std::string text, std::string_view dropped)
{
    std::erase_if(text, [dropped](char c) { return dropped.find(c) != std::string_view::npos; });
    return text;
}

class DragWriter {
public:
    DragWriter(ExportRun& run, PageState& page, const std::string& block, int position)
        : run(run), page(page), block(block), key(getTag(block, "id") + std::to_string(position)),
          scriptKey(htmlAttribute(scriptString(key))), withSigns(!run.isSurvey()),
          picture(webFileName(run.exporter, block, "dragFilePathAbs") != "0")
    {
    }

    void write()
    {
        addEntries();
        addTargets();
        picture ? writePicture() : writeTextButton();
        if (withSigns)
            writeCornerTickAndCross(run, page, key, block, "Drag");
        // The item may lie over other items unless the author said no ("0"), as in the exam program.
        const bool mayOverlap = getTag(block, "dragCanIntersect") != "0";
        run.lists.addElementType(std::to_string((picture ? 10 : 8) + (mayOverlap ? 1 : 0)));
    }

private:
    void addEntries()
    {
        TestLists& lists = run.lists;
        const std::string mark = getTag(block, "DragMarkIfNotSelected");
        const std::string results = run.exporter.toHtmlEntities(oneLineResultsText(getTag(block, "DragResultsText")));
        lists.qElementsListG += "'" + scriptString(key) + "', ";
        lists.userQAnswersG += "-1,";
        lists.qMarksListG += "[" + (mark.empty() ? std::string() : scriptMark(mark)) + "], ";
        lists.qElementNamesG += "\"" + scriptString(dragTextWithout(caption(), "\\\"")) + "\",";
        lists.elementresultstextRow += results + "\t";
        lists.resultsSpecRecords += "<erText>" + results + "</erText>";
        ++page.markedElementCount;
    }

    // The start position, then per target its data text ("mark,left,top,width,height") and its
    // name, in slot order.
    void addTargets()
    {
        marking::DragTargets targets;
        marking::readTargets(getTag(block, "targets"), targets);
        std::string data = "[" + wholeNumber("DragLeft") + "," + wholeNumber("DragTop") + ",";
        std::string names = "[";
        for (std::size_t slot = 0; slot < targets.rects.size(); ++slot) {
            const marking::TargetRect& rect = targets.rects[slot];
            if (!rect.holdsTarget())
                continue;
            names += "\"" + scriptString(dragTextWithout(targets.names[slot], "\\\"\r\n")) + "\",";
            data += "\"" + scriptString(targets.marks[slot]) + "," + std::to_string(rect.left) + ","
                + std::to_string(rect.top) + "," + std::to_string(rect.width) + "," + std::to_string(rect.height) + "\",";
        }
        run.lists.qElementTargetNamesG += trimTrailingComma(names) + "], ";
        run.lists.correctAnswersG += trimTrailingComma(data) + "],";
    }

    void writeTextButton()
    {
        const auto height = std::to_string(getTagInt(block, "DragHeight", 20));
        std::string& body = page.pageBody;
        constexpr int noClip = 1;
        writeDiv(body, htmlAttribute(key + "0div"), false, noClip, stored("DragTop"), stored("DragLeft"),
                 stored("DragWidth"), height, "30", "0", "visible", eol);
        std::string font = getTag(block, "DragFontName");
        if (font.empty())
            font = "Verdana";
        const std::string border = getTagInt(block, "DragBorder", 1) == 0 ? "border:0px; -moz-user-focus:none; " : "";
        body += "<input type=\"button\" name=\"" + htmlAttribute(key) + "\" class=\"drag1\" style=\"cursor:pointer; "
            "background: #" + ovExport::htmlColour(getTag(block, "DragColour"), "clWhite") + "; color: #"
            + ovExport::htmlColour(getTag(block, "DragFontColour"), "clBlack") + "; width: "
            + std::to_string(getTagInt(block, "DragWidth", 100)) + "; height: " + height + "; font-family: "
            + fontFamilyCss(font) + "; font-size: " + std::to_string(getTagInt(block, "DragFontSize", 12)) + "pt; "
            + fontStyleCss(getTagInt(block, "DragFontStyle", 0)) + border + " \" value=\""
            + run.exporter.toHtmlEntities(caption()) + "\"></div>";
        body.append(eol);
    }

    // The picture, and over it the mouse-over and pressed pictures when both are given.
    void writePicture()
    {
        const bool layered = getTag(block, "dragOverFilePathAbs") != "0" && getTag(block, "dragDownFilePathAbs") != "0";
        std::string events;
        if (layered) {
            const std::string over = visibility("1div", "visible");
            events = "onMouseOver=\"" + over + "\" onMouseOut=\"" + visibility("1div", "hidden")
                + visibility("2div", "hidden") + "\" onMouseDown=\"" + over + visibility("2div", "visible") + " ";
        } else {
            events = "onMouseDown=\"";
        }
        if (withSigns)
            events += visibility("tick", "hidden") + visibility("cross", "hidden");
        events += " return false;\" ";
        const char* pictureClass = layered ? "drag2" : "drag1";
        writeLayer("0div", false, "20", "visible", "dragFilePathAbs", pictureClass, events);
        if (!layered)
            return;
        writeLayer("1div", true, "21", "hidden", "dragOverFilePathAbs", pictureClass, events);
        writeLayer("2div", false, "22", "hidden", "dragDownFilePathAbs", pictureClass, events);
    }

    void writeLayer(const char* suffix, bool rollClass, const char* zIndex, const char* shown, const char* pictureTag,
                    const char* pictureClass, const std::string& events)
    {
        std::string& body = page.pageBody;
        constexpr int noClip = 1;
        writeDiv(body, htmlAttribute(key + suffix), rollClass, noClip, stored("DragTop"), stored("DragLeft"),
                 stored("DragWidth"), stored("DragHeight"), zIndex, "0", shown, eol);
        body += "<img src=\"" + htmlAttribute(webFileName(run.exporter, block, pictureTag)) + "\" class=\""
            + pictureClass + "\" style=\"cursor:pointer;\" name=\"" + htmlAttribute(key) + "\" width=\""
            + stored("DragWidth") + "\" height=\"" + stored("DragHeight") + "\" " + events + " border=\"0\" cache=\"true\">";
        body.append(eol).append("</div>").append(eol);
    }

    // The statement that gives the div of the item with that suffix the visibility.
    std::string visibility(const char* suffix, const char* shown) const
    {
        return "document.getElementById('" + scriptKey + suffix + "').style.visibility = '" + shown + "'; ";
    }

    std::string caption() const
    {
        const std::string name = getTag(block, "DragName");
        return name == emptyValue ? std::string() : name;
    }
    std::string stored(const char* tag) const { return htmlAttribute(getTag(block, tag)); }
    // A start coordinate as the script reads it: the whole number the exam program reads.
    std::string wholeNumber(const char* tag) const { return std::to_string(getTagInt(block, tag, 0)); }

    ExportRun& run;
    PageState& page;
    const std::string& block;
    std::string key;       // the elementKey
    std::string scriptKey; // the key in a script string inside an attribute
    bool withSigns;        // a tick and cross (not in a survey)
    bool picture;          // a picture item, else a text button
};

} // namespace

void writeDrags(ExportRun& run, PageState& page)
{
    int position = 0;
    page.cutBlocks("ovDrag", maxDragItems,
                   [&](const std::string& block) { DragWriter(run, page, block, position++).write(); });
}
