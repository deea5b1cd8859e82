#include "pageprinting.h"

#include "codepage.h"
#include "editormainwindow.h"
#include "editorprinter.h"
#include "modaldialogs.h"
#include "pageeditorhost.h"
#include "tmdichild.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int pagesWord = 139;
constexpr int printingWord = 140;
constexpr int printFailedMessage = 567;

bool askPrintDialog(QWidget* owner)
{
    QPrintDialog Printy(&editorPrinter(), owner);
    Printy.setObjectName(QStringLiteral("Printy"));
    return choosePrinter(Printy);
}

std::string windowCaption(const QWidget& window)
{
    return codepage::fromQString(window.windowTitle());
}

// Outlines only, in the font given.
void prepareCanvas(QPainter& canvas, const QFont& font)
{
    canvas.setBrush(Qt::NoBrush);
    canvas.setFont(font);
}

// The picture stretched into cell and outlined.
void drawFramed(QPainter& canvas, const QPixmap& picture, const QRect& cell)
{
    canvas.drawPixmap(cell, picture);
    canvas.drawRect(cell);
}

// The font of a thumbnail sheet: the window's, smaller by 2.5 points for each thumbnail past two
// in a row, never below 2 points.
QFont thumbnailFont(QFont font, int perRow)
{
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    const double size = std::trunc(points - (perRow - 2) * 2.5);
    font.setPointSizeF(std::max(2.0, size));
    return font;
}

// The window's picture without its tab bar.
QPixmap pagePicture(TMDIChild& page)
{
    page.tabBasePanel->hide();
    QPixmap picture = page.grab();
    page.tabBasePanel->show();
    return picture;
}

} // namespace

namespace pageprinting {

void runPrinterSetUp(QWidget& owner)
{
    QPageSetupDialog PrintSetUp(&editorPrinter(), &owner);
    PrintSetUp.setObjectName(QStringLiteral("PrintSetUp"));
    modalDialogs().showModal(PrintSetUp);
}

void printPage(TMDIChild& page, PageEditorHost& host)
{
    if (!askPrintDialog(&page))
        return;
    QPrinter& printer = editorPrinter();
    printer.setDocName(codepage::toQString("Orvandel: " + windowCaption(page)));
    QPainter canvas;
    if (!canvas.begin(&printer)) {
        host.showMessageBox(languageText(printFailedMessage), PageEditorHost::modeOk, 1);
        return;
    }
    prepareCanvas(canvas, page.font());
    const int width = printer.width();
    const int height = printer.height();
    drawFramed(canvas, pagePicture(page), QRect(0, 0, width - 30, height));
    canvas.drawText(height / 40, height - height / 35, codepage::toQString(page.document().filePath));
    canvas.end();
}

void printAllPages(QWidget& owner, PageEditorHost& host)
{
    QPrinter& printer = editorPrinter();
    printer.setPageOrientation(QPageLayout::Landscape);
    const std::optional<int> chosen = host.thumbnailsPerPage();
    if (!chosen || !askPrintDialog(&owner))
        return;
    const int perRow = std::max(1, *chosen);
    const std::vector<TMDIChild*> windows = host.openPageWindows();
    std::vector<std::string> captions;
    for (const TMDIChild* window : windows)
        captions.push_back(windowCaption(*window));
    std::ranges::stable_sort(captions, [](const std::string& a, const std::string& b) {
        return codepage::compareIgnoringCase(a, b) < 0;
    });
    printer.setDocName(codepage::toQString(languageText(printingWord) + ": " + std::to_string(captions.size()) + " "
                                           + languageText(pagesWord)));
    QPainter canvas;
    if (!canvas.begin(&printer)) {
        host.showMessageBox(languageText(printFailedMessage), PageEditorHost::modeOk, 1);
        return;
    }
    prepareCanvas(canvas, thumbnailFont(owner.font(), perRow));
    const int cellWidth = printer.width() / perRow;
    const int cellHeight = printer.height() / perRow;
    int column = 0;
    int row = 0;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        TMDIChild* shown = *std::ranges::find_if(windows, [&](const TMDIChild* window) {
            return windowCaption(*window) == captions[i];
        });
        const int x = column * cellWidth;
        const int y = row * cellHeight;
        drawFramed(canvas, pagePicture(*shown), QRect(x, y, cellWidth, cellHeight));
        canvas.drawText(x + cellHeight / 40, y + cellHeight - cellHeight / 20, codepage::toQString(shown->document().filePath));
        if (++column == perRow) {
            column = 0;
            if (++row == perRow) {
                row = 0;
                if (i + 1 < captions.size())
                    printer.newPage();
            }
        }
    }
    canvas.end();
}

} // namespace pageprinting
