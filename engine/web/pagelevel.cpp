// Page-level elements of a question page: the cover and the results records, the rollover reset,
// the background picture, the question sound and the hidden frame that plays sounds.
#include "sections.h"

#include "ovexport.h"
#include "pageelements.h"
#include "tagtext.h"
#include "webescape.h"

#include <cstdint>
#include <utility>

namespace {

// The bottom and centred background positions keep this strip at the bottom of the page free.
constexpr std::int64_t backgroundStrip = 25;

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

// The image that lets a layer take the mouse over the whole page area (the page without the
// control bar).
std::string blankImage(const ovExport& exporter)
{
    return "<img src=\"buttons/blank.gif\" width=\"" + number(exporter.pageWidth) + "\" height=\""
        + number(exporter.pageAreaHeight) + "\" border=\"0\" cache=\"true\">" + std::string(eol);
}

// The finish mode for the control page; -1 (on the sound's end) and 0 are both written as -2.
int finishModeOf(const PageState& page)
{
    const int finish = getTagInt(page.pageSettings, "qFinish", -2);
    return finish == -1 || finish == 0 ? -2 : finish;
}

// The top and left of a background picture of width w and height h by its position.
std::pair<std::int64_t, std::int64_t> backgroundPlace(int position, std::int64_t pageWidth, std::int64_t pageHeight,
                                                      std::int64_t w, std::int64_t h)
{
    const std::int64_t bottom = pageHeight - backgroundStrip - h;
    const std::int64_t right = pageWidth - w;
    switch (position) {
    case 1: return {0, 0};
    case 2: return {0, right};
    case 3: return {bottom, 0};
    case 4: return {bottom, right};
    default: return {bottom / 2, right / 2};
    }
}

} // namespace

void writeCoverAndResults(ExportRun& run, PageState& page)
{
    const ovExport& exporter = run.exporter;
    const std::int64_t coverTop = getTagInt(run.job.jobText, "covertop", 0);
    writeDiv(page.pageBody, "cover", false, -1, number(coverTop), "0", number(exporter.pageWidth),
             number(exporter.pageAreaHeight - coverTop), "50", "0", "visible", eol);
    page.pageBody.append(blankImage(exporter)).append("</div>").append(eol);

    const std::string results = oneLineResultsText(getTag(page.pageText, "ResultsText"));
    run.lists.qResultsTextG += "\"" + webescape::scriptString(results) + "\", ";
    run.lists.qresultstextRow += results + "\t";
    run.lists.resultsSpecRecords += "<qqst" + number(page.pageNumber) + "><rText>" + results + "</rText>";
    run.lists.qFinishG += number(finishModeOf(page)) + ",";
}

void writePreTestRecord(ExportRun& run, PageState& page)
{
    run.lists.resultsSpecRecords += "<pqst" + number(page.pageNumber) + ">";
}

void writeRolloverReset(ExportRun& run, PageState& page)
{
    page.pageBody.append("<div onmouseover=\"var divs = document.getElementsByTagName('div'); "
                         "for (var c = 0; c < divs.length; c++) if (divs[c].className == 'roll') "
                         "divs[c].style.visibility = 'hidden';\" style=\"position: absolute; top: 0px; left: 0px; "
                         "width: 634px; height: 434px; z-index: 2; visibility: visible;\">")
        .append(eol);
    page.pageBody.append(blankImage(run.exporter)).append("</div>").append(eol);
}

void writeBackgroundPicture(ExportRun& run, PageState& page)
{
    const std::string background = getTag(page.pageText, "ovBackground");
    const std::int64_t w = getTagInt(background, "bgWidth", 1);
    const std::int64_t h = getTagInt(background, "bgHeight", 1);
    const auto [top, left] = backgroundPlace(getTagInt(background, "bgPosition", 0), run.exporter.pageWidth,
                                             run.exporter.pageAreaHeight, w, h);
    page.pageBody += "<div id=\"back\" style=\"position: absolute; top: " + number(top) + "px; left: " + number(left)
        + "px; width: " + number(w) + "px; height: " + number(h) + "px; z-index: 1; visibility: visible;\">";
    page.pageBody.append(eol);
    // A block without a file name gets an empty source, not the folder of a single page.
    const bool named = !getTag(background, "bgFilePathAbs").empty();
    const std::string source = named ? webFileName(run.exporter, background, "bgFilePathAbs") : "";
    page.pageBody += "<img src=\"" + webescape::htmlAttribute(source) + "\"  border=\"0\">";
    page.pageBody.append(eol).append("</div>").append(eol);
}

// The sound plays while the control page's examStatus is not 2; with the finish mode -1 the test
// moves on to the next question when it ends.
void writeQuestionSound(ExportRun& run, PageState& page)
{
    const std::string sound = audioObject(webFileName(run.exporter, page.pageText, "questionAudioAbs"), "ovsound");
    page.pageBody.append("<script type=\"text/javascript\">").append(eol);
    page.pageBody.append("if (parent.control.examStatus != 2) document.write('" + webescape::scriptString(sound) + "');")
        .append(eol);
    page.pageBody.append("</script>").append(eol);
    if (getTagInt(page.pageSettings, "qFinish", -2) == -1)
        page.pageBody += "<script type=\"text/javascript\"> var plyrG = document.getElementById('ovsound'); "
                         "if (plyrG) plyrG.addEventListener('ended', function () { "
                         "parent.control.qMove(parent.control.questionPos + 1); }); </script> ";
}

void writeSoundFrame(ExportRun&, PageState& page)
{
    for (const std::string_view line :
         {"<div id=\"b\" style=\"position: absolute; top: 0px; left: 0px; width: 1px; height: 1px; z-index: 1; "
          "visibility: visible;\">",
          "<iframe src=\"blank.htm\" name=\"bs\" scrolling=\"no\" width=\"1\" height=\"1\" marginwidth=\"0\" "
          "marginheight=\"0\" frameborder=\"no\"> ",
          "</iframe>", "</div>"})
        page.pageBody.append(line).append(eol);
}
