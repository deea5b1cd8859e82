/*
 * Picks from a queue of numbered requests the paths to open, keeping number order and dropping
 * other calls and paths without a file.
 */
#include "sethandover.h"

#include "paths.h"
#include "shellrequests.h"

namespace sethandover {

std::vector<std::string> setsToOpen(std::string_view queue)
{
    std::vector<std::string> sets;
    for (shellrequests::Request& request : shellrequests::inNumberOrder(queue))
        if (request.call == shellrequests::openCall && paths::isExistingFile(request.path))
            sets.push_back(std::move(request.path));
    return sets;
}

} // namespace sethandover
