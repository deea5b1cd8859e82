#include "exportrun.h"

#include "filestream.h"
#include "ovexport.h"
#include "pagescript.h"
#include "paths.h"
#include "webescape.h"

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
    // Thousands of pages: one wait for the disk at the end, not one per page.
    filebytes::SafeWriter writer(path, filebytes::Access::Usual, filebytes::Durability::WorkingCopy);
    writer.append(bytes);
    const filebytes::WriteResult written = writer.commit();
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
    std::string error;
    if (!filebytes::syncFileSystem(exporter.resourceFolder, &error))
        output.unwritten.push_back({exporter.resourceFolder, error});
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
