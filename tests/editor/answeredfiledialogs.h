#pragma once
// The editor's file dialogs answered by the test: each dialog takes the next answer (none left:
// the author cancels) and what it was asked is recorded.

#include "dialogcomponent.h"
#include "filedialogs.h"

#include <deque>
#include <string>
#include <vector>

class AnsweredFileDialogs final : public FileDialogs {
public:
    AnsweredFileDialogs() { setFileDialogs(this); }
    ~AnsweredFileDialogs() override { setFileDialogs(nullptr); }

    struct Asked {
        std::string title, filter, folder, fileName;
    };

    std::vector<std::string> openFiles(const Request& request, bool) override
    {
        record(request);
        return next();
    }
    std::string saveFile(const Request& request) override
    {
        record(request);
        const std::vector<std::string> chosen = next();
        return chosen.empty() ? std::string() : chosen.front();
    }

    std::deque<std::vector<std::string>> answers; // one per dialog; none left: cancelled
    std::vector<Asked> asked;

private:
    void record(const Request& request)
    {
        asked.push_back({request.dialog.title.toStdString(), request.dialog.filter.toStdString(), request.folder,
                         request.fileName});
    }
    std::vector<std::string> next()
    {
        if (answers.empty())
            return {};
        std::vector<std::string> chosen = answers.front();
        answers.pop_front();
        return chosen;
    }
};
