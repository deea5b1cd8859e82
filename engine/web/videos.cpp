// Videos on the web page: a div per video holding an HTML5 video element that a script writes,
// starting by itself unless the candidate is to start it, and moving the test on at its end when
// the page finishes with its videos. No current browser plays Flash: a Flash movie keeps its
// empty div, as the exam program leaves an empty panel.
#include "sections.h"

#include "codepage.h"
#include "pageelements.h"
#include "paths.h"
#include "tagtext.h"
#include "webescape.h"

#include <cstdint>

namespace {

using webescape::htmlAttribute;

constexpr int maxVideos = 100;
constexpr int objectInset = 2;          // the player lies inside the div's width and height by this
constexpr int controlBarHeight = 40;    // the player's controls below the picture
constexpr int finishWithVideos = 0;     // qFinish: the page ends when its videos end
constexpr std::string_view noVideo = "0";

bool isFlashMovie(const std::string& file)
{
    return codepage::lowerCase(paths::extension(file)) == ".swf";
}

struct VideoSize {
    std::int64_t width, height; // of the player; the div's height is the player's
};

VideoSize videoSize(const std::string& video, bool controls)
{
    const std::int64_t width = std::int64_t{getTagInt(video, "VideoWidth", 10)} - objectInset;
    const std::int64_t height = std::int64_t{getTagInt(video, "VideoHeight", 10)} - objectInset;
    return {width, controls ? height + controlBarHeight : height};
}

// The line that writes the player, starting by itself or not.
std::string playerLine(const std::string& file, const VideoSize& size, bool controls, bool autoplay)
{
    const std::string player = "<video id=\"ovvid\" src=\"" + htmlAttribute(file) + "\" width=\"" + std::to_string(size.width)
        + "\" height=\"" + std::to_string(size.height) + "\"" + (controls ? " controls" : "") + (autoplay ? " autoplay" : "")
        + "></video>";
    return "document.write('" + webescape::scriptString(player) + "');" + std::string(eol);
}

// Form A waits for the candidate, form B (in a feedback box) starts at once, form C starts unless
// the test's status is 2. Whether the form is C.
bool writePlayerScript(std::string& markup, const std::string& video, const std::string& file, const VideoSize& size,
                       bool controls)
{
    markup.append("<script type=\"text/javascript\">").append(eol);
    bool formC = false;
    if (getTag(video, "videoAutoStart") == "0" && controls) {
        markup += playerLine(file, size, controls, false);
    } else if (getTag(video, "feedback") != "0") {
        markup += playerLine(file, size, controls, true);
    } else {
        formC = true;
        // A single page shown on its own (a preview) has no control page: its video starts.
        markup.append("if (!parent.control || parent.control.examStatus != 2) {").append(eol);
        markup += playerLine(file, size, controls, true);
        markup.append("}").append(eol).append("else {").append(eol);
        markup += playerLine(file, size, controls, false);
        markup.append("}").append(eol);
    }
    markup.append("</script>").append(eol);
    return formC;
}

// The video's end moves the test on to the next question: the player just written in the same div.
constexpr std::string_view finishScript =
    "<script type=\"text/javascript\"> document.currentScript.parentNode.getElementsByTagName('video')[0]"
    ".addEventListener('ended', function () { if (parent.control) parent.control.qMove(parent.control.questionPos + 1); "
    "}); </script> ";

void writeVideo(PageState& page, const ExportRun& run, const std::string& video, int n)
{
    const std::string file = webFileName(run.exporter, video, "videoFilePathAbs");
    if (file == noVideo || file == std::string(singlePageFolder) + std::string(noVideo))
        return;
    const bool controls = getTag(video, "videoShowControls") == "1";
    const VideoSize size = videoSize(video, controls);
    std::string markup;
    writeDiv(markup, htmlAttribute(getTag(video, "id") + std::to_string(n) + "div"), false, -1,
             htmlAttribute(getTag(video, "VideoTop")), htmlAttribute(getTag(video, "VideoLeft")),
             htmlAttribute(getTag(video, "VideoWidth")), std::to_string(size.height), "20", "0", "visible", eol);
    if (!isFlashMovie(file)) {
        const bool formC = writePlayerScript(markup, video, file, size, controls);
        if (formC && getTagInt(page.pageSettings, "qFinish", -2) == finishWithVideos)
            markup += finishScript;
    }
    markup.append("</div>").append(eol);
    page.place(getTag(video, "feedback"), markup);
}

} // namespace

void writeVideos(ExportRun& run, PageState& page)
{
    int n = 0;
    page.cutBlocks("ovVideo", maxVideos, [&](const std::string& video) { writeVideo(page, run, video, n++); });
}
