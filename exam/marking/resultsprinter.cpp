/*
 * Lets the user choose and set up a printer, then prints a document or a window on it. Both
 * questions go first to the hook, then to the display check, and only then to a real dialog. The
 * caller keeps the QPrinter and passes the same one to the asking and the printing functions,
 * since the choices are stored in it.
 */
#include "resultsprinter.h"

#include <QDir>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace {

// The hook lives in a function so that it exists from its first use, whatever the order in which
// other static objects are built.
std::function<bool(resultsprinter::Dialog, QPrinter&)>& dialogHook()
{
    static std::function<bool(resultsprinter::Dialog, QPrinter&)> hook;
    return hook;
}

bool hasDisplay()
{
    // These two Qt platforms draw no visible windows, so a modal dialog there would wait for an
    // answer nobody can give.
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void printToPdfFile(QPrinter& printer)
{
    QString file = qEnvironmentVariable("ORVANDEL_PRINT_PDF");
    if (file.isEmpty())
        file = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("Results.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
}

} // namespace

namespace resultsprinter {

bool askPrinter(QPrinter& printer, QWidget* parent)
{
    if (dialogHook())
        return dialogHook()(Dialog::Print, printer);
    if (!hasDisplay()) {
        printToPdfFile(printer);
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool askPageSetup(QPrinter& printer, QWidget* parent)
{
    if (dialogHook())
        return dialogHook()(Dialog::PageSetup, printer);
    // Reported like a cancelled dialog, with the printer's settings left alone.
    if (!hasDisplay())
        return false;
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void setDialogHook(std::function<bool(Dialog, QPrinter&)> hook)
{
    dialogHook() = std::move(hook);
}

void printDocument(QPrinter& printer, const QTextDocument& document, const char* title)
{
    printer.setDocName(QString::fromLatin1(title));
    document.print(&printer);
}

void printWidget(QPrinter& printer, QWidget& widget)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The smaller ratio keeps the proportions and fits both sides: a page of 4000 by 6000 pixels
    // and a widget of 800 by 600 give 5 and 10, so 5 is used. The lower bound of 1 prevents a
    // division by zero for a widget without size.
    const double scale = std::min(page.width() / static_cast<double>(std::max(1, widget.width())),
                                  page.height() / static_cast<double>(std::max(1, widget.height())));
    painter.scale(scale, scale);
    widget.render(&painter);
    painter.end();
}

} // namespace resultsprinter
