#include "exportrun.h"

#include "filebytes.h"
#include "ovexport.h"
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
    const filebytes::WriteResult written = filebytes::write(path, bytes);
    if (!written.ok)
        output.unwritten.push_back({path, written.error});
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
