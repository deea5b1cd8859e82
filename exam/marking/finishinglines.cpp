#include "finishinglines.h"

#include "resultslines.h"
#include "tagtext.h"
#include "textoperations.h"

#include <cstdio>

namespace finishing {
namespace {

enum Text {
    examinerText = 92,
    madeText = 93,
    startedText = 89,
    finishedText = 90,
    incorrectHeading = 136,
    correctHeading = 137,
};

constexpr std::string_view ruleLine = "<line>_________________________________________________________________________</line>";

void add(std::vector<std::string>& lines, std::string line)
{
    resultslines::addResultsLine(lines, std::move(line));
}

void addReports(std::vector<std::string>& lines, const std::string& heading, const std::vector<std::string>& reports)
{
    add(lines, " ");
    add(lines, std::string(ruleLine));
    add(lines, " ");
    add(lines, resultslines::line(heading, "<ovBold><size>12</size>"));
    add(lines, " ");
    for (const std::string& line : reports)
        add(lines, line);
}

} // namespace

std::optional<std::size_t> addHeaderLines(std::vector<std::string>& lines, std::string_view settingsText,
                                          const testmarking::LanguageTexts& texts)
{
    const std::string testName = getTag(settingsText, "TestName");
    if (testName != "0") {
        add(lines, resultslines::line(testName, "<size>12</size><ovBold>"));
        add(lines, " ");
    }
    const std::string examiner = getTag(settingsText, "ExaminerName");
    if (examiner != "0") {
        if (examiner.find("noauthor") == std::string::npos)
            add(lines, resultslines::line(texts(examinerText) + " " + replaceAll(examiner, "nocreatedate", ""),
                                          "<size>10</size><ovbold>"));
        if (examiner.find("nocreatedate") == std::string::npos)
            add(lines, resultslines::line(texts(madeText) + " " + getTag(settingsText, "creationDisplayDate"), "<ovItalic>"));
    }
    add(lines, " ");
    std::optional<std::size_t> firstPlaceholder;
    if (getTagInt(settingsText, "isSurvey", 0) == 0) {
        firstPlaceholder = lines.size();
        for (int k = 0; k < 8; ++k)
            add(lines, "<size>4</size>");
    }
    resultslines::appendCustomResultsText(lines, settingsText, "customresultstext1");
    add(lines, resultslines::line(texts(startedText) + " " + getTag(settingsText, "testStartDisplayDate"), "<ovItalic>"));
    add(lines, resultslines::line(texts(finishedText) + " " + getTag(settingsText, "testEndDisplayDate"), "<ovItalic>"));
    return firstPlaceholder;
}

void addQuestionReports(std::vector<std::string>& lines, const std::vector<std::string>& incorrectLines,
                        const std::vector<std::string>& correctLines, std::string_view settingsText,
                        const testmarking::LanguageTexts& texts)
{
    addReports(lines, texts(incorrectHeading), incorrectLines);
    if (!correctLines.empty())
        addReports(lines, texts(correctHeading), correctLines);
    resultslines::appendCustomResultsText(lines, settingsText, "customresultstext3");
}

int resultsViewOf(std::string_view settingsText)
{
    const int detailed = getTagInt(settingsText, "showResults", 0);
    const int summary = getTagInt(settingsText, "showResultsSummary", 0);
    if (detailed == 0 && summary == 1)
        return 1;
    if (detailed == 1 && summary == 0)
        return 2;
    if (detailed == 1 && summary == 1)
        return getTagInt(settingsText, "ResultsSummaryPriority", 0) == 1 ? 3 : 4;
    return 0;
}

std::string automaticResultsName(const platform::LocalTime& now, std::uint32_t number)
{
    char stamp[96];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d%03d", now.year, now.month, now.day, now.hour, now.minute,
                  now.second, now.millisecond);
    return "r" + std::string(stamp) + std::to_string(number) + ".ovr";
}

} // namespace finishing
