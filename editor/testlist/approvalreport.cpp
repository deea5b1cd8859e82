#include "approvalreport.h"

#include "codepage.h"
#include "datestamp.h"
#include "emptyvalue.h"
#include "tagtext.h"

#include <algorithm>
#include <cstdio>

namespace approvalreport {

namespace {

constexpr std::string_view approvalPrefix = "Approval";
constexpr int maxTitleCandidates = 60;
constexpr int maxApprovals = 100;

std::string rule()
{
    return std::string(31, '_');
}

// "09:05 3/7/2026".
std::string printedTime(const platform::LocalTime& time)
{
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d %d/%d/%04d", time.hour, time.minute, time.day, time.month,
                  time.year);
    return text;
}

// The text of the first text object named "Title" among the first ones of the page; the text
// objects looked at are taken out of pageText.
std::string takeTitle(std::string& pageText)
{
    std::string object;
    for (int i = 0; i < maxTitleCandidates && cutNextTag(pageText, "ovText", object); ++i) {
        if (getTag(object, "textName") != "Title")
            continue;
        const std::string title = getTag(object, "ovString");
        return title == emptyValue ? std::string() : title;
    }
    return {};
}

// One line per approval element of the page ("Approval" and "Approval" + a person's name) that
// holds a stamp, sorted; the elements are taken out of pageText. "0" stands for not approved.
std::vector<std::string> takeApprovals(const Texts& texts, std::string& pageText)
{
    std::vector<std::string> lines;
    for (int i = 0; i < maxApprovals; ++i) {
        std::string name(approvalPrefix);
        // Without such an element the search falls back on another one, which is no approval.
        if (getTagByPrefix(pageText, name).empty() || !name.starts_with(approvalPrefix))
            break;
        std::string stamp;
        if (!cutNextTag(pageText, name, stamp))
            break;
        if (stamp != "0")
            lines.push_back(texts.approvedBy + " " + name.substr(approvalPrefix.size()) + " " + texts.on + " " +
                            dateStampText(stamp, 0));
    }
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return codepage::compareIgnoringCase(a, b) < 0;
    });
    return lines;
}

} // namespace

std::vector<Line> heading(const Texts& texts, std::string_view testName, std::string_view examinerName,
                          const platform::LocalTime& now)
{
    return {{texts.test + ": " + std::string(testName), Emphasis::testName},
            {std::string(examinerName), Emphasis::examiner},
            {texts.printed + ": " + printedTime(now)},
            {},
            {rule()}};
}

std::vector<Line> pageBlock(const Texts& texts, int number, std::string_view pageName, std::string pageText)
{
    std::vector<Line> lines = {
        {},
        {texts.page + " " + std::to_string(number) + ": " + std::string(pageName), Emphasis::pageHeading},
        {texts.title + ": " + takeTitle(pageText)},
        {},
    };
    for (std::string& approval : takeApprovals(texts, pageText))
        lines.push_back({std::move(approval)});
    lines.push_back({rule()});
    return lines;
}

} // namespace approvalreport
