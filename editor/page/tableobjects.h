#pragma once
// The objects of a page's tables as the page broadcasts visit them: every object in its slot,
// table by table in the order given, each table from slot 0.

#include "pagebroadcasts.h"
#include "pagekinds.h"

class ObjectTables;

PageObjects objectsIn(ObjectTables& tables, KindOrder order);
PageObjects objectsOf(ObjectTables& tables, KindIndex kind);
