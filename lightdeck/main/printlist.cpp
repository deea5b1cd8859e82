// The current set printed: laid out in PrintArea and printed on the printer the author chooses,
// one inch in from the paper's edges.
#include "tmainform.h"

#include "codepage.h"
#include "documentprinting.h"
#include "editorprinter.h"
#include "setprinting.h"
#include "tagtext.h"
#include "tovprog.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

enum PrintListText {
    pageWord = 46,
    progressCaption = 84,
    notPrinted = 160,
};

// Each size holds for the lines of its role alone.
double pointSize(setprinting::LineRole role)
{
    switch (role) {
    case setprinting::LineRole::testName:
        return 14;
    case setprinting::LineRole::examiner:
    case setprinting::LineRole::heading:
        return 12;
    case setprinting::LineRole::body:
        break;
    }
    return 10;
}

// The lines as paragraphs of the document; indents are in the device pixels of whatever lays the
// document out, pixelsPerPoint of them to a point.
void composeSet(QTextDocument& document, const std::vector<setprinting::Line>& lines, const QFont& plain,
                double pixelsPerPoint)
{
    document.clear();
    QTextCursor cursor(&document);
    bool first = true;
    for (const setprinting::Line& line : lines) {
        QFont font = plain;
        font.setPointSizeF(pointSize(line.role));
        font.setBold(false);
        QTextCharFormat format;
        format.setFont(font);
        QTextBlockFormat paragraph;
        if (line.indented) {
            paragraph.setLeftMargin(20 * pixelsPerPoint);
            paragraph.setTextIndent(-10 * pixelsPerPoint);
        }
        if (first)
            cursor.setBlockFormat(paragraph);
        else
            cursor.insertBlock(paragraph);
        first = false;
        // An empty line keeps the height of its size.
        cursor.setBlockCharFormat(format);
        for (const setprinting::Run& run : line.runs) {
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            cursor.insertText(codepage::toQString(run.text), format);
        }
    }
}

} // namespace

void TMainForm::PrintList()
{
    if (model.currentSet < 0 || !model.holdsSet(model.currentSet))
        return;
    QPrinter& printer = editorPrinter();
    if (!printer.isValid())
        return;
    QPrintDialog Printy(&printer, this);
    Printy.setObjectName(QStringLiteral("Printy"));
    if (!choosePrinter(Printy))
        return;

    TovProg* progress = forms.ovProg;
    if (progress) {
        progress->initProgress(0, setprinting::pageCount(model));
        progress->showProgress(0, messageText(progressCaption), messageText(pageWord));
    }
    const QRect pageRect = oneInchPageRect(printer);
    // The progress window is drawn before the work starts; the author's input waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    PrintArea->clear();
    // The page being edited prints with its latest changes.
    saveQuestion();
    const std::vector<setprinting::Line> lines = setprinting::setLines(model, [progress](int page) {
        if (progress)
            progress->setProgressCount(page);
    });

    composeSet(*PrintArea->document(), lines, PrintArea->font(), PrintArea->logicalDpiX() / 72.0);
    // The printer lays out a document of its own, so PrintArea keeps its screen measures.
    QTextDocument printed;
    composeSet(printed, lines, PrintArea->font(), printer.resolution() / 72.0);
    const std::string testName = getTag(model.setSettings[model.currentSet], "TestName");
    const bool done = printDocument(printed, printer, pageRect, QStringLiteral("Orvandel: ") + codepage::toQString(testName));
    if (progress)
        progress->hide();
    if (!done)
        showMessage(messageText(notPrinted));
}
