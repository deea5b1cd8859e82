/*
 * Holds one QPrinter in a function-local static, makes it on the first request and hands it out by
 * reference. The page rectangle is worked out from whatever resolution and layout the printer has
 * at the time of the call.
 */
#include "editorprinter.h"

#include "modaldialogs.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace {

std::unique_ptr<QPrinter>& editorPrinterHolder()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

} // namespace

QPrinter& editorPrinter()
{
    std::unique_ptr<QPrinter>& printer = editorPrinterHolder();
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The print engine must go before the application that its platform plug-in belongs to.
        qAddPostRoutine([] { editorPrinterHolder().reset(); });
    }
    return *printer;
}

bool choosePrinter(QPrintDialog& dialog)
{
    dialog.printer()->setCollateCopies(true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
    return modalDialogs().showModal(dialog) == QDialog::Accepted;
}

QRect oneInchPageRect(const QPrinter& printer)
{
    const int resolution = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect paper = layout.fullRectPixels(resolution);
    const QRect printable = layout.paintRectPixels(resolution);
    // At 600 pixels an inch with the printable area starting 100 pixels inside the paper, left is
    // 500. An unprintable edge wider than an inch makes it negative.
    const int left = resolution - (printable.left() - paper.left());
    const int top = resolution - (printable.top() - paper.top());
    // Mirrors left: a printable width of 4900 with left 500 puts the right edge at 4400, a width
    // of 3900.
    const int right = printable.width() - left;
    const int bottom = printable.height() - top;
    return QRect(left, top, right - left, bottom - top);
}
