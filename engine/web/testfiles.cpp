// The test-level files of a multi-page web output, written after the last page: the control page,
// the question file that the results pages or a results server read and, for a site file, its
// settings page with a copy of the control page; for a SCORM package its manifest. Which of them
// an output gets depends on its kind.
#include "sections.h"

#include "codepage.h"
#include "controlpage.h"
#include "controlscript.h"
#include "ovexport.h"
#include "paths.h"
#include "serverdatafile.h"
#include "testlists.h"

namespace {

// The question file that the results pages of a web test with server scripts read: a guarded data
// file of five rows of tab-ended values, each ended by CR LF, in UTF-8 as every file they read.
std::string resultsQuestionFile(const TestLists& lists)
{
    std::string rows;
    for (const std::string* row : {&lists.prtextRow, &lists.qelementtypesRow, &lists.qresultstextRow,
                                   &lists.elementresultstextRow, &lists.qmarkerRow})
        rows += *row + "\r\n";
    return serverdatafile::withRows(codepage::toUtf8(rows));
}

} // namespace

void writeTestFiles(ExportRun& run, std::string_view testName)
{
    const ovExport& exporter = run.exporter;
    const int kind = exporter.outputKind;
    const bool siteFile = kind == ovExport::siteFile || kind == ovExport::customSiteFile;
    const std::string page = controlPage(run, writeControlScript(run), testName);
    if (kind != ovExport::siteFile)
        run.savePage("control.htm", page);
    if (run.job.createChoice == 2)
        run.saveFile(paths::join(exporter.resultsFolderName, "resultsspec.ovdata.php"), resultsQuestionFile(run.lists));
    else if (siteFile)
        run.saveFile("resultsspec.ovdata", run.lists.resultsSpecRecords);
    if (siteFile)
        run.saveFile("settings.htm", exporter.siteSettings + "<ovcontrol>" + page + "</ovcontrol>");
    if (kind == ovExport::scormPackage)
        writeScormManifest(run);
}
