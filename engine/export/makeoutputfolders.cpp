// The output folders of web output: where a web test, SCORM package or site file goes, and what
// every such output carries besides its pages.
#include "ovexport.h"

#include "codepage.h"
#include "controlimages.h"
#include "controlstylefolder.h"
#include "filecopy.h"
#include "folders.h"
#include "paths.h"
#include "publishablemedia.h"
#include "tagtext.h"
#include "webfilename.h"

#include <algorithm>
#include <filesystem>

namespace {

// The work folder of site files, inside the private runtime folder.
constexpr const char* siteFileFolderName = "res271203ov";

// Copies source to target unless target exists or source is missing; a failed copy is the
// folder's failure.
filebytes::CopyStatus copyInto(const std::string& source, const std::string& target, outputfolder::Result& result)
{
    const filebytes::CopyResult copied = filebytes::copyNew(source, target);
    if (copied.status == filebytes::CopyStatus::Failed)
        result = {false, paths::folderOf(target), copied.error};
    return copied.status;
}

bool copied(const std::string& source, const std::string& target, outputfolder::Result& result)
{
    return copyInto(source, target, result) != filebytes::CopyStatus::Failed;
}

} // namespace

std::string ovExport::webTestFolder(const std::string& outputPath)
{
    const std::string name = paths::fileName(outputPath);
    return paths::folderOf(outputPath) + name.substr(0, name.size() - std::min<std::size_t>(name.size(), 4)) + "res";
}

outputfolder::Result ovExport::makeOutputFolders(const std::string& path, const std::string& charset, int kind,
                                                 const std::string& jobText, const PreparationSources& sources)
{
    substitutes = getTag(jobText, "ovSubstitutes");
    htmlCharset = charset;
    outputKind = kind;
    outputPath = path;
    if (kind == scormPackage) {
        resourceFolder = paths::folderOf(path);
    } else if (kind == siteFile || kind == customSiteFile) {
        const platform::RuntimeFolder runtime = platform::runtimeFolder();
        if (!runtime.path)
            return {false, siteFileFolderName, runtime.error};
        resourceFolder = paths::withTrailingSeparator(paths::join(paths::storedPath(*runtime.path), siteFileFolderName));
    } else {
        resourceFolder = webTestFolder(path);
    }
    const outputfolder::Result ready = outputfolder::makeReady(resourceFolder);
    return ready.ok ? fillOutputFolder(jobText, sources) : ready;
}

outputfolder::Result ovExport::fillOutputFolder(const std::string& jobText, const PreparationSources& sources)
{
    outputfolder::Result result;
    const std::string buttons = paths::join(resourceFolder, "buttons/");
    std::error_code error;
    std::filesystem::create_directory(paths::nativePath(buttons), error);
    if (error)
        return {false, buttons, error.message()};

    const std::string programButtons = paths::join(sources.programFolder, "buttons/");
    const std::string logo = getTag(jobText, "LogoFileAbs");
    const bool ownLogo = logo != "0" && isPublishablePicture(logo);
    if (!copied(programButtons + "blank.gif", buttons + "blank.gif", result)
        || !copied(ownLogo ? logo : programButtons + "owl.gif", buttons + "owl.gif", result)
        || !copied(programButtons + (surveyMode ? "SurveyHelp.htm" : "Help.htm"), buttons + "Help.htm", result))
        return result;

    controlImageFolder = controlImageFolderFor(sources.programFolder, getTag(jobText, "controlStyleActual"),
                                               sources.defaultControlStyle);
    for (const std::string_view image : controlImages)
        if (!copied(controlImageFolder + std::string(image), buttons + codepage::lowerCase(image), result))
            return result;

    result = copyRegisteredMedia(resourceFolder);
    if (!result.ok)
        return result;
    // The pages name the program's own tick and cross by their own names, whatever output names
    // the registry gave them.
    for (const char* sign : {"tick.gif", "cross.gif"})
        if (!copied(programButtons + sign, paths::join(resourceFolder, sign), result))
            return result;
    return result;
}

outputfolder::Result ovExport::copyRegisteredMedia(const std::string& folder) const
{
    outputfolder::Result result;
    for (std::size_t n = 0; n < std::min<std::size_t>(static_cast<std::size_t>(mediaCount), mediaLimit); ++n) {
        const std::string& source = mediaFiles[n];
        const std::string name = webSafeName(webNamed[n] ? outputName(n) : paths::fileName(source));
        if (source.empty() || name.empty() || name == "." || name == "..")
            continue;
        const std::string target = paths::join(folder, name);
        const filebytes::CopyStatus status = copyInto(source, target, result);
        if (status == filebytes::CopyStatus::Failed)
            return result;
        if (status == filebytes::CopyStatus::TargetExists) // an earlier medium of the same name
            continue;
        // A sound may come in both forms; the pages choose. The registry keeps the .mp3, so a
        // site file's bank, written later from it, still carries the sound.
        const std::string twin = paths::changeExtension(source, ".wma");
        if (codepage::lowerCase(paths::extension(source)) == ".mp3" && paths::isExistingFile(twin)
            && !copied(twin, paths::changeExtension(target, ".wma"), result))
            return result;
    }
    return result;
}

outputfolder::Result ovExport::copyMediaFiles(const std::string& folder) const
{
    std::error_code error;
    std::filesystem::create_directories(paths::nativePath(folder), error);
    if (error)
        return {false, folder, error.message()};
    return copyRegisteredMedia(folder);
}
