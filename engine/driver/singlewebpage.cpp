#include "singlewebpage.h"

#include "cdfolder.h"
#include "copiedoutputquestion.h"
#include "exportertemplates.h"
#include "filebytes.h"
#include "filecopy.h"
#include "jobpages.h"
#include "outputfolder.h"
#include "paths.h"
#include "programfolder.h"
#include "questionpagewriter.h"
#include "tmainform.h"
#include "tovdlg.h"

#include <filesystem>

namespace singlewebpage {
namespace {

// The page's media beside it, in a folder of their own made anew, so a medium changed since an
// earlier run shows as it is now.
bool copyMedia(TMainForm& engine, const std::string& folder, const PlacedOutput& placing)
{
    const std::string media = paths::join(folder, cdfolder::mediaFolder);
    outputfolder::Result result = outputfolder::makeReady(placing.writingPath(media));
    if (result.ok)
        result = engine.exporter.copyMediaFiles(paths::withTrailingSeparator(placing.writingPath(media)));
    if (!result.ok)
        copiedoutputquestion::showNotPlaced(engine, result);
    return result.ok;
}

// The blank picture and page that the page's layers and sound frame load beside it, as a web
// test's folder has them; an existing entry of either name is left as it is.
void addLayerFiles(const std::string& folder, const PlacedOutput& placing, std::vector<std::string>& unwritten)
{
    namespace fs = std::filesystem;
    const std::string blankPicture = paths::join(folder, "buttons/blank.gif");
    std::error_code error;
    if (!fs::exists(fs::symlink_status(paths::nativePath(blankPicture), error))) {
        const std::string target = placing.writingPath(blankPicture);
        fs::create_directories(paths::nativePath(paths::folderOf(target)), error);
        const filebytes::CopyResult copied =
            error ? filebytes::CopyResult{}
                  : filebytes::copyNew(paths::join(platform::programFolder(), "buttons/blank.gif"), target);
        if (error || copied.status == filebytes::CopyStatus::Failed)
            unwritten.push_back(blankPicture + ": " + (error ? error.message() : copied.error));
    }
    const std::string blankPage = paths::join(folder, "blank.htm");
    if (!fs::exists(fs::symlink_status(paths::nativePath(blankPage), error))) {
        const filebytes::WriteResult written =
            filebytes::write(placing.writingPath(blankPage), "<!DOCTYPE html>\n<html><body></body></html>");
        if (!written.ok)
            unwritten.push_back(blankPage + ": " + written.error);
    }
}

} // namespace

std::optional<std::string> write(TMainForm& engine, const std::string& folder, const PlacedOutput& placing,
                                 std::vector<std::string>& unwritten)
{
    // A page left out (damaged, missing, newer, protected) is named as every output names it.
    if (!jobpages::prepare(engine, false, true, ovExport::singlePage))
        return std::nullopt;
    engine.exporter.htmlCharset = engine.htmlLanguageTag;
    if (!copyMedia(engine, folder, placing))
        return std::nullopt;
    addLayerFiles(folder, placing, unwritten);
    ExporterTemplates templates(engine.exporter);
    const QuestionPages pages =
        QuestionPageWriter(engine.exporter, jobpages::webJob(engine, templates)).writeQuestionPages("");
    for (const SideFile& file : pages.sideFiles) {
        const std::string path = paths::join(folder, file.path);
        const filebytes::WriteResult written = filebytes::write(placing.writingPath(path), file.bytes);
        if (!written.ok)
            unwritten.push_back(path + ": " + written.error);
    }
    return pages.html;
}

} // namespace singlewebpage
