/*
 * Turns object tables into visitors that skip empty slots but still reach deleted objects; a
 * visitor holds the tables by reference, so they must outlive it.
 */
#include "tableobjects.h"

#include "objecttables.h"
#include "ovobject.h"

PageObjects objectsIn(ObjectTables& tables, KindOrder order)
{
    return [&tables, order](const ObjectVisit& visit) {
        for (KindIndex kind : order)
            for (auto& object : tables[kind])
                if (object)
                    visit(*object);
    };
}

PageObjects objectsOf(ObjectTables& tables, KindIndex kind)
{
    return [&tables, kind](const ObjectVisit& visit) {
        for (auto& object : tables[kind])
            if (object)
                visit(*object);
    };
}
