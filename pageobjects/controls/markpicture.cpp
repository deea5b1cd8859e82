/*
 * Reuses one label for each mark; the QPointer becomes null when the label is destroyed, and the
 * next call then makes another.
 */
#include "markpicture.h"

void showMarkPicture(QPointer<QLabel>& mark, QWidget* parent, const QPixmap& picture, QPoint topLeft)
{
    if (!mark) {
        mark = new QLabel(parent);
        mark->setAttribute(Qt::WA_TranslucentBackground);
    }
    mark->setPixmap(picture);
    mark->setGeometry(QRect(topLeft, picture.size()));
    mark->show();
    mark->raise();
}
