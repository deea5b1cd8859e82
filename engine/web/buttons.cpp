// Answer buttons on the web page. A select button is three stacked state pictures (at rest, mouse
// over, chosen); a true/false button is seven, whose scripts choose true or false by the half of
// the button under the pointer. Each button also gets its sound pages, its tick and cross, and its
// entries in the per-test lists from which the control page marks the test.
#include "sections.h"

#include "answersigns.h"
#include "ovexport.h"
#include "pageelements.h"
#include "paths.h"
#include "tagtext.h"
#include "textoperations.h"
#include "webescape.h"
#include "webfilename.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using webescape::htmlAttribute;
using webescape::scriptString;

constexpr int maxButtons = 200;
constexpr std::string_view noSound = "0";
// The picture-size step starts from these when the button stores no size.
constexpr int defaultWidth = 80;
constexpr int defaultHeight = 30;
// The tick and cross overlap the button's lower right corner.
constexpr std::int64_t buttonSignAboveBottom = 35;
constexpr std::int64_t buttonSignLeftOfRight = 15;
constexpr std::string_view imageTail = " border=\"0\" cache=\"true\">";
constexpr std::size_t keyPrefixOfSoundPages = 6; // characters of the key a sound page's name leaves out

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

// The name by which the page refers to a state picture beside it. A picture of a button style
// folder (".../buttons/Blue/s1.gif") is named by its style folder and file name run together
// ("Blues1.gif"); any other by its file name.
std::string buttonPictureName(std::string_view path)
{
    constexpr std::string_view folder = "buttons";
    std::string name;
    std::size_t at = path.find(folder);
    while (at != std::string_view::npos
           && !(at + folder.size() < path.size() && paths::isSeparator(path[at + folder.size()])))
        at = path.find(folder, at + 1);
    if (at != std::string_view::npos) {
        name = path.substr(at + folder.size() + 1);
        const auto separator = std::find_if(name.begin(), name.end(), paths::isSeparator);
        if (separator != name.end())
            name.erase(separator);
    } else {
        name = paths::fileName(path);
    }
    return webSafeName(name);
}

class ButtonWriter {
public:
    ButtonWriter(ExportRun& run, PageState& page, std::string block, int position)
        : run(run), page(page), block(std::move(block)), key(getTag(this->block, "id") + number(position)),
          scriptKey(htmlAttribute(scriptString(key))), stretch(getTagInt(this->block, "buttonStretch", 0))
    {
        if (!run.isSurvey())
            clear = visibility("cross", "hidden") + " " + visibility("tick", "hidden") + " ";
    }

    void write()
    {
        addCommonEntries();
        if (getTagInt(block, "buttonType", 0) == 0)
            writeSelectButton();
        else
            writeTrueFalseButton();
        if (!run.isSurvey())
            writeSigns();
    }

private:
    void addCommonEntries()
    {
        TestLists& lists = run.lists;
        const std::string results = run.exporter.toHtmlEntities(oneLineResultsText(getTag(block, "buttonResultsText")));
        const std::string name = replaceAll(replaceAll(getTag(block, "ButtonName"), "\\", ""), "\"", "");
        lists.qElementsListG += "'" + scriptString(key) + "', ";
        lists.userQAnswersG += "0,";
        lists.correctAnswersG += "[],";
        lists.qElementNamesG += "\"" + scriptString(name) + "\",";
        lists.elementresultstextRow += results + "\t";
        lists.resultsSpecRecords += "<erText>" + results + "</erText>";
        ++page.markedElementCount;
        lists.qElementTargetNamesG += "0, ";
    }

    // The button's type code and its marks, in the order the control page reads them.
    void addKindEntries(std::string_view type, std::initializer_list<const char*> markTags)
    {
        TestLists& lists = run.lists;
        lists.addElementType(type);
        std::string marks;
        for (const char* tag : markTags)
            marks += (marks.empty() ? "" : ",") + scriptMark(getTag(block, tag));
        lists.qMarksListG += "[" + marks + "], ";
    }

