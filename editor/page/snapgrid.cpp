// The snap grid drawn on the page while it is edited, and where its rectangles stand.
#include "snapgrid.h"

#include "colourtext.h"
#include "pagestate.h"
#include "qtcolour.h"
#include "tagtext.h"
#include "tmdichild.h"

#include <QMdiSubWindow>

#include <algorithm>

namespace snapgrid {

std::vector<QRect> rectangles(QSize window, int xSnap, int ySnap)
{
    std::vector<QRect> made;
    if (ySnap >= smallestStep) {
        const int rows = std::min(window.height() / ySnap / 2 + 1, mostPerDirection);
        for (int i = 0; i < rows; ++i)
            made.emplace_back(-1, 2 * i * ySnap - 1, window.width() + 2, ySnap + 1);
    }
    if (xSnap >= smallestStep) {
        const int columns = std::min(window.width() / xSnap / 2 + 1, mostPerDirection);
        for (int j = 0; j < columns; ++j)
            made.emplace_back(2 * j * xSnap - 1, -1, xSnap + 1, window.height() + 2);
    }
    return made;
}

} // namespace snapgrid

void TMDIChild::drawGrid()
{
    if (state != pagestate::editing)
        return;
    const QColor colour = toQColor(colourOf(getTag(document_.settings, "gridColour"), "clRed"));
    removeGrid();
    // The grid spans the page window with its frame.
    const auto* outer = qobject_cast<const QMdiSubWindow*>(parentWidget());
    const QSize window = outer ? outer->size() : size();
    for (const QRect& bounds : snapgrid::rectangles(window, snapX, snapY)) {
        auto* line = new ShapeWidget(pageCanvas);
        line->setObjectName(QStringLiteral("gridShape"));
        line->setGeometry(bounds);
        line->setPenStyle(ShapeWidget::PenStyle::Dot);
        line->setPenColour(colour);
        line->setBrushStyle(ShapeWidget::BrushStyle::Clear);
        // A press on a line acts on the page beneath it, at the same page point.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->show();
        line->lower();
        gridShapes.emplace_back(line);
    }
}

void TMDIChild::removeGrid()
{
    for (const QPointer<ShapeWidget>& line : gridShapes)
        delete line;
    gridShapes.clear();
}
