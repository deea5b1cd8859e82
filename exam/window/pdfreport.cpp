/*
 * Asks for a file name and writes the results lines there as a PDF. The window's state supplies
 * the lines and the font name, the measurer gives the PDF writer its text widths, and a failed
 * write ends in a message box.
 */
#include "pdfreport.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "ovpdf.h"
#include "paths.h"
#include "tmainform.h"
#include "tovdlg.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace {

// Number of the text that opens the message about a failed write.
constexpr int notWrittenText = 178;

// Widths in the window's own font at the line's size: only the wrap points depend on it.
class WindowFontMeasurer final : public ovpdf::TextMeasurer {
public:
    explicit WindowFontMeasurer(const std::string& fontName) : face(codepage::toQString(fontName)) {}

    int width(std::string_view text, int pointSize) const override
    {
        QFont font(face);
        // QFont accepts only point sizes above 0, so the size is kept within 1 to 1000.
        font.setPointSize(std::clamp(pointSize, 1, 1000));
        return QFontMetrics(font).horizontalAdvance(codepage::toQString(text));
    }

private:
    QString face;
};

} // namespace

void offerResultsReport(TMainForm& form)
{
    DialogComponent& dialog = *form.PDFDialog;
    dialog.defaultExt = QStringLiteral("pdf");
    dialog.initialDir = form.lastResultsFolder();
    // The proposal ends in the extension of a results file, which is exchanged here.
    dialog.fileName = codepage::toQString(paths::changeExtension(form.proposedResultsFile(), ".pdf"));
    if (!dialog.execute(&form))
        return;
    const std::string fileName = codepage::fromQString(dialog.fileName);
    const WindowFontMeasurer measurer(form.state.fontName);
    // The report is given the measurer at construction, so the measurer is declared first and
    // outlives it.
    ovPDF report(ovpdf::letterWidth, ovpdf::letterHeight, measurer);
    report.AddLines(form.state.resultsLines);
    const filebytes::WriteResult written = report.SaveToFile(fileName);
    if (!written.ok)
        form.ovDlg->showMessageBox(form.state.text(notWrittenText) + "\r\n" + fileName + "\r\n" + written.error,
                                   TovDlg::modeOk, TovDlg::defaultYes);
}