    // With buttonStretch 0 the button takes the size of its first picture; every later read of
    // its size, the tick and cross included, sees it.
    void fitToPicture(const char* pictureTag)
    {
        if (stretch != 0)
            return;
        int width = getTagInt(block, "buttonWidth", defaultWidth);
        int height = getTagInt(block, "buttonHeight", defaultHeight);
        run.exporter.pictureSize(getTag(block, pictureTag), width, height);
        block = setTag(block, "buttonHeight", number(height));
        block = setTag(block, "buttonWidth", number(width));
    }

    // The script that shows or hides the element of the key with that suffix ("1div", "tick").
    std::string visibility(std::string_view suffix, std::string_view state) const
    {
        return "document.getElementById('" + scriptKey + std::string(suffix) + "').style.visibility = '"
            + std::string(state) + "';";
    }
    std::string show(int k) const { return visibility(number(k) + "div", "visible") + " "; }
    std::string hide(int k) const { return visibility(number(k) + "div", "hidden") + " "; }
    std::string ifShown(int k) const
    {
        return "if (document.getElementById('" + scriptKey + number(k) + "div').style.visibility == 'visible') { ";
    }

    // Writes the sound page of the sound tag, when it names a sound, and returns the statement
    // that plays it in the hidden frame; digit tells a true/false button's two sounds apart.
    std::string soundStatement(const char* soundTag, std::string_view digit)
    {
        if (getTag(block, soundTag) == noSound)
            return "";
        const std::string stem = "q" + number(page.pageNumber) + "s"
            + key.substr(std::min(key.size(), keyPrefixOfSoundPages)) + std::string(digit);
        const std::string soundPage =
            run.saveBesidePage(stem, audioObject(webFileName(run.exporter, block, soundTag), "ov"));
        return "bs.location = '" + htmlAttribute(scriptString(soundPage)) + "'; ";
    }

    // A state div with its picture and the picture's attributes after the image start.
    void writeState(int k, const char* pictureTag, bool roll, std::string_view state, int zIndex,
                    std::string_view attributes)
    {
        std::string& body = page.pageBody;
        // Only 0 (clip to the box) and -200 (scroll) mean anything to a div; the rest need no range.
        const std::int64_t overflow = std::clamp<std::int64_t>(stretch - 2, -1000, 1000);
        writeDiv(body, htmlAttribute(key + number(k) + "div"), roll, static_cast<int>(overflow),
                 htmlAttribute(getTag(block, "buttonTop")), htmlAttribute(getTag(block, "buttonLeft")),
                 htmlAttribute(getTag(block, "buttonWidth")), htmlAttribute(getTag(block, "buttonHeight")),
                 number(zIndex), "0", state, eol);
        body += "<img src=\"" + htmlAttribute(buttonPictureName(getTag(block, pictureTag))) + "\" name=\""
            + htmlAttribute(key) + "0\" ";
        if (stretch < 2)
            body += "width=\"" + htmlAttribute(getTag(block, "buttonWidth")) + "\" height=\""
                + htmlAttribute(getTag(block, "buttonHeight")) + "\" ";
        body.append(attributes).append(eol).append("</div>").append(eol);
    }

    void writeSelectButton()
    {
        fitToPicture("s1");
        addKindEntries("1", {"buttonMarkIfSelected", "buttonMarkIfNotSelected"});
        const std::string sound = soundStatement("ButtonSound1", "");
        writeState(0, "s1", false, "visible", 20,
                   "onMouseOver=\"" + visibility("1div", "visible") + "\" " + std::string(imageTail));
        writeState(1, "s2", true, "hidden", 21,
                   "onMouseOut=\"" + visibility("1div", "hidden") + "\" onMouseDown=\"" + visibility("2div", "visible")
                       + " parent.control.checkSelections('" + scriptKey + "'); " + clear + sound + "\""
                       + std::string(imageTail));
        writeState(2, "s3", false, "hidden", 22,
                   "onMouseDown=\"" + visibility("2div", "hidden") + "  parent.control.removeSelection('" + scriptKey
                       + "'); " + clear + "\" " + std::string(imageTail));
    }

