#include "findhistory.h"

#include <QComboBox>

namespace findhistory {

void remember(QComboBox& box, const QString& text)
{
    if (!text.contains(QLatin1String("<s>")) && !text.contains(QLatin1String("</s>"))) {
        for (int i = box.count() - 1; i >= 0; --i)
            if (box.itemText(i) == text)
                box.removeItem(i);
        box.insertItem(0, text);
        while (box.count() > maxItems)
            box.removeItem(box.count() - 1);
        box.setMaxVisibleItems(std::max(1, box.count()));
    }
    box.setCurrentText(text);
}

} // namespace findhistory
