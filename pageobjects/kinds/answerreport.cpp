#include "answerreport.h"

#include "editormainwindow.h"
#include "hundredths.h"
#include "pagewindow.h"

namespace {

constexpr const char* emptyValue = "-empty45646-";
constexpr const char* lineEnd = "\r\n";

// Language texts.
constexpr int noAnswerLine = 161;
constexpr int answerLine = 162;
constexpr int markLine = 163;

} // namespace

std::string reportLines(const AnswerReport& lines, PageWindow& page)
{
    std::string report = lines.heading;
    if (lines.name != emptyValue)
        report += ": " + lines.name;
    report += lineEnd;
    if (!lines.resultsText.empty() && lines.resultsText != emptyValue)
        report += page.expandTextReference(lines.resultsText) + lineEnd;
    if (lines.answer.empty())
        report += languageText(noAnswerLine) + lineEnd;
    else
        report += languageText(answerLine) + ": " + lines.answer + lineEnd;
    if (lines.mark)
        report += languageText(markLine) + ": " + hundredthsText(*lines.mark) + lineEnd;
    return report + lineEnd;
}
