// Text objects on the web page: up to two box divs (border and background), the text's own div,
// and in it one aligned block per line, all lines in the text's one format.
#include "sections.h"

#include "ovexport.h"
#include "pageelements.h"
#include "tagtext.h"
#include "textoperations.h"
#include "webescape.h"

#include <cstdint>
#include <vector>

namespace {

using webescape::htmlAttribute;

constexpr std::size_t maxLines = 100;
constexpr int scrollBarWidth = 20;
// An empty line between two others; every one in the written line becomes a line break.
constexpr std::string_view lineBreakMarker = "ovMbreak";
// The name of the text object that shows the page's file name.
constexpr std::string_view fileNameDisplay = "OVFileNameDisplay";
constexpr std::string_view choicePrefix = "Choice ";

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

// The lines of the text, split at CR LF: at most 100, an empty line between others as the marker,
// and no line for a final CR LF.
std::vector<std::string> linesOf(std::string rest)
{
    std::vector<std::string> lines;
    while (lines.size() < maxLines) {
        std::string line;
        if (const std::size_t end = rest.find("\r\n"); end != std::string::npos) {
            line = rest.substr(0, end);
            rest.erase(0, end + 2);
            if (line.empty())
                line = lineBreakMarker;
        } else {
            line = std::move(rest);
            rest.clear();
        }
        if (line.empty())
            break;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The box divs of a text with textbg 1 or more: a border div (textbg 2 or more) with a background
// div textbg - 1 pixels inside it, both textbgSpace pixels out from the text. Appends their
// entries to the text's list of moving divs.
void writeBoxes(const std::string& text, const std::string& id, const std::string& zIndex, const std::string& visibility,
                std::string& markup, std::string& movingDivs)
{
    const std::int64_t border = getTagInt(text, "textbg", 0);
    if (border < 1)
        return;
    const std::int64_t pad = getTagInt(text, "textbgSpace", 0);
    std::int64_t left = getTagInt(text, "textLeft", 0) - pad;
    std::int64_t top = getTagInt(text, "textTop", 0) - pad;
    std::int64_t width = getTagInt(text, "textWidth", 100) + 2 * pad;
    std::int64_t height = getTagInt(text, "textHeight", 100) + 2 * pad;
    const std::string scriptId = webescape::scriptString(id);
    if (border >= 2) {
        writeDiv(markup, htmlAttribute(id + "bg"), false, -1, number(top), number(left), number(width), number(height),
                 zIndex, ovExport::htmlColour(getTag(text, "textLineColour"), "clBlack"), visibility, eol);
        markup.append("</div>").append(eol);
        // "-" and the space; a negative space is written as a plain number, never "--".
        movingDivs += "['" + scriptId + "bg'," + (pad >= 0 ? "-" + number(pad) : number(-pad)) + "],";
        left += border - 1;
        top += border - 1;
        width -= 2 * (border - 1);
        height -= 2 * (border - 1);
    }
    writeDiv(markup, htmlAttribute(id + "ln"), false, -1, number(top), number(left), number(width), number(height),
             zIndex, ovExport::htmlColour(getTag(text, "textbgColour"), "clWhite"), visibility, eol);
    markup.append("</div>").append(eol);
    movingDivs += "['" + scriptId + "ln'," + number(border - pad - 1) + "],";
}

// The opening of the link that every line of the text carries; "" for no link.
std::string linkOpening(const ExportRun& run, const std::string& text)
{
    const std::string link = pageLink(text, "TextLink");
    if (link.empty())
        return "";
    const bool newWindow = getTagInt(text, "TextLinkNewWindow", 0) == 1;
    const std::string href = "<a href=\"" + htmlAttribute(link) + "\"";
    // A SCORM package or a site file always opens a link in a new window.
    if (newWindow || (run.multiPage() && run.exporter.outputKind != ovExport::webTest))
        return href + " target=\"_blank\">";
    if (!run.multiPage())
        return href + ">";
    // In a web test the link takes the place of the frames that hold the question page.
    return "<a href=\"#\" onmouseup=\"parent.location.href='" + htmlAttribute(webescape::scriptString(link)) + "';\">";
}

// The id attribute of the font elements, from the text's name.
std::string fontId(const std::string& name)
{
    if (name == fileNameDisplay)
        return "";
    if (name.starts_with(choicePrefix))
        return " id=\"c" + htmlAttribute(name.substr(choicePrefix.size())) + "\"";
    return " id=\"" + htmlAttribute(name) + "\"";
}

// What every line of a text shares: its block's opening, the font up to the line's text, and
// the closing after it.
struct LineFrame {
    std::string opening, closing;
};

LineFrame lineFrameOf(const ExportRun& run, const std::string& text)
{
    const int alignment = getTagInt(text, "ovAlignment", 0);
    const char* align = alignment == 1 ? "center" : alignment == 2 ? "right" : "left";
    const std::string link = linkOpening(run, text);
    const bool bold = getTagInt(text, "ovBold", 0) == 1;
    const bool italic = getTagInt(text, "ovItalic", 0) == 1;
    const bool underline = getTagInt(text, "ovUnderline", 0) == 1;
    LineFrame frame;
    frame.opening = "<div align=\"" + std::string(align) + "\">" + std::string(eol) + link + "<p><font"
        + fontId(getTag(text, "textName")) + " style=\"font-size: " + number(getTagInt(text, "ovFontSize", 12))
        + "pt; font-family: " + fontFamilyCss(getTag(text, "ovFontName"))
        + "; color: " + ovExport::htmlColour(getTag(text, "ovFontColour"), "clBlack") + "\">";
    frame.opening += std::string(bold ? "<b>" : "") + (italic ? "<i>" : "") + (underline ? "<u>" : "");
    frame.closing = std::string(underline ? "</u>" : "") + (italic ? "</i>" : "") + (bold ? "</b>" : "");
    frame.closing += "</font></p>" + std::string(eol) + (link.empty() ? "" : "</a>") + "</div>" + std::string(eol);
    return frame;
}

std::string withoutLetterM(std::string line)
{
    std::erase_if(line, [](char c) { return c == 'M' || c == 'm'; });
    return line;
}

// The text's lines in their blocks.
std::string linesMarkup(const ExportRun& run, const std::string& text)
{
    const LineFrame frame = lineFrameOf(run, text);
    const bool showsFileName = getTag(text, "textName") == fileNameDisplay;
    std::string markup;
    for (std::string line : linesOf(getTag(text, "ovString"))) {
        // The file name display drops the letter M; an empty line stays a line break.
        if (showsFileName && line != lineBreakMarker)
            line = withoutLetterM(std::move(line));
        markup += frame.opening + replaceAll(run.exporter.toHtmlEntities(line), lineBreakMarker, "<br>") + frame.closing;
    }
    return markup;
}

// The text of a text in a feedback box for the results layout: on one line, blanks not doubled.
std::string feedbackRecordText(const std::string& text)
{
    const std::string trimmed(trimText(getTag(text, "ovString")));
    return replaceAll(replaceAll(trimmed, "\r\n", " "), "  ", " ");
}

} // namespace

void writeText(ExportRun& run, PageState& page, const std::string& text)
{
    const std::string id = getTag(text, "id");
    const std::string feedback = getTag(text, "feedback");
    const std::string zIndex = number(page.layerZIndex());
    bool hidden = startsHidden(text);
    if (feedback == "0" && getTagInt(text, "TextIsSubtitle", 0) == 1) {
        // Subtitles on the page start hidden; the control page shows them.
        hidden = true;
        (page.isQuestionPage() ? run.lists.qSubtitlesG : run.lists.pSubtitlesG) += "'" + webescape::scriptString(id) + "',";
    }
    const std::string visibility = hidden ? "hidden" : "visible";

    std::string markup;
    std::string movingDivs = "[";
    writeBoxes(text, id, zIndex, visibility, markup, movingDivs);

    int mode = getTagInt(text, "ScrollText", -1);
    std::int64_t width = getTagInt(text, "textWidth", 100);
    if (mode == 1) {
        mode = -200;
        width += scrollBarWidth;
    }
    // Position and height as stored: an automatic size (-1) is written as it is.
    writeDiv(markup, htmlAttribute(id), false, mode, htmlAttribute(getTag(text, "textTop")),
             htmlAttribute(getTag(text, "textLeft")), number(width), htmlAttribute(getTag(text, "textHeight")), zIndex,
             "0", visibility, eol);
    movingDivs += "['" + webescape::scriptString(id) + "',0]]";
    markup += linesMarkup(run, text);
    markup.append("</div>").append(eol);

    page.place(feedback, markup);
    if (feedback == "0")
        animationArray(page.animationList, movingDivs, getTagInt(text, "textLeft", 0), getTagInt(text, "textTop", 0), text);
    else
        run.lists.resultsSpecRecords += "<rFeedback>" + feedbackRecordText(text) + "</rFeedback>";
}
