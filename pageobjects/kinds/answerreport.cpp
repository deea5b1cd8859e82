/*
 * Assembles one answer's report text line by line, leaving out the name, results text and mark
 * when there are none; page is used only to expand the results text.
 */
#include "answerreport.h"

#include "editormainwindow.h"
#include "emptyvalue.h"
#include "hundredths.h"
#include "pagewindow.h"
#include "textoperations.h"

namespace {

// Language texts.
constexpr int noAnswerLine = 161;
constexpr int answerLine = 162;
constexpr int reportMarkLine = 163;

} // namespace

std::string reportLines(const AnswerReport& lines, PageWindow& page)
{
    std::string report = lines.heading;
    if (lines.name != emptyValue)
        report += ": " + lines.name;
    report += crLf;
    if (!lines.resultsText.empty() && lines.resultsText != emptyValue)
        report += page.relays().expandTextReference(lines.resultsText) + crLf;
    if (lines.answer.empty())
        report += languageText(noAnswerLine) + crLf;
    else
        report += languageText(answerLine) + ": " + lines.answer + crLf;
    // Tests whether a mark is present, not its value, so a counted mark of zero still gets its
    // line.
    if (lines.mark)
        report += languageText(reportMarkLine) + ": " + hundredthsText(*lines.mark) + crLf;
    return report + crLf;
}
