// The approval report of the current list: every page with its title and approvals, composed in
// PrintArea and printed on the printer the author chooses.
#include "ttest.h"

#include "approvalreport.h"
#include "codepage.h"
#include "documentprinting.h"
#include "editorprinter.h"
#include "ovfile.h"
#include "paths.h"
#include "tagtext.h"
#include "testlisthost.h"
#include "tovprog.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

enum ApprovalReportText {
    reportPageWord = 2,
    reportCaption = 490,
    reportTestWord = 491,
    reportSaveOpenPages = 492,
    reportTitleWord = 493,
    reportApprovedBy = 494,
    reportApprovedOn = 495,
    reportPrintedWord = 496,
    reportNotPrinted = 566,
};

QTextCharFormat approvalReportFormat(approvalreport::Emphasis emphasis, const QFont& plain)
{
    using approvalreport::Emphasis;
    QFont font = plain;
    font.setBold(emphasis == Emphasis::testName || emphasis == Emphasis::pageHeading);
    if (emphasis == Emphasis::testName)
        font.setPointSizeF(plain.pointSizeF() + 4);
    else if (emphasis == Emphasis::examiner)
        font.setPointSizeF(plain.pointSizeF() + 6);
    QTextCharFormat format;
    format.setFont(font);
    return format;
}

// Each line its own paragraph; an empty one keeps the height of its format.
void fillApprovalReport(QTextDocument& document, const std::vector<approvalreport::Line>& lines, const QFont& plain)
{
    document.clear();
    QTextCursor cursor(&document);
    bool first = true;
    for (const approvalreport::Line& line : lines) {
        const QTextCharFormat format = approvalReportFormat(line.emphasis, plain);
        if (!first)
            cursor.insertBlock();
        first = false;
        cursor.setBlockCharFormat(format);
        cursor.insertText(codepage::toQString(line.text), format);
    }
}

} // namespace

void TTest::PrintApprovalReport()
{
    if (currentList < 0 || !checkOpenPagesSaved(reportSaveOpenPages))
        return;
    QPrinter& printer = editorPrinter();
    QPrintDialog PrinterTL(&printer, this);
    PrinterTL.setObjectName(QStringLiteral("PrinterTL"));
    if (!choosePrinter(PrinterTL))
        return;

    const int count = static_cast<int>(
        std::min(listSlots[static_cast<std::size_t>(currentList)].list.references.size(), testlistfile::maxReferences));
    TovProg* progress = host->progressWindow();
    if (progress) {
        progress->initProgress(0, count);
        progress->showProgress(0, text(reportCaption), text(reportPageWord));
    }
    // The progress window is drawn before the work starts; the author's input waits, so the list
    // stays as it is.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ListSlot& slot = listSlots[static_cast<std::size_t>(currentList)];

    const approvalreport::Texts texts{text(reportPageWord),   text(reportTestWord),   text(reportTitleWord),
                                      text(reportApprovedBy), text(reportApprovedOn), text(reportPrintedWord)};
    const std::string testName = getTag(slot.list.settingsText, "TestName");
    std::vector<approvalreport::Line> lines =
        approvalreport::heading(texts, testName, getTag(slot.list.settingsText, "ExaminerName"), platform::clock().localNow());
    for (int i = 0; i < count; ++i) {
        if (progress)
            progress->setProgressCount(i);
        // Finding the page brings the reference's paths up to date; the list counts no change.
        const std::string page = testlistfile::resolveReference(slot.list.references[static_cast<std::size_t>(i)], slot.listPath);
        // A page that is missing or that the envelope cannot open is left out; its number stays.
        envelope::Read read = page.empty() ? envelope::Read{} : envelope::openFile(page);
        if (read.status != envelope::Status::Ok || read.text.empty())
            continue;
        for (approvalreport::Line& line :
             approvalreport::pageBlock(texts, i + 1, paths::fileName(paths::changeExtension(page, "")), std::move(read.text)))
            lines.push_back(std::move(line));
    }
    fillApprovalReport(*PrintArea, lines, font());
    const bool printed =
        printDocument(*PrintArea, printer, oneInchPageRect(printer), QStringLiteral("Orvandel: ") + codepage::toQString(testName));
    if (progress)
        progress->hide();
    if (!printed)
        showMessage(text(reportNotPrinted));
}
