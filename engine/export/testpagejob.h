#pragma once
// What the test-level pages of web output take from the engine's main form: the running job's
// tag text, the configuration text and the engine's language texts.

#include <functional>
#include <string>

struct TestPageJob {
    std::string jobText;    // the job's settings (CreateChoice, srtAuto, popUpWindow, isExam, ...)
    std::string configText; // Settings/Config.ovc (jsscriptblock)
    // Engine language text number, "" when the language file lacks it.
    std::function<std::string(int number)> messageText;

    std::string text(int number) const { return messageText ? messageText(number) : std::string(); }
};
