/*
 * Lays the document out against the printer, then paints it page by page with one painter, so that
 * everything lands in a single print job. The paint device, zero margin and page size set here
 * stay on the document after the call.
 */
#include "documentprinting.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

bool printDocument(QTextDocument& document, QPrinter& printer, const QRect& pageRect, const QString& jobTitle)
{
    printer.setDocName(jobTitle);
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    // Point sizes then mean the printer's points, and lines break and pages end where they print.
    layout->setPaintDevice(&printer);
    document.setDocumentMargin(0);
    document.setPageSize(pageRect.size());

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer.newPage();
        // The layout stacks its pages in one tall space. With a rectangle 1000 high, page index 2
        // covers y 2000 to 3000, and the translation lifts it by 2000 onto the sheet.
        const QRectF shown(0, page * pageRect.height(), pageRect.width(), pageRect.height());
        painter.save();
        painter.translate(pageRect.left(), pageRect.top() - shown.top());
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        layout->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}
