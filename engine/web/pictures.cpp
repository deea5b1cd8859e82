// Pictures on the web page: an optional frame, the picture, its rollover and down pictures, the
// sound and link of a press; and the default start-test button of a pre-test page.
#include "sections.h"

#include "codepage.h"
#include "ovexport.h"
#include "pageelements.h"
#include "paths.h"
#include "tagtext.h"
#include "webescape.h"

#include <algorithm>
#include <cstdint>

namespace {

using webescape::htmlAttribute;
using webescape::scriptString;

constexpr std::string_view noMedium = "0";
constexpr std::size_t keyPrefixOfPictureSounds = 6; // characters of ID + K a sound page's name leaves out
constexpr int startTestAboveMiddle = 100;

class PictureWriter {
public:
    PictureWriter(ExportRun& run, PageState& page, const std::string& block, int pictureIndex)
        : run(run), page(page), block(block), id(getTag(block, "id")), key(id + std::to_string(pictureIndex)),
          scriptKey(htmlAttribute(scriptString(key))), feedback(getTag(block, "feedback")),
          startTest(!page.isQuestionPage() && codepage::lowerCase(getTag(block, "PictureName")) == "starttest"),
          hasOver(getTag(block, "picOverFilePathAbs") != noMedium),
          hasDown(getTag(block, "picDownFilePathAbs") != noMedium)
    {
        const std::int64_t position = getTagInt(block, "picPosition", -1);
        overflowMode = static_cast<int>(std::clamp<std::int64_t>(position, -1000, 1000));
        if (overflowMode != 0)
            size = "width=\"" + stored("PictureWidth") + "\" height=\"" + stored("PictureHeight") + "\" ";
    }

    void write()
    {
        const std::string shown = startsHidden(block) ? "hidden" : "visible";
        writeFrame(shown);
        if (getTag(block, "picFilePathAbs") == noMedium)
            return;
        buildEvents();
        writeLayer("div", false, shown, "picFilePathAbs", (startTest ? "stbutton" : key), overImageEvent(),
                   " border=\"0\"> </div>");
        if (hasOver)
            writeLayer("rolldiv", true, "hidden", "picOverFilePathAbs", key,
                       "onMouseOut=\"" + visibility("rolldiv", "hidden") + "\" ", " border=\"0\" cache=\"true\"> </div>");
        if (hasDown)
            writeLayer("downdiv", false, "hidden", "picDownFilePathAbs", key, "", " border=\"0\" cache=\"true\"> </div>");
        page.place(feedback, markup);
        if (feedback == "0")
            animationArray(page.animationList, "[" + trimTrailingComma(elementDivs) + "]",
                           getTagInt(block, "PictureLeft", 0), getTagInt(block, "PictureTop", 0), block);
    }

private:
    std::string stored(const char* tag) const { return htmlAttribute(getTag(block, tag)); }

    std::string visibility(std::string_view suffix, std::string_view state) const
    {
        return "document.getElementById('" + scriptKey + std::string(suffix) + "').style.visibility = '"
            + std::string(state) + "';";
    }

    void writeFrame(const std::string& shown)
    {
        const std::int64_t frame = getTagInt(block, "picturebg", 0);
        if (frame < 1)
            return;
        const std::int64_t left = getTagInt(block, "PictureLeft", 0), top = getTagInt(block, "PictureTop", 0);
        const std::int64_t width = getTagInt(block, "PictureWidth", 100), height = getTagInt(block, "PictureHeight", 100);
        writeDiv(markup, htmlAttribute(id + "bg"), false, -1, std::to_string(top - frame), std::to_string(left - frame),
                 std::to_string(width + 2 * frame), std::to_string(height + 2 * frame), std::to_string(page.layerZIndex()),
                 ovExport::htmlColour(getTag(block, "picturebgColour"), "clWhite"), shown, eol);
        markup.append("</div>").append(eol);
        elementDivs += "['" + scriptString(id) + "bg',-" + std::to_string(frame) + "],";
    }

    std::string overImageEvent() const
    {
        return hasOver ? "onMouseOver=\"" + visibility("rolldiv", "visible") + "\" " : "";
    }

