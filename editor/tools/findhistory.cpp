/*
 * Keeps the histories in the find window's boxes and converts them between box items and stored
 * text, with findlists handling the stored form and codepage the characters.
 */
#include "findhistory.h"

#include "codepage.h"
#include "findlists.h"

#include <QComboBox>

#include <algorithm>
#include <vector>

namespace findhistory {

void remember(QComboBox& box, const QString& text)
{
    if (!text.contains(QLatin1String("<s>")) && !text.contains(QLatin1String("</s>"))) {
        // Runs backwards because removing an item shifts those after it down.
        for (int i = box.count() - 1; i >= 0; --i)
            if (box.itemText(i) == text)
                box.removeItem(i);
        box.insertItem(0, text);
        while (box.count() > maxItems)
            box.removeItem(box.count() - 1);
        box.setMaxVisibleItems(std::max(1, box.count()));
    }
    // Comes last, since removing and inserting items can change the text shown; a text kept out of
    // the list is shown too.
    box.setCurrentText(text);
}

void show(QComboBox* box, const std::string& stored)
{
    if (!box)
        return;
    for (const std::string& entry : findlists::entries(stored))
        box->addItem(codepage::toQString(entry));
    box->setMaxVisibleItems(std::max(1, box->count()));
}

std::string stored(const QComboBox* box)
{
    std::vector<std::string> entries;
    if (box)
        for (int i = 0; i < box->count(); ++i)
            entries.push_back(codepage::fromUtf8(box->itemText(i).toStdString()));
    return findlists::text(entries);
}

} // namespace findhistory
