/*
 * Calls the installed observer under a lock that setObserver takes too, so the observer must call
 * neither function itself.
 */
#include "writepoints.h"

#include <mutex>
#include <utility>

namespace writepoints {
namespace {

std::mutex observing;
std::function<void(std::string_view)> observed;

} // namespace

void passed(std::string_view path)
{
    const std::lock_guard lock(observing);
    if (observed)
        observed(path);
}

void setObserver(std::function<void(std::string_view path)> observer)
{
    const std::lock_guard lock(observing);
    observed = std::move(observer);
}

} // namespace writepoints
