// The relays by which the inspector and the editor tools reach the objects of one kind.
#include "tmdichild.h"

#include "objectbroadcasts.h"

PageObjects TMDIChild::objectsOf(KindIndex kind)
{
    return [this, kind](const ObjectVisit& visit) {
        for (auto& object : table(kind))
            if (object)
                visit(*object);
    };
}

void TMDIChild::broadcastDragTargetSelect(int index)
{
    relayDragTargetSelect(objectsOf(KindIndex::drag), index);
}

void TMDIChild::broadcastDragTargetEdit(int index, int column, const std::string& rowText, const std::string& value)
{
    relayDragTargetEdit(objectsOf(KindIndex::drag), index, column, rowText, value);
}

void TMDIChild::broadcastMenuTargetEdit(int index, int column, const std::string& value)
{
    relayMenuTargetEdit(objectsOf(KindIndex::menu), index, column, value);
}

void TMDIChild::broadcastFieldTargetEdit(int index, int column, const std::string& value)
{
    relayFieldTargetEdit(objectsOf(KindIndex::field), index, column, value);
}

void TMDIChild::broadcastTextStyle(const std::string& letter)
{
    page().broadcastHistoryNumber();
    relayTextStyle(objectsOf(KindIndex::text), letter);
}

void TMDIChild::broadcastTextFont(const std::string& letter, const std::string& value)
{
    page().broadcastHistoryNumber();
    relayTextFont(objectsOf(KindIndex::text), letter, value);
}
