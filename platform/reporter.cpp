/*
 * Passes messages to one process-wide replaceable function, or to standard error while none is
 * set.
 */
#include "reporter.h"

#include "codepage.h"

#include <iostream>
#include <string>

namespace platform {
namespace {

std::function<void(std::string_view)> replacementReporter;

} // namespace

void report(std::string_view message)
{
    // The replacement receives the message bytes unconverted.
    if (replacementReporter)
        replacementReporter(message);
    else
        std::cerr << codepage::toUtf8(message) << std::endl;
}

// Passing an empty function restores standard error.
void setReporter(std::function<void(std::string_view)> replacement)
{
    replacementReporter = std::move(replacement);
}

} // namespace platform
