/*
 * Builds the manifest from the job's tags and a listing of the Content folder, and saves it one
 * level up with the schema files. Writing starts with the schema copies, then lists the folder,
 * fills the template and saves the text. The folder is listed at that moment, so a test file saved
 * later is missing from the manifest. A failed copy or write is recorded in the run's unwritten
 * list and does not stop the rest.
 */
#include "scormmanifest.h"

#include "clock.h"
#include "codepage.h"
#include "exportrun.h"
#include "filebytes.h"
#include "filecopy.h"
#include "folderlisting.h"
#include "ovexport.h"
#include "paths.h"
#include "placeholderfill.h"
#include "programfolder.h"
#include "sections.h"
#include "tagtext.h"
#include "uniquename.h"
#include "webescape.h"

#include <cstdio>

namespace scormmanifest {
namespace {

// Bounds the keyword loop; keywords after the hundredth are left out.
constexpr std::size_t mostKeywords = 100;
constexpr std::string_view startPage = "index.html";

// A value of the code page as the manifest holds it: escaped for XML, in UTF-8.
std::string xmlValue(std::string_view text)
{
    // Escaping works on the code page text and the conversion comes last, so text that is already
    // UTF-8 must not be passed in.
    return codepage::toUtf8(webescape::htmlAttribute(text));
}

// The language code of a language as the details dialog stores it ("Deutsch (de)" gives "de").
std::string languageCode(std::string_view language)
{
    // Without a bracket the first two characters serve as the code, so "de" stays "de". In
    // "Deutsch (de)" the bracket is at 8 and two characters are taken from 9.
    const std::size_t open = language.find('(');
    return std::string(open == std::string_view::npos ? language.substr(0, 2) : language.substr(open + 1, 2));
}

std::string statusWord(int status)
{
    switch (status) {
    case 1: return "Draft";
    case 2: return "Final";
    case 3: return "Revised";
    default: return "Unavailable";
    }
}

std::string yesNo(bool yes)
{
    return yes ? "yes" : "no";
}

std::string today()
{
    const platform::LocalTime now = platform::clock().localNow();
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
    return date;
}

std::string fileLine(std::string_view relative)
{
    return "\t\t\t<file href=\"Content/" + xmlValue(relative) + "\" />\r\n";
}

std::string fileList(const std::vector<std::string>& files)
{
    // Written even when files lacks the start page, so an empty list still gives one entry. The
    // loop then skips that exact name; "sub/index.html" is kept.
    std::string list = fileLine(startPage);
    for (const std::string& file : files)
        if (file != startPage)
            list += fileLine(file);
    return list;
}

// keywords is a copy because cutTag uses it up. language goes in as it is, so the caller must have
// escaped it already.
std::string keywordList(std::string keywords, const std::string& language)
{
    std::string list;
    for (std::size_t n = 0; n < mostKeywords; ++n) {
        const std::string keyword = cutTag(keywords, "kw");
        // The first empty keyword ends the list, even if others follow it.
        if (keyword.empty())
            break;
        list += "\t\t\t\t<keyword>\r\n\t\t\t\t\t<langstring xml:lang=\"" + language + "\">" + xmlValue(keyword)
            + "</langstring>\r\n\t\t\t\t</keyword>\r\n";
    }
    return list;
}

} // namespace

std::string packageFolder(std::string_view contentFolder)
{
    // The trailing separator goes first, so that "out/Content/" gives the folder above Content and
    // not Content itself.
    return paths::folderOf(paths::withoutTrailingSeparator(contentFolder));
}

std::vector<std::string> contentFiles(std::string_view contentFolder)
{
    const std::string folder = paths::withoutTrailingSeparator(contentFolder);
    std::vector<std::string> listed;
    listFolderFiles(listed, folder, true);
    std::vector<std::string> files;
    for (const std::string& path : listed) {
        // Skips the folder and one separator: with "C:/out/Content" (14 characters),
        // "C:/out/Content/img/a.png" is cut at 15 and gives "img/a.png".
        std::string relative = path.substr(folder.size() + 1);
        if (paths::isExistingFile(path))
            files.push_back(std::move(relative));
    }
    return files;
}

std::string manifestText(std::string_view templateText, std::string_view jobText,
                         const std::vector<std::string>& contentFiles)
{
    const std::string language = xmlValue(languageCode(getTag(jobText, "ScLanguage")));
    const auto value = [jobText](std::string_view tag) { return xmlValue(getTag(jobText, tag)); };
    // The order of the pairs counts: the file list is filled in after the ovReturn pair, so a file
    // name that holds those letters keeps them. A missing ScCost gives "no", a missing ScCopyRight
    // "yes".
    return filledPage(std::string(templateText),
                      {{"[ovLang]", language},
                       {"[ovManfID]", "Orvandel_" + uniqueName("ov")},
                       {"[ovID]", uniqueName("ov")},
                       {"[ovTitle]", value("ScTestName")},
                       {"[ovcatalog]", value("ScCatalog")},
                       {"[ovversion]", value("ScVersion")},
                       {"[ovstatus]", statusWord(getTagInt(jobText, "ScStatus", 0))},
                       {"[ovcreator]", value("ExaminerName")},
                       {"[ovdatetime]", today()},
                       {"[ovcatalogentry]", value("ScCatalogEntry")},
                       {"[ovDescrip]", value("ScDescription")},
                       // The stored line break: blanks in the texts above, kept in the keywords below.
                       {"ovReturn", " "},
                       {"[ovCost]", yesNo(getTagInt(jobText, "ScCost", 0) != 0)},
                       {"[ovCopyRest]", yesNo(getTagInt(jobText, "ScCopyRight", 1) != 0)},
                       {"[ovlistoffiles]", fileList(contentFiles)},
                       {"[ovKeywords]", keywordList(getTag(jobText, "ScKeywords"), language)}});
}

} // namespace scormmanifest

void writeScormManifest(ExportRun& run)
{
    const std::string contentFolder = run.exporter.resourceFolder;
    const std::string package = scormmanifest::packageFolder(contentFolder);
    const std::string schemas = paths::join(platform::programFolder(), "Settings/Scorm/");
    for (const std::string_view name : scormmanifest::schemaFiles) {
        const std::string target = paths::join(package, name);
        // Only the status Failed is recorded; after any other the loop simply goes on to the next
        // schema.
        const filebytes::CopyResult copied = filebytes::copyNew(paths::join(schemas, name), target);
        if (copied.status == filebytes::CopyStatus::Failed)
            run.output.unwritten.push_back({target, copied.error});
    }
    const std::string manifestTemplate = run.job.templates ? run.job.templates->scriptBlock('d', "ovMimsmanifest") : "";
    const std::string manifest = paths::join(package, "imsmanifest.xml");
    // The manifest lies outside the Content folder, so an earlier export's manifest does not turn
    // up in the list of files.
    const filebytes::WriteResult written = filebytes::write(
        manifest, scormmanifest::manifestText(manifestTemplate, run.job.jobText, scormmanifest::contentFiles(contentFolder)));
    if (!written.ok)
        run.output.unwritten.push_back({manifest, written.error});
}
