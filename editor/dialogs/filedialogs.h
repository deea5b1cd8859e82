#pragma once
// The editor's open and save dialogs as its windows use them. Every file question goes through
// here, so tests answer it and no test waits for a person. A dialog keeps the title and filter
// that the language file (or its window) gave its dialog component.

#include <optional>
#include <string>
#include <vector>

class DialogComponent;

class FileDialogs {
public:
    struct Request {
        const DialogComponent& dialog; // title and filter
        std::string folder;            // where the dialog starts ("" for the current folder)
        std::string fileName;          // the name it proposes ("" for none)
    };

    virtual ~FileDialogs() = default;
    // The chosen files (8-bit paths), at most one unless several; empty when the author cancelled.
    virtual std::vector<std::string> openFiles(const Request& request, bool several) = 0;
    // The chosen file name, "" when the author cancelled.
    virtual std::string saveFile(const Request& request) = 0;
};

// The one file chosen in dialog, which starts in folder; folder then becomes the chosen file's
// folder. Nothing, and folder unchanged, when the author cancels.
std::optional<std::string> openOneFile(const DialogComponent& dialog, std::string& folder);

// The file dialogs in use: Qt's file dialogs unless a test installed others.
FileDialogs& fileDialogs();
void setFileDialogs(FileDialogs* replacement);
