/*
 * Holds one unowned inspector pointer; whoever installs an inspector must install nullptr or
 * another before destroying it.
 */
#include "inspector.h"

#include <stdexcept>

namespace {

Inspector* current = nullptr;

} // namespace

Inspector& inspector()
{
    if (!current)
        throw std::logic_error("no inspector is installed");
    return *current;
}

bool inspectorInstalled()
{
    return current != nullptr;
}

void installInspector(Inspector* installed)
{
    current = installed;
}
