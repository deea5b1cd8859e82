#pragma once
// The question page writer: turns the prepared pages of a web job (ovExport's preTestList and
// questionList, after prepareTest) into web pages. In multi-page mode (a resource folder set) every
// page becomes a file there, p k.htm or q k.htm with the pages of its feedback boxes, and the
// test-level files follow; in single-page mode (a preview, a contents page) the last page's HTML
// comes back with the files it names beside it. The sections of sections.h fill each page.

#include "exportrun.h"
#include "testlists.h"
#include "webjob.h"

#include <string_view>

class ovExport;
struct PageState;

class QuestionPageWriter {
public:
    QuestionPageWriter(ovExport& exporter, const WebJob& job);

    // Writes the pages: a pre-test pass and a question pass, each up to the job's questionCount
    // and ending at the first entry shorter than 20 characters. testName is "" in single-page mode.
    QuestionPages writeQuestionPages(std::string_view testName);

    // The per-test lists of the last call.
    const TestLists& lists() const { return testLists; }

private:
    void startLists(std::string_view testName);
    void writePage(ExportRun& run, PageState& page);
    void addCategoryFlags(const PageState& page);
    std::string pageHead(bool multiPage) const;
    std::string bodyTag(const PageState& page, bool multiPage) const;
    void writeSections(ExportRun& run, PageState& page);
    void layerPasses(ExportRun& run, PageState& page);
    void endPage(ExportRun& run, PageState& page);

    ovExport& exporter;
    const WebJob& job;
    TestLists testLists;
};
