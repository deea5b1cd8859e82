/*
 * Pauses the calling thread, or hands the time to an installed replacement.
 */
#include "sleeper.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

std::function<void(int)> replacementSleep;

} // namespace

void sleepMs(int ms)
{
    if (replacementSleep) {
        replacementSleep(ms);
        return;
    }
    // Zero or less returns at once; a replacement gets such values unchanged.
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void setSleeper(std::function<void(int)> replacement)
{
    replacementSleep = std::move(replacement);
}

} // namespace platform
