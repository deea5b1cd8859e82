#pragma once
// What the tests of the question page writer share: a fake template store, prepared page lists
// built by hand, an output folder, and the writer run on them.

#include "exportrun.h"
#include "ovexport.h"
#include "pagestate.h"
#include "questionpagewriter.h"

#include "bankformat.h"
#include "filebytes.h"
#include "paths.h"
#include "testenvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace webtest {

// An animation of one step that moves its object to (100, 200) in half a second.
inline const std::string moveStep = "<ovA0><act>1</act><csec>50</csec><aLeft>100</aLeft><aTop>200</aTop></ovA0>";

// Template blocks of our own: a generator tag and a "dragjs" that carries both placeholders.
class FakeTemplates : public PageTemplates {
public:
    std::string scriptBlock(char kind, std::string_view name) override
    {
        requested.push_back(kind + std::string(name));
        return kind == 'j' && name == "dragjs" ? dragjs : "";
    }
    std::string generatorTag() override { return "<meta name=\"generator\" content=\"Orvandel test\">\r"; }

    static constexpr const char* dragjs =
        "<script type=\"text/javascript\">\rvar anObsG = [anObsG];\rvar anTimeG = [anTimeG];\r</script>\r";
    std::vector<std::string> requested;
};

inline std::string element(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

// A page as prepareTest lists it: the page text inside ovQuestion, with its settings.
inline std::string preparedPage(const std::string& settings, const std::string& rest = "")
{
    return element("ovQuestion", element("qSettings", settings + "<version>2</version>") + rest);
}

// A list of prepared pages, entries numbered from 0, each followed by CR LF.
inline std::string pageList(const std::vector<std::string>& pages)
{
    std::string list;
    for (std::size_t k = 0; k < pages.size(); ++k)
        list += element(bankfile::pageElementName(k), pages[k]) + "\r\n";
    return list;
}

// A run of count list entries alike ("\"\"," for slots without text).
inline std::string repeated(const std::string& entry, int count)
{
    std::string entries;
    for (int i = 0; i < count; ++i)
        entries += entry;
    return entries;
}

// The hidden tick and cross divs of an answer element's key at top, left, as the page writer
// writes them.
inline std::string signDivs(const std::string& key, int top, int left, const std::string& tick = "tick.gif",
                            const std::string& cross = "cross.gif")
{
    std::string divs;
    for (const auto& [sign, picture] : {std::pair{"tick", tick}, {"cross", cross}})
        divs += "<div id=\"" + key + sign + "\" style=\"position: absolute; top: " + std::to_string(top)
            + "px; left: " + std::to_string(left) + "px; width: 40px; height: 40px; z-index: 30; visibility: hidden;\">\r"
              "<img src=\"" + picture + "\" width=\"40\" height=\"40\" border=\"0\" cache=\"true\">\r</div>\r";
    return divs;
}

// Compares written output with its golden file, named by its path under tests/engine/fixtures/;
// ORVANDEL_UPDATE_GOLDEN=1 writes the golden file instead.
inline void expectGolden(const std::string& written, const std::string& name)
{
    const std::string golden = testenv::testsFolder() + "engine/fixtures/" + name;
    if (std::getenv("ORVANDEL_UPDATE_GOLDEN")) {
        ASSERT_TRUE(filebytes::write(golden, written).ok);
        return;
    }
    EXPECT_EQ(written, filebytes::read(golden).value_or("(no golden file " + golden + ")")) << name;
}

// The names of the files in a folder and its sub-folders, relative to it, sorted.
inline std::vector<std::string> filesUnder(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            names.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

// A web job on lists set by the test, written into a resource folder inside a folder of its own
// (so a file written beside the resource folder would show).
class WebJobFixture {
public:
    WebJobFixture()
    {
        std::filesystem::create_directories(resourceFolder());
        exporter.resourceFolder = resourceFolder();
        job.templates = &templates;
        job.jobText = "<TestName>Rivers</TestName> <ShowFeedback>1</ShowFeedback>";
        job.setProgressCount = [this](int position) { progress.push_back(position); };
    }

    std::string outputFolder() const { return dir.path().toStdString() + "/"; }
    std::string resourceFolder() const { return outputFolder() + "quizres/"; }

    void setPages(const std::vector<std::string>& preTest, const std::vector<std::string>& questions)
    {
        exporter.preTestList = pageList(preTest);
        exporter.questionList = pageList(questions);
        job.questionCount = static_cast<int>(preTest.size() + questions.size());
    }

    QuestionPages write(std::string_view testName = "Rivers")
    {
        QuestionPageWriter writer(exporter, job);
        QuestionPages pages = writer.writeQuestionPages(testName);
        lists = writer.lists();
        return pages;
    }

    ovExport exporter;
    FakeTemplates templates;
    WebJob job;
    TestLists lists;
    std::vector<int> progress;

private:
    QTemporaryDir dir;
};

// One section of the writer run on its own, on a page of the job's fixture: multi-page mode with a
// 640 by 434 page area (the whole page with its control bar is taller), question page 0.
struct SectionRun {
    SectionRun()
    {
        web.exporter.pageWidth = 640;
        web.exporter.pageAreaHeight = 434;
        web.exporter.pageHeight = 443;
        web.exporter.outputKind = ovExport::webTest;
        page.pass = 1;
    }
    void singlePage() { web.exporter.resourceFolder.clear(); }

    WebJobFixture web;
    QuestionPages output;
    ExportRun run{web.exporter, web.job, web.lists, output};
    PageState page;
};

} // namespace webtest
