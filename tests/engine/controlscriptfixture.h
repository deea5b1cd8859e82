#pragma once
// What the tests of the control script share: a template store whose blocks are their own names
// (with the placeholders each block carries), fake language texts, and a web job whose per-test
// lists a test sets by hand.

#include "controlimagefixture.h"
#include "exportrun.h"
#include "ovexport.h"
#include "webjob.h"

#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace webtest {

// Block "0e" reads "(0e [ovM notstarted ovM])": its name in brackets, with its placeholders.
class NamedBlocks : public PageTemplates {
public:
    std::string scriptBlock(char kind, std::string_view name) override
    {
        std::string block = "(" + std::string(kind == 'j' ? "" : std::string(1, kind) + ":") + std::string(name);
        if (const auto found = placeholders.find(std::string(name)); found != placeholders.end())
            block += " " + found->second;
        return block + ")";
    }
    std::string generatorTag() override { return ""; }

    // The placeholders of the control script's blocks, each in the block that its part fills
    // after adding it.
    std::map<std::string, std::string> placeholders{
        {"0Scorm", "[ovM APIProb1 ovM] [ovM APIProb2 ovM]"},
        {"0e", "[ovM notstarted ovM]"},
        {"3b", "[ovM classifyCod ovM]"},
        {"5a", "[ovM srtlen ovM]"},
        {"5b", "[ovM srtlen ovM]"},
        {"8a", "[ovM srtlen ovM]"},
        {"9a", "[ovM srtlen ovM]"},
        {"13a", "[ovM insertcorrectanswers ovM] [ovM browerror ovM]"},
        {"14a", "[ovM quest ovM] [ovM tcomplt ovM]"},
        {"17a", "[ovM drgunmvd ovM]"},
        {"19a", "[ovM Complete ovM]"},
    };
};

// A web job of the given kind on lists the test fills, with ten control images of known widths
// and language text n reading "T" + n.
class ControlScriptFixture {
public:
    explicit ControlScriptFixture(int outputKind = ovExport::webTest)
    {
        exporter.outputKind = outputKind;
        exporter.pageWidth = 600;
        exporter.controlImageFolder = dir.path().toStdString() + "/";
        writeControlImages(exporter.controlImageFolder, fixtureControlImages);
        job.templates = &templates;
        job.createChoice = outputKind == ovExport::webTest ? 1 : outputKind + 1;
        job.messageText = [](int n) { return "T" + std::to_string(n); };
        job.showMessage = [this](const std::string& message) { messages.push_back(message); };
    }

    ovExport exporter;
    NamedBlocks templates;
    WebJob job;
    TestLists lists;
    QuestionPages output;
    ExportRun run{exporter, job, lists, output};
    std::vector<std::string> messages;

private:
    QTemporaryDir dir;
};

} // namespace webtest
