/*
 * Turns a control's hint into the text to show, working only from the HintSources passed in and a
 * check of the disk, with no state kept between calls. resolveHint reads the number and fetches
 * the language text, then adds the page's approvals or, when pathHints has a row for the number,
 * the chosen file's paths. A further control that picks a file needs just a row in that table,
 * provided its settings text is among the sources.
 */
#include "hintresolution.h"

#include "codepage.h"
#include "datestamp.h"
#include "integertext.h"
#include "paths.h"
#include "tagtext.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int hintCount = 390;
constexpr int approvalsHint = 337;
// Bounds the loop in approvalLines, so it ends whatever the settings text holds. Approvals of "0"
// count towards the limit too.
constexpr int approvalLimit = 100;
constexpr std::string_view crlf = "\r\n";

// Where the file a hint describes is stored: the tag pair and the settings text holding it.
struct PathHint {
    int hint;
    const char* absTag;
    const char* relTag;
    std::string InspectorPanelTexts::*panel; // nullptr: the current test list's settings
};

// Searched by hint number, so the rows can stand in any order, but each number may appear only
// once: a later row with the same number would never be reached.
const PathHint pathHints[] = {
    {55, "bgFilePathAbs", "bgFilePathRel", &InspectorPanelTexts::shownPageSettings},
    {59, "tickFileAbs", "tickFileRel", &InspectorPanelTexts::shownPageSettings},
    {62, "crossFileAbs", "crossFileRel", &InspectorPanelTexts::shownPageSettings},
    {66, "questionAudioAbs", "questionAudioRel", &InspectorPanelTexts::shownPageSettings},
    {205, "FeedbackAudioAbs", "FeedbackAudioRel", &InspectorPanelTexts::shownFeedbackProps},
    {106, "picFilePathAbs", "picFilePathRel", &InspectorPanelTexts::shownPictureProps},
    {109, "picDownFilePathAbs", "picDownFilePathRel", &InspectorPanelTexts::shownPictureProps},
    {112, "picOverFilePathAbs", "picOverFilePathRel", &InspectorPanelTexts::shownPictureProps},
    {116, "picAudioAbs", "picAudioRel", &InspectorPanelTexts::shownPictureProps},
    {161, "videoFilePathAbs", "videoFilePathRel", &InspectorPanelTexts::shownVideoProps},
    {144, "ButtonSound1", "ButtonSound1Rel", &InspectorPanelTexts::shownButtonProps},
    {150, "ButtonSound2", "ButtonSound2Rel", &InspectorPanelTexts::shownButtonProps},
    {153, "ButtonSound3", "ButtonSound3Rel", &InspectorPanelTexts::shownButtonProps},
    {1, "s1", "s1r", &InspectorPanelTexts::shownButtonProps},
    {282, "s2", "s2r", &InspectorPanelTexts::shownButtonProps},
    {283, "s3", "s3r", &InspectorPanelTexts::shownButtonProps},
    {284, "tf1", "tf1r", &InspectorPanelTexts::shownButtonProps},
    {285, "tf2", "tf2r", &InspectorPanelTexts::shownButtonProps},
    {286, "tf3", "tf3r", &InspectorPanelTexts::shownButtonProps},
    {287, "tf4", "tf4r", &InspectorPanelTexts::shownButtonProps},
    {288, "tf5", "tf5r", &InspectorPanelTexts::shownButtonProps},
    {289, "tf6", "tf6r", &InspectorPanelTexts::shownButtonProps},
    {290, "tf7", "tf7r", &InspectorPanelTexts::shownButtonProps},
    {173, "dragFilePathAbs", "dragFilePathRel", &InspectorPanelTexts::shownDragProps},
    {176, "dragDownFilePathAbs", "dragDownFilePathRel", &InspectorPanelTexts::shownDragProps},
    {179, "dragOverFilePathAbs", "dragOverFilePathRel", &InspectorPanelTexts::shownDragProps},
    {188, "usrLstFileAbs", "usrLstFileRel", nullptr},
    {291, "LogoFileAbs", "LogoFileRel", nullptr},
};

// "Name: date" per approval of the page ("Approval" + name), sorted without regard to case,
// each followed by CR LF; approvals of "0" are left out.
std::string approvalLines(std::string settings)
{
    std::vector<std::string> lines;
    for (int taken = 0; taken < approvalLimit; ++taken) {
        std::string name = "Approval";
        // name goes in as the prefix and comes back as the full tag name, which the removal and
        // the substr(8) below rely on. The 8 is the length of "Approval", so "ApprovalQA" is
        // listed as "QA".
        const std::string value = getTagByPrefix(settings, name);
        if (value.empty())
            break;
        // Taking the tag out of this local copy lets the next search find the next approval. It
        // has to happen for "0" values as well, or the loop would keep meeting the same one.
        settings = removeTag(settings, name);
        if (value != "0")
            lines.push_back(name.substr(8) + ": " + dateStampText(value, 0));
    }
    std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return codepage::lowerCase(a) < codepage::lowerCase(b);
    });
    std::string joined;
    for (const std::string& line : lines)
        joined += line + std::string(crlf);
    return joined;
}

} // namespace

std::string resolveHint(std::string_view hint, const HintSources& sources)
{
    const std::optional<std::int32_t> number = readInt32(hint);
    // -1 stands for a hint that isn't a number and sends it down the same branch as numbers out of
    // range: "autoSave" gives "Save", while "390" is shown as it is.
    const int n = number ? *number : -1;
    if (n < 0 || n >= hintCount)
        return std::string(hint.starts_with("auto") ? hint.substr(4) : hint);
    std::string shown = sources.hintText(n);
    if (n == approvalsHint) {
        if (sources.pageSettings)
            shown += std::string(crlf) + std::string(crlf) + approvalLines(*sources.pageSettings);
        return shown;
    }
    const auto path = std::find_if(std::begin(pathHints), std::end(pathHints),
                                   [n](const PathHint& row) { return row.hint == n; });
    if (path == std::end(pathHints))
        return shown;
    // A null panel means the file belongs to the test list, as for hints 188 and 291. Both sides
    // are strings inside sources, so the reference binds without a copy.
    const std::string& source = path->panel ? sources.shown.*(path->panel) : sources.listSettings;
    const std::string absolute = getTag(source, path->absTag);
    // No file chosen (and no element to take one from).
    if (absolute.empty() || absolute == "0")
        return shown;
    // After a blank line come the relative path and, below it, the absolute one. Only the absolute
    // path is looked up on disk, each time the hint is resolved, so a file deleted in the meantime
    // is marked the next time.
    shown += std::string(crlf) + std::string(crlf) + getTag(source, path->relTag) + std::string(crlf) + absolute;
    if (!paths::isExistingFile(absolute))
        shown += std::string(crlf) + "(" + sources.fileMissing + ")";
    return shown;
}