    // DOWN and UP of every image of the picture, each written only when it does something.
    void buildEvents()
    {
        std::string down, up;
        if (hasDown)
            down += visibility("downdiv", "visible") + " ";
        if (getTag(block, "picAudioAbs") != noMedium)
            down += std::string(feedback == "0" ? "" : "parent.") + "bs.location = '"
                + htmlAttribute(scriptString(soundPage())) + "'; ";
        if (startTest) {
            down += "parent.control.startTest(); ";
            // A pre-test page has no feedback boxes: a picture that names one is dropped, and the
            // page keeps its default button so that the test can still start.
            if (feedback == "0")
                page.defaultStartTest = false;
        }
        up += linkAction();
        if (hasDown)
            up += visibility("downdiv", "hidden");
        if (!down.empty())
            events += "onMouseDown=\"" + down + "\" ";
        if (!up.empty())
            events += "onMouseUp=\"" + up + "\" ";
    }

    // The sound page of a press, saved beside the page; its name as the page refers to it.
    std::string soundPage()
    {
        const std::string stem = "q" + std::to_string(page.pageNumber) + "s" + key.substr(std::min(key.size(), keyPrefixOfPictureSounds));
        return run.saveBesidePage(stem, audioObject(webFileName(run.exporter, block, "picAudioAbs"), "ov"));
    }

    std::string linkAction() const
    {
        const std::string link = pageLink(block, "PictureLink");
        if (link.empty())
            return "";
        const std::string quoted = htmlAttribute(scriptString(link));
        const bool newWindow = getTagInt(block, "PictureLinkNewWindow", 0) == 1;
        if (!run.multiPage())
            return newWindow ? "window.open('" + quoted + "'); " : "location.href='" + quoted + "'; ";
        // A SCORM package or a site file always opens a link in a new window; a web test's link
        // takes the place of the frames that hold the question page.
        if (newWindow || run.exporter.outputKind != ovExport::webTest)
            return "window.open('" + quoted + "'); ";
        return "parent.location.href='" + quoted + "'; ";
    }

    // One of the picture's divs with its image: the image's own events, then DOWN and UP.
    void writeLayer(std::string_view suffix, bool roll, std::string_view state, const char* pictureTag,
                    const std::string& name, const std::string& ownEvents, std::string_view end)
    {
        writeDiv(markup, htmlAttribute(key + std::string(suffix)), roll, overflowMode, stored("PictureTop"),
                 stored("PictureLeft"), stored("PictureWidth"), stored("PictureHeight"), std::to_string(page.layerZIndex()), "0",
                 state, eol);
        markup += "<img src=\"" + htmlAttribute(webFileName(run.exporter, block, pictureTag)) + "\" name=\""
            + htmlAttribute(name) + "\" " + size + ownEvents + events;
        markup.append(end).append(eol);
        elementDivs += "['" + scriptString(key) + std::string(suffix) + "',0],";
    }

    ExportRun& run;
    PageState& page;
    const std::string& block;
    std::string id, key;   // ID and ID + K
    std::string scriptKey; // the key inside a script string inside an attribute
    std::string feedback;
    bool startTest, hasOver, hasDown;
    int overflowMode = -1; // picPosition: 0 clips the picture to its box
    std::string size;      // the images' width and height, unless the picture keeps its own size
    std::string events;    // DOWN and UP
    std::string markup, elementDivs;
};

} // namespace

void writePicture(ExportRun& run, PageState& page, const std::string& block, int pictureIndex)
{
    PictureWriter(run, page, block, pictureIndex).write();
}

void writeStartTestImage(ExportRun& run, PageState& page)
{
    int width = 0, height = 0;
    const std::string picture = paths::findFileIgnoringCase(run.exporter.controlImageFolder, "StartTest0.gif");
    if (!picture.empty())
        run.exporter.pictureSize(picture, width, height); // a missing picture leaves a button of 0 by 0
    const std::string left = std::to_string(run.exporter.pageWidth / 2 - width / 2);
    const std::string top = std::to_string(run.exporter.pageHeight / 2 - startTestAboveMiddle);
    const std::string shown = "document.getElementById('starttestdiv";
    const std::string attributes = "width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height)
        + "\" cache=\"true\" onMouseOver=\"" + shown + "1').style.visibility = 'visible';\" onMouseDown=\"" + shown
        + "2').style.visibility = 'visible';\" " + std::string(eol) + "onMouseOut=\"" + shown
        + "1').style.visibility = 'hidden'; " + shown + "2').style.visibility = 'hidden';\" " + std::string(eol)
        + "onMouseUp=\"parent.control.startTest();\" border=\"0\">" + std::string(eol);
    for (int i = 0; i < 3; ++i) {
        writeDiv(page.pageBody, "starttestdiv" + std::to_string(i), i == 1, -1, top, left, std::to_string(width), std::to_string(height), "50",
                 "0", "hidden", eol);
        page.pageBody += "<img src=\"buttons/starttest" + std::to_string(i) + ".gif\" " + attributes + "</div>" + std::string(eol);
    }
}
