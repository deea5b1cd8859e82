#include "exportrun.h"

#include "ovexport.h"
#include "pagescript.h"
#include "paths.h"
#include "webescape.h"

ExportRun::ExportRun(ovExport& exporter, const WebJob& job, TestLists& lists, QuestionPages& output)
    : exporter(exporter), job(job), lists(lists), output(output)
{
}

bool ExportRun::multiPage() const
{
    return !exporter.resourceFolder.empty();
}

bool ExportRun::isSurvey() const
{
    return exporter.surveyMode;
}

void ExportRun::saveFile(std::string_view name, std::string_view bytes)
{
    const std::string path = paths::join(exporter.resourceFolder, name);
    const filebytes::WriteResult written = files.write(path, bytes);
    if (!written.ok)
        output.unwritten.push_back({path, written.error});
}

void ExportRun::savePage(std::string_view name, std::string_view html)
{
    saveFile(name, html);
    if (exporter.framesByScript)
        saveFile(pagescript::fileName(name), pagescript::form(name, html));
}

void ExportRun::syncFiles()
{
    const filebytes::WriteResult synced = files.finish();
    if (!synced.ok)
        output.unwritten.push_back({exporter.resourceFolder, synced.error});
}

std::string ExportRun::saveBesidePage(std::string_view stem, std::string_view html)
{
    const std::string name = webescape::fileNamePart(stem) + ".htm";
    if (multiPage()) {
        saveFile(name, html);
        return name;
    }
    const std::string path = "ovresources/" + name;
    output.sideFiles.push_back({path, std::string(html)});
    return path;
}
