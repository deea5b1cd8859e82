// Feedback boxes: a hidden frame on the question page per box, the box's own page, and the
// page's feedback rules.
#include "sections.h"

#include "dragtargets.h"
#include "feedbackrules.h"
#include "ovexport.h"
#include "pageelements.h"
#include "tagtext.h"
#include "webescape.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using webescape::htmlAttribute;
using webescape::scriptString;

constexpr int maxBoxes = 100;
constexpr std::size_t idPrefixOfSuffix = 8; // characters of a box's id its suffix leaves out

// The box's suffix, which names its div, frame and page file and which the rules name it by. Made
// a safe file name part here, so that all four agree.
std::string boxSuffix(const std::string& id)
{
    return webescape::fileNamePart("fb" + id.substr(std::min(id.size(), idPrefixOfSuffix)));
}

std::string feedbackPageStart(const ExportRun& run, const std::string& box)
{
    std::string html = "<html>" + std::string(eol) + "<head>" + std::string(eol)
        + "<meta http-equiv=\"content-type\" content=\"text/html;charset=" + run.exporter.htmlCharset + "\">"
        + std::string(eol);
    // The style's comment opener stays open, as the box pages have always been written.
    for (const std::string_view line :
         {"<script type=\"text/javascript\">", "document.oncontextmenu=new Function(\"return false\");",
          "document.onselectstart=new Function(\"return false\");", "</script>",
          "<style media=\"screen\" type=\"text/css\"><!--",
          "p { margin-top: 0px; margin-bottom: 0px; padding-top: 0px; padding-bottom: 0px }", "</style>", "</head>"})
        html.append(line).append(eol);
    html += "<body marginwidth=\"0\" marginheight=\"0\" topmargin=\"0\" leftmargin=\"0\" bgcolor=\"#"
        + ovExport::htmlColour(getTag(box, "FeedbackColor"), "clWhite") + "\">" + std::string(eol);
    return html;
}

void writeBoxFrame(PageState& page, const std::string& box, const std::string& suffix)
{
    const std::string width = htmlAttribute(getTag(box, "FeedbackWidth"));
    const std::string height = htmlAttribute(getTag(box, "FeedbackHeight"));
    std::string& body = page.pageBody;
    writeDiv(body, suffix + "div", false, -1, htmlAttribute(getTag(box, "FeedbackTop")),
             htmlAttribute(getTag(box, "FeedbackLeft")), width, height, "40", "0", "hidden", eol);
    const bool framed = getTagInt(box, "FeedbackStyle", 0) == 2;
    body += "<iframe src=\"blank.htm\" name=\"" + suffix + "frame\" scrolling=\"no\" width=\"" + width + "\" height=\""
        + height + "\" marginwidth=\"0\" marginheight=\"0\" " + (framed ? "frameborder=\"yes\"> " : "frameborder=\"no\"> ");
    body.append(eol).append("</iframe>").append(eol).append("</div>").append(eol);
}

void writeBox(ExportRun& run, PageState& page, const std::string& box)
{
    const std::string id = getTag(box, "id");
    FeedbackSlot* slot = nullptr;
    for (FeedbackSlot& candidate : page.feedbackSlots)
        if (!candidate.inUse()) {
            slot = &candidate;
            break;
        }
    if (!slot)
        return; // all slots taken: the box and its objects are dropped
    *slot = {getTag(box, "FeedbackName"), id, boxSuffix(id), feedbackPageStart(run, box)};
    writeBoxFrame(page, box, slot->suffix);
    if (getTag(box, "FeedbackAudioAbs") != "0")
        slot->html += audioObject(webFileName(run.exporter, box, "FeedbackAudioAbs"), "ov") + std::string(eol);
}

// The targets of the page's drag item with that id; nullopt when the page has none.
std::optional<marking::DragTargets> dragTargetsOf(std::string pageText, std::string_view id)
{
    for (std::string block = cutTag(pageText, "ovDrag"); block.size() >= 5; block = cutTag(pageText, "ovDrag"))
        if (getTag(block, "id") == id) {
            marking::DragTargets targets;
            marking::readTargets(getTag(block, "targets"), targets);
            return targets;
        }
    return std::nullopt;
}

// A drag item's outcome is the slot it lies on plus 1 where the rules were written, but its place
// among the slots that hold a target plus 1 in the browser: the listed outcomes move over.
std::string dragOutcomesAsPlaces(std::string_view slt, const marking::DragTargets& targets)
{
    std::vector<int> places;
    if (feedbackrules::outcomeIsListed(slt, 0))
        places.push_back(0);
    int place = 0;
    for (int slot = 0; slot < marking::targetSlotCount; ++slot) {
        if (!targets.rects[static_cast<std::size_t>(slot)].holdsTarget())
            continue;
        ++place;
        if (feedbackrules::outcomeIsListed(slt, slot + 1))
            places.push_back(place);
    }
    return feedbackrules::outcomeSelection(places);
}

// An action or criterion number as the script reads it: a plain whole number as it stands,
// anything else as a string, which the script takes for no number.
std::string ruleNumber(const std::string& value)
{
    std::string_view digits = value;
    if (digits.starts_with('-'))
        digits.remove_prefix(1);
    const bool plain = !digits.empty() && digits.size() < 10 && (digits.size() == 1 || digits.front() != '0')
        && digits.find_first_not_of("0123456789") == std::string_view::npos;
    return plain ? value : "\"" + scriptString(value) + "\"";
}

void addRules(ExportRun& run, PageState& page)
{
    std::string rules = getTag(page.pageSettings, "fbRules");
    if (rules.empty())
        return;
    for (int n = 0; n < feedbackrules::maxRules; ++n) {
        const std::string inner = cutTag(rules, "ovrule");
        if (inner.empty())
            return;
        feedbackrules::Rule rule = feedbackrules::readRule(inner);
        const FeedbackSlot* slot = page.slotOf(rule.fb);
        if (!slot || slot->suffix.empty())
            continue;
        if (const auto targets = dragTargetsOf(page.pageText, rule.ob))
            rule.slt = dragOutcomesAsPlaces(rule.slt, *targets);
        run.lists.qfbackCriteriaG += "[\"" + scriptString(slot->suffix) + "\",\"" + scriptString(rule.ob) + "\","
            + ruleNumber(rule.act) + "," + ruleNumber(rule.crit) + ",\"" + scriptString(rule.txt) + "\",\""
            + scriptString(rule.slt) + "\"], ";
    }
}

} // namespace

void writeFeedbackBoxes(ExportRun& run, PageState& page)
{
    page.cutBlocks("ovFeedback", maxBoxes, [&](const std::string& box) { writeBox(run, page, box); });
    addRules(run, page);
}
