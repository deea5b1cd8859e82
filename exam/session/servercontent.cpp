/*
 * Prepares a server's content list for display. sortedRecords cuts the list into records and
 * orders them, pageContent picks the indexes a selector leads to, and entryDescription and
 * entryButton make the text and button of one record. The indexes are only valid for the same
 * sorted vector that was passed to pageContent. Fields are read from the record text at each use,
 * with a default for a missing one.
 */
#include "servercontent.h"

#include "codepage.h"
#include "tagescape.h"
#include "tagtext.h"

#include <QString>

#include <algorithm>

namespace servercontent {
namespace {

// Read the other way round, a whoTakes of 0 admits user type 0, 1 admits 0 and 1, 2 only type 1, 3
// all three, 4 types 1 and 2, and anything higher only type 2.
bool allowsUserType(int whoTakes, int userType)
{
    switch (userType) {
    case 0: return whoTakes < 2 || whoTakes == 3;
    case 1: return whoTakes >= 1 && whoTakes <= 4;
    case 2: return whoTakes >= 3;
    default: return false;
    }
}

} // namespace

// "a<b>c" becomes "ac", and "2 < 3" stays whole because it has no ">". In "a>b<c" both signs are
// present but none closes the "<", so only the "<" itself is lost and "a>bc" remains.
std::string stripMarkup(std::string_view text)
{
    std::string result;
    std::string_view rest = text;
    while (rest.find('<') != std::string_view::npos && rest.find('>') != std::string_view::npos) {
        const std::size_t open = rest.find('<');
        result += rest.substr(0, open);
        rest.remove_prefix(open + 1);
        // The ">" may have stood before the "<": then nothing more goes, as no ">" follows.
        const std::size_t close = rest.find('>');
        if (close == std::string_view::npos)
            break;
        rest.remove_prefix(close + 1);
    }
    return result + std::string(rest);
}

// Markup goes before unescaping, so an escaped "&lt;b&gt;" survives and is shown as "<b>"; the
// other order would strip it.
std::string shownText(std::string_view text)
{
    return unescapeTagText(stripMarkup(text));
}

std::vector<std::string> sortedRecords(std::string_view list)
{
    struct Keyed {
        QString key;
        std::string record;
    };
    std::vector<Keyed> keyed;
    std::size_t at = 0;
    while (keyed.size() < recordLimit) {
        const std::optional<std::string_view> record = nextElement(list, "ovCRec", at);
        if (!record || record->empty())
            break;
        // The record's text follows the name in the key, so equal names are ordered by it. Keys
        // are built once here rather than at each comparison.
        const std::string key = getTag(*record, "name") + "<ovCRec>" + std::string(*record) + "</ovCRec>";
        keyed.push_back({codepage::toQString(key), std::string(*record)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return QString::compare(a.key, b.key, Qt::CaseInsensitive) < 0;
    });
    std::vector<std::string> records;
    records.reserve(keyed.size());
    for (Keyed& entry : keyed)
        records.push_back(std::move(entry.record));
    return records;
}

PageContent pageContent(const std::vector<std::string>& records, std::string_view selector, bool useDisplayTags)
{
    PageContent page;
    const auto recordsWhere = [&](auto shown) {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (shown(records[i]))
                page.records.push_back(i);
    };
    // Without display tags, two passes put all messages before all courses; a single pass would
    // mix them in name order.
    if (selector.empty()) {
        if (useDisplayTags) {
            recordsWhere([](const std::string& r) { return getTagInt(r, "homepage", 0) != 0; });
        } else {
            recordsWhere([](const std::string& r) { return getTagInt(r, "type", -1) == message; });
            recordsWhere([](const std::string& r) { return getTagInt(r, "type", -1) == course; });
        }
        return page;
    }
    if (selector.starts_with("Course"))
        selector.remove_prefix(6);
    else if (selector.starts_with("ServerMenu"))
        selector.remove_prefix(10);
    const auto chosen = std::find_if(records.begin(), records.end(),
                                     [&](const std::string& r) { return getTagView(r, "id") == selector; });
    if (chosen == records.end())
        return page;
    // Anything but a course is shown alone and leaves the title unset, as does an id that no
    // record has.
    if (getTagInt(*chosen, "type", -1) != course) {
        page.records.push_back(static_cast<std::size_t>(chosen - records.begin()));
        return page;
    }
    page.title = getTag(*chosen, "name");
    const std::string& courseRecord = *chosen;
    // A course names its members as "<c>id</c>", but they are listed in the order of the records,
    // not in the order the course gives.
    recordsWhere([&](const std::string& r) {
        return courseRecord.find("<c>" + getTag(r, "id") + "</c>") != std::string::npos;
    });
    return page;
}

std::string entryDescription(std::string_view record, std::string_view userData)
{
    std::string description = shownText(getTagView(record, "description"));
    if (getTagInt(record, "type", -1) != test)
        return description;
    // The count is looked up under the test's id, so id 12 reads the tag "ccount12".
    const int results = getTagInt(userData, "ccount" + getTag(record, "id"), 0);
    if (results <= 0)
        return description;
    if (!description.empty())
        description += "\r\n\r\n";
    return description + "Results: " + std::to_string(results);
}

std::optional<EntryButton> entryButton(std::string_view record, int userType)
{
    const int type = getTagInt(record, "type", -1);
    // The comparison relies on the numbering of Type: course to lesson are 0 to 3, and message
    // lies just above.
    if (type < course || type > lesson)
        return std::nullopt;
    const bool canTake = getTagInt(record, "takewith", 0) != 1;
    const bool notManual = getTagInt(record, "manualr", 0) < 2;
    // A missing status reads as 0 and makes the entry unavailable, while a missing takewith or
    // manualr does not restrict it.
    const bool available = getTagInt(record, "status", 0) == 1;
    const bool allowed = allowsUserType(getTagInt(record, "whotakes", 0), userType);
    EntryButton button;
    button.choosable = canTake && notManual && available && allowed;
    const std::string id = getTag(record, "id");
    // A course can be opened for viewing even when choosable is false.
    if (type == course) {
        button.name = "Course" + id;
        button.caption = "View";
        button.enabled = true;
        return button;
    }
    button.name = "Start" + id;
    // Later captions replace earlier ones, so "Unavailable" wins over "Manual Only", and that over
    // "Browser Only". A user type that is not allowed changes no caption: the button reads "Start"
    // but is disabled.
    button.caption = canTake ? "Start" : "Browser Only";
    if (!notManual)
        button.caption = "Manual Only";
    if (!available)
        button.caption = "Unavailable";
    button.enabled = button.choosable;
    return button;
}

} // namespace servercontent
