#pragma once
// What a package writer shows while it works: the progress window's calls and the engine's
// language texts for its title and label. The engine's job hands over its window.

#include <functional>
#include <string>

struct PackageProgress {
    std::function<std::string(int number)> messageText; // engine text number, "" when missing
    std::function<void(int position, int maximum)> initProgress;
    // A negative position keeps the bar where it is.
    std::function<void(int position, const std::string& title, const std::string& label)> showProgress;
    std::function<void()> stepProgress;
    // Moves the bar without counting in the label.
    std::function<void(int position)> setPosition;
};