    void writeTrueFalseButton()
    {
        addKindEntries("2", {"buttonMarkIfTrueSelected", "buttonMarkIfFalseSelected", "buttonMarkIfNoTFSelection"});
        fitToPicture("tf1");
        // The left edge goes into the scripts as a number, so a stored text cannot change them.
        const std::string rightHalf = "if ((parent.control.mseXG - " + number(getTagInt(block, "buttonLeft", 0))
            + ") > " + number(getTagInt(block, "buttonWidth", defaultWidth) / 2) + ") { ";
        const std::string move = rightHalf + hide(1) + show(2) + ifShown(3) + show(5) + hide(6) + " } else { " + hide(5)
            + hide(6) + "} } " + "else {" + show(1) + hide(2) + ifShown(4) + hide(5) + show(6) + " } else { " + hide(5)
            + hide(6) + "} } ";
        const std::string trueSound = soundStatement("ButtonSound2", "2");
        const std::string falseSound = soundStatement("ButtonSound3", "3");
        const std::string down = rightHalf + hide(3) + ifShown(4) + hide(4) + hide(5) + hide(6) + " } else { " + show(4)
            + hide(5) + show(6) + falseSound + "} } " + "else {" + hide(4) + ifShown(3) + hide(3) + hide(5) + hide(6)
            + " } else { " + show(3) + show(5) + hide(6) + trueSound + "} } " + clear;

        const std::string onMove = "onMouseMove=\"" + move + "\"";
        const std::string onDown = "onMouseDown=\"" + down + "\"";
        const auto onOut = [this](int k) { return "onMouseOut=\"" + visibility(number(k) + "div", "hidden") + "\" "; };
        const std::string overHalf = onDown + " " + onMove + std::string(imageTail);
        writeState(0, "tf1", false, "visible", 20, onMove + " " + std::string(imageTail));
        writeState(1, "tf2", true, "hidden", 21, onOut(1) + onDown + " " + onMove + " border=\"0\" cache=\"true\">");
        writeState(2, "tf3", true, "hidden", 22, onOut(2) + overHalf);
        writeState(3, "tf4", false, "hidden", 23, overHalf);
        writeState(4, "tf5", false, "hidden", 24, overHalf);
        writeState(5, "tf6", true, "hidden", 25, onOut(5) + overHalf);
        writeState(6, "tf7", true, "hidden", 26, onOut(6) + overHalf);
    }

    // The hidden tick and cross that the control page shows after marking.
    void writeSigns()
    {
        const std::int64_t top = std::int64_t{getTagInt(block, "buttonTop", 0)} + getTagInt(block, "buttonHeight", 0)
            - buttonSignAboveBottom;
        const std::int64_t left = std::int64_t{getTagInt(block, "buttonLeft", 0)} + getTagInt(block, "buttonWidth", 0)
            - buttonSignLeftOfRight;
        writeTickAndCross(run, page, key, top, left);
    }

    ExportRun& run;
    PageState& page;
    std::string block;     // the button's property text; the picture-size step stores its size
    std::string key;       // the elementKey
    std::string scriptKey; // the key inside a script string inside an attribute
    std::int64_t stretch;  // buttonStretch
    std::string clear;     // hides the tick and cross at every choice; "" in a survey
};

} // namespace

void writeButtons(ExportRun& run, PageState& page)
{
    int position = 0;
    page.cutBlocks("ovButton", maxButtons,
                   [&](const std::string& block) { ButtonWriter(run, page, block, position++).write(); });
}
