#include "tableobjects.h"

#include "toolpage.h"

PageObjects objectsIn(ToolPage& page, KindOrder order)
{
    return [&page, order](const ObjectVisit& visit) {
        for (KindIndex kind : order)
            for (auto& object : page.table(kind))
                if (object)
                    visit(*object);
    };
}

PageObjects objectsOf(ToolPage& page, KindIndex kind)
{
    return [&page, kind](const ObjectVisit& visit) {
        for (auto& object : page.table(kind))
            if (object)
                visit(*object);
    };
}
