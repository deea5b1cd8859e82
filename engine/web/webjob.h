#pragma once
// What the question page writer takes from the engine's main form and from the script templates:
// the running job, the engine's texts and messages, and a way to read template blocks. The
// engine's web jobs hand these over; tests hand over a fake template store.

#include <functional>
#include <string>
#include <string_view>

// The script templates as the writer reads them.
class PageTemplates {
public:
    virtual ~PageTemplates() = default;
    // The named block of the templates of a kind ('j' scripts, 'h' markup), "" when there is none.
    virtual std::string scriptBlock(char kind, std::string_view name) = 0;
    // The generator meta tag that every page head carries right after its content-type line.
    virtual std::string generatorTag() = 0;
};

struct WebJob {
    std::string jobText;  // the job's tag text with the test settings
    int questionCount = 0; // pages of the job: the bound of both page passes
    int createChoice = 0;  // the kind of the job; 101 to 104 are contents pages
    PageTemplates* templates = nullptr;
    std::function<void(int position)> setProgressCount; // the progress window, once per page
    std::function<void()> stepProgress;                 // the progress window, one step on
    std::function<std::string(int n)> messageText;      // the engine's language text n ("" for none)
    std::string configText;                             // the text of Settings/Config.ovc
    // A plain message with an OK button, answered before the export goes on.
    std::function<void(const std::string& message)> showMessage;
};
