#pragma once
// Collects what code reports through platform::report while it lives, so a test can check the
// plain messages instead of seeing them on standard error.

#include "reporter.h"

#include <string>
#include <vector>

namespace testenv {

class ReportLog {
public:
    ReportLog()
    {
        platform::setReporter([this](std::string_view message) { messages.emplace_back(message); });
    }
    ~ReportLog() { platform::setReporter({}); }
    ReportLog(const ReportLog&) = delete;
    ReportLog& operator=(const ReportLog&) = delete;

    std::vector<std::string> messages;
};

} // namespace testenv
