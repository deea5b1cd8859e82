#pragma once
// What the version 4 package writer shows while it works: the progress window's calls and the
// engine's language texts for its title and label. The engine's job hands over its window.

#include <functional>
#include <string>

struct Version4Progress {
    std::function<std::string(int number)> messageText; // engine text number, "" when missing
    std::function<void(int position, int maximum)> initProgress;
    // A negative position keeps the bar where it is.
    std::function<void(int position, const std::string& title, const std::string& label)> showProgress;
    std::function<void()> stepProgress;
};
