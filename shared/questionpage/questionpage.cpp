#include "questionpage.h"

#include "feedbackrules.h"
#include "filetags.h"
#include "tagtext.h"
#include "textoperations.h"


namespace questionpage {

const char* const newPageSettings =
    "<version>2</version><ResultsText>-empty45646-</ResultsText><xSize>640</xSize><ySize>434</ySize>"
    "<bgColour>clWhite</bgColour><gridColour>clGray</gridColour><numSelections>0</numSelections>"
    "<QuestionStyle>0</QuestionStyle> <tickFileAbs>0</tickFileAbs><tickFileRel>0</tickFileRel>"
    "<crossFileAbs>0</crossFileAbs><crossFileRel>0</crossFileRel><qFinish>-2</qFinish>"
    "<questionAudioAbs>0</questionAudioAbs><questionAudioRel></questionAudioRel><xSnap>30</xSnap><ySnap>30</ySnap>"
    "<isPreTest>0</isPreTest>";

const std::array<ReadKind, 9> readKinds = {{
    {"ovButton", 200, 30, "B"},
    {"ovPicture", 100, 5, "P"},
    {"ovShape", 100, 5, "S"},
    {"ovVideo", 10, 5, "V"},
    {"ovText", 100, 5, "T"},
    {"ovField", 100, 5, "F"},
    {"ovMenu", 100, 5, "M"},
    {"ovDrag", 100, 5, "D"},
    {"ovFeedback", 20, 5, "FB"},
}};

std::string pageText(std::string_view settings, std::string_view elements)
{
    std::string text = "<ovQuestion><qSettings>";
    text += settings;
    text += "</qSettings>";
    text += elements;
    text += " </ovQuestion>";
    return text;
}

std::string element(std::string_view kind, std::string_view props)
{
    std::string text = "<";
    text += kind;
    text += ">";
    // Blanks and control characters around the elements are no one's content, and setTag keeps
    // them when the element it sets is new but trims them when it replaces one: written trimmed,
    // a page's first save gives what every later one gives.
    text += trimText(props);
    text += "</";
    text += kind;
    text += ">\r\n";
    return text;
}

bool isNewerVersion(std::string_view fileText)
{
    // The settings' own version: loading takes it out, so a page saved after loading has none and
    // a version element in an object's text would otherwise be taken for the page's.
    const std::string_view settings = getTagView(getTagView(fileText, "ovQuestion"), "qSettings");
    return getTagInt(settings, "version", 0) > newestVersion;
}

namespace {

constexpr std::string_view versionOpen = "<version>";
constexpr std::string_view versionClose = "</version>";

// The text from from on with each version element of its settings taken out as removeTag takes
// one out (the parts around it trimmed and joined), in one pass; the text before from stays as it
// is. False when the settings hold none.
bool takeOutSettingsVersions(std::string& text, std::size_t from)
{
    const std::string_view part = std::string_view(text).substr(from);
    const std::string_view settings = getTagView(part, "qSettings");
    const std::size_t base = static_cast<std::size_t>(settings.data() - part.data());
    std::string result;
    result.reserve(text.size());
    result.append(text, 0, from);
    std::size_t kept = 0; // where the part after the last element taken out begins
    for (std::size_t open = settings.find(versionOpen); open != std::string_view::npos;
         open = settings.find(versionOpen, open)) {
        const std::size_t close = settings.find(versionClose, open);
        if (close == std::string_view::npos)
            break;
        result.append(trimText(part.substr(kept, base + open - kept)));
        kept = base + close + versionClose.size();
        open = close;
    }
    if (kept == 0)
        return false;
    result.append(trimText(part.substr(kept)));
    text = std::move(result);
    return true;
}

} // namespace

std::string readableText(std::string_view fileText)
{
    // Only the settings' own version elements go: one in an object's text stays where it is, and
    // every one goes at once, or each save would take out another. Joining the parts can make a
    // new element of the pieces of two, so the settings are looked at until none is left.
    // The version the text is read as goes in front at once: the page's text is large to copy.
    constexpr std::string_view readVersion = "<version>2</version> ";
    const std::string_view page = getTagView(fileText, "ovQuestion");
    std::string text;
    text.reserve(readVersion.size() + page.size());
    text.append(readVersion).append(page);
    while (takeOutSettingsVersions(text, readVersion.size())) {
    }
    return text;
}

namespace {

std::string ruleOfCriterion(const std::string& box)
{
    const std::int32_t c = getTagInt(box, "FeedbackCriteria", 0);
    std::string rule = c == 4 ? "<act>2</act>" : c == 5 ? "<act>1</act>" : "<act>0</act>";
    rule += "<fb>" + getTag(box, "id") + "</fb><ob>0</ob>";
    if (c == 0)
        rule += "<crit>0</crit>";
    else if (c == 1)
        rule += "<crit>1</crit>";
    else if (c == 3)
        rule += "<crit>2</crit><txt>" + getTag(box, "FeedbackScoreMin") + "-" + getTag(box, "FeedbackScoreMax") + "</txt>";
    else
        rule += "<crit>2</crit><txt>" + getTag(box, "FeedbackScoreMatch") + "</txt>";
    return feedbackrules::joinRules({rule});
}

} // namespace

void convertFeedbackCriteria(std::vector<ObjectElement>& objects, std::string& settings)
{
    std::vector<ObjectElement*> boxes;
    bool criteria = false;
    for (ObjectElement& object : objects) {
        if (object.kind == "ovFeedback" && boxes.size() < 20) {
            boxes.push_back(&object);
            // The element, not the word: a name or an id may hold the word, which the
            // conversion leaves, and every read would then add the rules again.
            criteria = criteria || findMarker(object.props, "<FeedbackCriteria>") != std::string::npos;
        }
    }
    if (!criteria)
        return;
    std::string rules = getTag(settings, "fbRules");
    for (ObjectElement* box : boxes) {
        rules += ruleOfCriterion(box->props);
        box->props = removeTag(box->props, "FeedbackCriteria");
    }
    settings = setTag(settings, "fbRules", rules);
}

std::string rulesWithBoxIds(std::string rules, const std::vector<NamedBox>& boxes)
{
    std::vector<std::string> linked = feedbackrules::cutRules(std::move(rules));
    for (std::string& rule : linked) {
        const std::string name = getTag(rule, "fb");
        for (const NamedBox& box : boxes) {
            if (box.name == name) {
                rule = setTag(rule, "fb", box.id);
                break;
            }
        }
    }
    return feedbackrules::joinRules(linked);
}

PageSize pageSize(std::string& settings)
{
    PageSize size{getTagInt(settings, "xSize", -1), getTagInt(settings, "ySize", -1)};
    if (size.width >= 1 && size.height >= 1)
        return size;
    switch (getTagInt(settings, "windowSize", 1)) {
    case 1: size = {800, 554}; break;
    case 2: size = {1024, 722}; break;
    default: size = {640, 434}; break;
    }
    settings = setTag(settings, "xSize", std::to_string(size.width));
    settings = setTag(settings, "ySize", std::to_string(size.height));
    return size;
}

std::string withRelativePaths(std::string settings, std::string_view pageFile)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"tickFileAbs", "tickFileRel"}, {"crossFileAbs", "crossFileRel"}, {"questionAudioAbs", "questionAudioRel"}};
    for (const auto& [absoluteTag, relativeTag] : pairs) {
        // An unchanged pair is left where it stands, so saving an unchanged page gives the same bytes.
        const std::string relative = relativePath(pageFile, getTag(settings, absoluteTag));
        if (relative != getTag(settings, relativeTag))
            settings = setTag(settings, relativeTag, relative);
    }
    return settings;
}

} // namespace questionpage
