/*
 * Builds the XML text in stages, each working on the whole string the one before left.
 * groupedByFeedbackBox puts objects under their feedback boxes, removeElements cuts what the
 * definition names, text replacement handles phrases and tag names, and xmlLines lays out the
 * result under the declaration. Grouping has to come first, because it finds boxes and members by
 * tag names that the later stages may remove or rename.
 */
#include "pagexmlexport.h"

#include "tagtext.h"
#include "textoperations.h"
#include "xmlwriter.h"

#include <array>
#include <vector>

namespace pageexport {
namespace {

constexpr int mostBoxes = 20;
constexpr int mostMembersOfKind = 100;
constexpr std::array<std::string_view, 4> memberKinds = {"ovText", "ovShape", "ovVideo", "ovPicture"};

std::string element(std::string_view name, std::string_view value)
{
    return "<" + std::string(name) + ">" + std::string(value) + "</" + std::string(name) + ">";
}

std::vector<std::string> cutElements(std::string& text, std::string_view name, int most)
{
    std::vector<std::string> values;
    std::string value;
    // The count is tested before cutNextTag runs, so an element past the limit stays in text
    // instead of being cut and lost.
    while (static_cast<int>(values.size()) < most && cutNextTag(text, name, value))
        values.push_back(value);
    return values;
}

struct Member {
    std::string_view kind;
    std::string props;
    bool placed = false;
};

// Each feedback box with its members inside "Feedback-Contents", after the objects of no box.
std::string groupedByFeedbackBox(std::string page)
{
    const std::vector<std::string> boxes = cutElements(page, "ovFeedback", mostBoxes);
    if (boxes.empty())
        return element("ovQuestion", page);
    std::vector<Member> members;
    for (std::string_view kind : memberKinds)
        for (std::string& props : cutElements(page, kind, mostMembersOfKind))
            members.push_back({kind, std::move(props)});
    std::string boxElements;
    for (const std::string& box : boxes) {
        // A box without an id takes nothing; otherwise members without a feedback value would
        // equal it. Of two boxes with the same id the first takes the members, as placed keeps
        // them from being written twice.
        const std::string id = getTag(box, "id");
        std::string contents;
        for (Member& member : members)
            if (!member.placed && !id.empty() && getTagView(member.props, "feedback") == id) {
                contents += element(member.kind, member.props);
                member.placed = true;
            }
        boxElements += element("ovFeedback", box + element("Feedback-Contents", contents));
    }
    std::string loose;
    for (const Member& member : members)
        if (!member.placed)
            loose += element(member.kind, member.props);
    return element("ovQuestion", page + loose + boxElements);
}

// "-" + prefix: the name of the first element whose name begins with the prefix.
std::string resolvedName(std::string_view text, const std::string& entry)
{
    if (!entry.starts_with('-'))
        return entry;
    std::string name = entry.substr(1);
    if (text.find("<" + name) == std::string_view::npos)
        return {};
    // The call is made for its effect on name, which it completes from the prefix: "-Result"
    // becomes "ResultsText" if that is the first element so beginning. Only that one name is then
    // removed, not others sharing the prefix.
    getTagByPrefix(text, name);
    return name;
}

void removeElements(std::string& text, const std::vector<std::string>& names)
{
    for (const std::string& entry : names) {
        const std::string name = resolvedName(text, entry);
        if (name.empty())
            continue;
        // Every element of the name goes, empty ones too: an empty one must not leave the
        // elements after it in the document.
        std::string value;
        std::size_t cut = 0;
        while (cut < exportdefinition::mostEntries && cutNextTag(text, name, value))
            ++cut;
    }
}

bool isEncodingName(std::string_view name)
{
    // "UTF-8" passes; "8859-1" fails on its first character. The name is put between quotes in the
    // declaration, so a quote in it would break the document.
    if (name.empty() || !((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z')))
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
              || c == '-'))
            return false;
    return true;
}

} // namespace

std::string xmlDocument(std::string_view pageText, const exportdefinition::Definition& definition,
                        std::string_view encoding)
{
    std::string text = groupedByFeedbackBox(getTag(pageText, "ovQuestion"));
    removeElements(text, definition.removeTags);
    for (const exportdefinition::Pair& phrase : definition.replacePhrases)
        text = replaceAll(text, phrase.from, phrase.to);
    for (const exportdefinition::Pair& tag : definition.questionTags) {
        // The angle brackets keep the match to whole tags: renaming ovText leaves ovTextBox alone.
        // Pairs run in turn, so a to b followed by b to c turns a into c.
        text = replaceAll(text, "<" + tag.from + ">", "<" + tag.to + ">");
        text = replaceAll(text, "</" + tag.from + ">", "</" + tag.to + ">");
    }
    const std::string_view declared = isEncodingName(encoding) ? encoding : "ISO-8859-1";
    return "<?xml version=\"1.0\" encoding=\"" + std::string(declared) + "\"?>\r\n" + xmlwriter::xmlLines(text);
}

} // namespace pageexport
