/*
 * Appends an answer element's hidden tick and cross to the page body and builds the script that
 * hides them again. Both sides meet only through the element ids, the key followed by "tick" or
 * "cross", so a changed suffix must change in the writer and in the script alike.
 */
#include "answersigns.h"

#include "pageelements.h"
#include "tagtext.h"
#include "webescape.h"

void writeTickAndCross(ExportRun& run, PageState& page, std::string_view key, std::int64_t top, std::int64_t left)
{
    struct Sign {
        const char* suffix;
        const char* pictureTag;
        const char* builtIn;
    };
    for (const Sign sign : {Sign{"tick", "tickFileAbs", "tick.gif"}, Sign{"cross", "crossFileAbs", "cross.gif"}}) {
        const std::string own = getTag(page.pageText, sign.pictureTag);
        const std::string picture =
            own == "0" || own.empty() ? sign.builtIn : webFileName(run.exporter, page.pageText, sign.pictureTag);
        std::string& body = page.pageBody;
        body += "<div id=\"" + webescape::htmlAttribute(std::string(key) + sign.suffix)
            + "\" style=\"position: absolute; top: " + std::to_string(top) + "px; left: " + std::to_string(left)
            + "px; width: 40px; height: 40px; z-index: 30; visibility: hidden;\">";
        body.append(eol);
        body += "<img src=\"" + webescape::htmlAttribute(picture)
            + "\" width=\"40\" height=\"40\" border=\"0\" cache=\"true\">";
        body.append(eol).append("</div>").append(eol);
    }
}

void writeCornerTickAndCross(ExportRun& run, PageState& page, std::string_view key, std::string_view block,
                             std::string_view prefix)
{
    constexpr std::int64_t aboveBottom = 20, leftOfRight = 10;
    // Widened to 64 bits before adding, so large stored positions and sizes cannot overflow an
    // int; an absent tag counts as 0.
    const auto value = [&](const char* name) { return std::int64_t{getTagInt(block, std::string(prefix) + name, 0)}; };
    // With Top 100, Height 30, Left 50 and Width 200 the pictures start at 110, 240 and so reach
    // 20 pixels below the element and 30 beyond its right edge.
    writeTickAndCross(run, page, key, value("Top") + value("Height") - aboveBottom,
                      value("Left") + value("Width") - leftOfRight);
}

std::string hideTickAndCross(std::string_view scriptKey)
{
    const std::string key(scriptKey);
    // Only single quotes appear here, so the statements fit inside a double-quoted event
    // attribute; the key goes in unescaped.
    return "document.getElementById('" + key + "tick').style.visibility = 'hidden'; document.getElementById('" + key
        + "cross').style.visibility = 'hidden';";
}
