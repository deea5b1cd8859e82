#pragma once
// The page window's objects as the page shows them: one table of fixed size per kind, each object
// in a slot (a null entry is a free slot), the slots of a kind in the order of their document
// objects. The parts of the page window that show, select and edit objects walk these; what only
// reads the objects' texts reads the page's document.

#include "kindindex.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class ovObject;

using ObjectTable = std::vector<std::unique_ptr<ovObject>>;

class ObjectTables {
public:
    ObjectTable& operator[](KindIndex kind) { return tables[static_cast<std::size_t>(kind)]; }
    const ObjectTable& operator[](KindIndex kind) const { return tables[static_cast<std::size_t>(kind)]; }
    auto begin() { return tables.begin(); }
    auto end() { return tables.end(); }

private:
    std::array<ObjectTable, kindCount> tables;
};
