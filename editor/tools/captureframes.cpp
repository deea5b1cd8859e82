/*
 * Turns a browse button's name and the caller's current step into shown or hidden pictures and a
 * new step. Pictures are found by searching their property text for the name element. No step is
 * stored here, so the caller has to keep the returned number and pass it in with the next press.
 */
#include "captureframes.h"

#include "ovobject.h"
#include "toolpages.h"

#include <algorithm>

namespace captureframes {
namespace {

constexpr int lastStep = 100;

bool holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The frame pictures of number n (a name beginning "<frame word> n" and ending there) shown or
// hidden, and with select also selected or deselected.
void setFrames(ToolPage& page, const std::string& frameWord, int n, bool shown, bool select)
{
    // The closing "</" ends the number: without it, frame 1 would also match frames 10 to 19 and
    // 100.
    const std::string name = "<PictureName>" + frameWord + " " + std::to_string(n) + "</";
    const auto ofFrame = [&name](const std::string& props) { return holds(props, name); };
    for (ovObject* picture : existingObjectsOf(page, KindIndex::picture, ofFrame)) {
        picture->SetContentPosition(false, 0, 0, shown);
        if (select)
            picture->SetSelected(shown);
    }
}

void hideAllButFirst(ToolPage& page, const std::string& frameWord)
{
    const std::string frame = "<PictureName>" + frameWord + " ";
    const std::string first = "<PictureName>" + frameWord + " 1</PictureName>";
    const auto laterFrame = [&](const std::string& props) {
        return holds(props, frame) && !holds(props, "<PictureName>Mouse") && !holds(props, first);
    };
    for (ovObject* picture : existingObjectsOf(page, KindIndex::picture, laterFrame))
        picture->SetContentPosition(false, 0, 0, false);
}

} // namespace

std::optional<int> step(ToolPage& page, const std::string& frameWord, std::string_view button, int browseStep)
{
    if (button != "capRewind" && button != "CapNext" && button != "CapBack" && button != "capFF")
        return std::nullopt;
    page.selection().deselectAll();
    if (button == "capRewind") {
        hideAllButFirst(page, frameWord);
        return 1;
    }
    if (button == "CapNext") {
        // The clamp keeps the result within 1 to 100: step 0 gives frame 1, and step 100 is cut to
        // 99 and gives frame 100 again.
        const int next = std::clamp(browseStep, 0, lastStep - 1) + 1;
        setFrames(page, frameWord, next, true, true);
        return next;
    }
    if (button == "CapBack") {
        // The lower bound of 2 keeps frame 1 from being hidden: at step 1 this hides frame 2 and
        // returns 1.
        const int current = std::clamp(browseStep, 2, lastStep);
        setFrames(page, frameWord, current, false, true);
        return current - 1;
    }
    for (int n = 2; n < lastStep; ++n)
        setFrames(page, frameWord, n, true, false);
    return lastStep;
}

} // namespace captureframes
