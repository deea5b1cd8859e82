// The images of a tree of lists and their pages (the test list window's question tree, the
// simple set editor's tree of sets).
#include "tdatreeview.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

// The order of the push_back calls is the numbering that setNodeImages refers to, so a new picture
// belongs at the end.
std::vector<QIcon> TDATreeView::listIcons()
{
    std::vector<QIcon> icons;
    const auto picture = [](const std::function<void(QPainter&)>& draw) {
        QPixmap pixmap(16, 16);
        // A new pixmap has undefined contents, so it is cleared before drawing.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        return QIcon(pixmap);
    };
    const QColor folder(222, 178, 72), edge(120, 90, 30);
    icons.push_back(picture([&](QPainter& p) {
        p.setPen(edge);
        p.setBrush(folder);
        p.drawRect(1, 4, 14, 10);
        p.drawRect(1, 2, 6, 2);
    }));
    icons.push_back(picture([&](QPainter& p) {
        p.setPen(edge);
        p.setBrush(folder.darker(115));
        p.drawRect(1, 3, 13, 11);
        p.setBrush(folder.lighter(120));
        p.drawPolygon(QPolygon({{3, 7}, {15, 7}, {13, 14}, {1, 14}}));
    }));
    // Both page pictures share one drawing and differ only in paper: white becomes index 2, pale
    // yellow index 3. The inner loop rules three lines, at y 4, 7 and 10.
    for (const QColor& paper : {QColor(Qt::white), QColor(255, 244, 190)})
        icons.push_back(picture([&](QPainter& p) {
            p.setPen(QColor(90, 90, 110));
            p.setBrush(paper);
            p.drawRect(3, 1, 10, 14);
            for (int y = 4; y <= 11; y += 3)
                p.drawLine(5, y, 11, y);
        }));
    return icons;
}
