// The zip package: a test as a portable set of editor files. The prepared pages, their media and
// the test list are laid out in a package folder that names only what lies inside it, then packed
// by zip. Everything is flattened to bare file names, so names that meet are told apart.
#include "ovexport.h"

#include "bankformat.h"
#include "codepage.h"
#include "filecopy.h"
#include "folders.h"
#include "foldertree.h"
#include "ovfile.h"
#include "paths.h"
#include "tagtext.h"
#include "testlistfile.h"

#include <array>
#include <filesystem>
#include <set>

namespace {

constexpr const char* zipWorkFolderName = "rt6768ov3244";
constexpr const char* resourcesFolderName = "resources";
constexpr const char* noMedium = "0"; // a pair's value that names no file
constexpr int zipCaptionText = 1168;
constexpr int zipMediaLabelText = 1170;
constexpr int zipPagesLabelText = 1163;

// Elements of 2 characters or fewer hold nothing and are dropped.
constexpr std::size_t shortestKeptElement = 3;

// The file names given in one folder of the package, each once. Letter case does not tell two
// names apart: the archive may be unpacked where it does not.
class FreeNames {
public:
    // name, or when it is taken, the first free of name with "_2", "_3", ... before its extension.
    std::string take(const std::string& name)
    {
        const std::string extension = paths::extension(name);
        const std::string stem = name.substr(0, name.size() - extension.size());
        std::string candidate = name;
        for (int n = 2; taken.contains(codepage::lowerCase(candidate)); ++n)
            candidate = stem + "_" + std::to_string(n) + extension;
        taken.insert(codepage::lowerCase(candidate));
        return candidate;
    }

private:
    std::set<std::string> taken;
};

// The key by which a registered or resolved path is looked up.
std::string pathKey(const std::string& path)
{
    return paths::expand(path, "/");
}

using PairList = std::vector<std::pair<std::string, std::string>>; // (relative tag, absolute tag)

PairList suffixedPairs(std::initializer_list<const char*> names, const char* relative, const char* absolute)
{
    PairList pairs;
    for (const char* name : names)
        pairs.emplace_back(std::string(name) + relative, std::string(name) + absolute);
    return pairs;
}

// The pairs of a button's state images.
PairList buttonStatePairs(const std::string& button)
{
    const bool trueFalse = getTagInt(button, "buttonType", 0) != 0;
    PairList pairs;
    for (int n = 1; n <= (trueFalse ? 7 : 3); ++n) {
        const std::string name = (trueFalse ? "tf" : "s") + std::to_string(n);
        pairs.emplace_back(name + "r", name);
    }
    return pairs;
}

// The media pairs of a button: its state images only when it shows images of its own.
PairList buttonPairs(const std::string& button)
{
    const bool trueFalse = getTagInt(button, "buttonType", 0) != 0;
    PairList pairs;
    if (getTag(button, "ButtonStyle") == "1")
        pairs = buttonStatePairs(button);
    const PairList sounds = trueFalse ? suffixedPairs({"ButtonSound2", "ButtonSound3"}, "Rel", "")
                                      : suffixedPairs({"ButtonSound1"}, "Rel", "");
    pairs.insert(pairs.end(), sounds.begin(), sounds.end());
    return pairs;
}

// The kinds of elements that name media, in the order they are regrouped at the end of a page.
struct MediaKind {
    const char* name;
    PairList (*pairs)(const std::string& element);
};

const std::array<MediaKind, 5> mediaKinds{{
    {"ovPicture", [](const std::string&) { return suffixedPairs({"picFilePath", "picOverFilePath", "picDownFilePath", "picAudio"}, "Rel", "Abs"); }},
    {"ovButton", buttonPairs},
    {"ovDrag", [](const std::string&) { return suffixedPairs({"dragFilePath", "dragOverFilePath", "dragDownFilePath"}, "Rel", "Abs"); }},
    {"ovFeedback", [](const std::string&) { return suffixedPairs({"FeedbackAudio"}, "Rel", "Abs"); }},
    {"ovVideo", [](const std::string&) { return suffixedPairs({"videoFilePath"}, "Rel", "Abs"); }},
}};

// A package holds a medium's path in the relative form alone, in both tags of its pair: an
// absolute path of the author's machine is of no use elsewhere, and shows the author's folders.
void keepRelativeForm(std::string& text, const std::string& relativeTag, const std::string& absoluteTag)
{
    const std::string absolute = getTag(text, absoluteTag);
    if (!absolute.empty() && absolute != noMedium)
        text = setTag(text, absoluteTag, getTag(text, relativeTag));
}

void packagePairs(std::string& text, const PairList& pairs, const ovExport::PackagedMedia& media)
{
    for (const auto& [relative, absolute] : pairs)
        ovExport::packageMediaPath(text, relative, media, absolute);
}

// A prepared page with every media pair pointed into resources/: the background first, then the
// media elements cut out and put back at the end, kind after kind, each kind in page order.
std::string packagedPage(std::string page, const ovExport::PackagedMedia& media)
{
    // The engine's buttons folder, which preparation names for banks, is no part of a page file.
    page = removeTag(page, "exeBase");
    packagePairs(page, suffixedPairs({"tickFile", "crossFile", "questionAudio"}, "Rel", "Abs"), media);
    if (page.find("<ovBackground>") != std::string::npos) {
        std::string background = getTag(page, "ovBackground");
        packagePairs(background, suffixedPairs({"bgFilePath"}, "Rel", "Abs"), media);
        page = setTag(page, "ovBackground", background);
    }
    for (const MediaKind& kind : mediaKinds) {
        std::string collected;
        std::string element;
        while (cutNextTag(page, kind.name, element)) {
            if (element.size() < shortestKeptElement)
                continue;
            packagePairs(element, kind.pairs(element), media);
            // The pictures of a button style of the program are not packed; their paths still
            // go into the package in the relative form alone.
            if (kind.pairs == buttonPairs && getTag(element, "ButtonStyle") != "1")
                for (const auto& [relative, absolute] : buttonStatePairs(element))
                    keepRelativeForm(element, relative, absolute);
            collected += "<" + std::string(kind.name) + ">" + element + "</" + kind.name + ">";
        }
        page += collected;
    }
    return page;
}

std::string textOf(const PackageProgress& progress, int number)
{
    return progress.messageText ? progress.messageText(number) : std::string();
}

// One packing run: the folders, the names given so far and where each page and medium went.
class ZipPackageRun {
public:
    ZipPackageRun(const ovExport& exporter, const PackageProgress& progress) : exporter(exporter), progress(progress) {}

    ziparchive::Result run(const std::string& jobFile, const std::string& zipPath);

private:
    ziparchive::Result makeFolders(const std::string& packageName);
    ziparchive::Result copyMedia();
    void copySettingsFile(const std::string& jobFile);
    ziparchive::Result writePages();
    ziparchive::Result writeTestList(const std::string& jobFile);

    const ovExport& exporter;
    const PackageProgress& progress;
    std::string workFolder, packageFolder, resourcesFolder;
    FreeNames pageNames, mediaNames;
    ovExport::PackagedMedia media;                 // registered path -> name in resources/
    std::map<std::string, std::string> pageFiles;  // page file -> name in the package
};

ziparchive::Result ZipPackageRun::run(const std::string& jobFile, const std::string& zipPath)
{
    const std::string packageName = paths::changeExtension(paths::fileName(zipPath), "");
    if (packageName.empty() || packageName == "." || packageName == "..")
        return {false, "The zip file needs a name."};
    if (progress.initProgress)
        progress.initProgress(0, exporter.mediaCount + exporter.pageCount);
    if (progress.showProgress)
        progress.showProgress(0, textOf(progress, zipCaptionText), textOf(progress, zipMediaLabelText));

    pageNames.take(resourcesFolderName);
    pageNames.take(paths::fileName(jobFile));
    if (ziparchive::Result made = makeFolders(packageName); !made.ok)
        return made;
    if (ziparchive::Result copied = copyMedia(); !copied.ok)
        return copied;
    copySettingsFile(jobFile);
    if (progress.showProgress)
        progress.showProgress(-1, textOf(progress, zipCaptionText), textOf(progress, zipPagesLabelText));
    if (ziparchive::Result written = writePages(); !written.ok)
        return written;
    if (ziparchive::Result listed = writeTestList(jobFile); !listed.ok)
        return listed;
    return ziparchive::pack(workFolder, packageName, zipPath);
}

ziparchive::Result ZipPackageRun::makeFolders(const std::string& packageName)
{
    const platform::RuntimeFolder runtime = platform::runtimeFolder();
    if (!runtime.path)
        return {false, runtime.error};
    workFolder = paths::withTrailingSeparator(paths::join(paths::storedPath(*runtime.path), zipWorkFolderName));
    packageFolder = workFolder + packageName + "/";
    resourcesFolder = packageFolder + resourcesFolderName + "/";
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directory(paths::nativePath(workFolder), error);
    if (!fs::is_directory(fs::symlink_status(paths::nativePath(workFolder), error)))
        return {false, "The work folder cannot be made: " + workFolder};
    // The last package stays until the next one, which starts from an empty folder.
    deleteFolderTree(workFolder, true, false, workFolder);
    for (const std::string& folder : {packageFolder, resourcesFolder})
        if (!fs::create_directory(paths::nativePath(folder), error))
            return {false, "The folder cannot be made: " + folder + (error ? " (" + error.message() + ")" : "")};
    return {};
}

ziparchive::Result ZipPackageRun::copyMedia()
{
    const int count = std::min(exporter.mediaCount, static_cast<int>(ovExport::mediaLimit));
    for (int i = 0; i < count; ++i) {
        if (progress.setPosition)
            progress.setPosition(i);
        const std::string& path = exporter.mediaFiles[static_cast<std::size_t>(i)];
        // A medium is copied once, however many pages show it; a missing one is passed over.
        if (path.empty() || media.contains(pathKey(path)) || !paths::isExistingFile(path))
            continue;
        std::string name = mediaNames.take(paths::fileName(path));
        const filebytes::CopyResult copy = filebytes::copyNew(path, resourcesFolder + name);
        if (copy.status == filebytes::CopyStatus::Copied)
            media.emplace(pathKey(path), std::move(name));
        else if (copy.status != filebytes::CopyStatus::SourceMissing)
            return {false, resourcesFolder + name + ": " + copy.error};
    }
    return {};
}

void ZipPackageRun::copySettingsFile(const std::string& jobFile)
{
    const std::string folder = paths::folderOf(jobFile);
    const std::string beside = folder + "settingsFile.txt";
    const std::string source = paths::isExistingFile(beside) ? beside : folder + resourcesFolderName + "/settingsFile.txt";
    filebytes::copyNew(source, resourcesFolder + "settingsFile.txt");
}

ziparchive::Result ZipPackageRun::writePages()
{
    for (int i = 0; i < exporter.pageCount; ++i) {
        if (progress.stepProgress)
            progress.stepProgress();
        const std::string page = getTag(getTag(exporter.pageList, bankfile::pageElementName(static_cast<std::size_t>(i))),
                                        "ovQuestion");
        const std::string file = getTag(exporter.pageNames, "questionName" + std::to_string(i));
        // A page that stands twice in the test is one file of the package.
        const auto [entry, isNew] = pageFiles.try_emplace(pathKey(file), std::string());
        if (!isNew)
            continue;
        entry->second = pageNames.take(paths::fileName(file));
        const std::string target = packageFolder + entry->second;
        const filebytes::WriteResult saved = envelope::saveFile("<ovQuestion>" + packagedPage(page, media) + "</ovQuestion>", target);
        if (!saved.ok)
            return {false, target + ": " + saved.error};
    }
    return {};
}

// The test list names its pages by the names they have in the package, categories kept. A page
// that is not in the package keeps its file name, unless a page of the package has that name.
ziparchive::Result ZipPackageRun::writeTestList(const std::string& jobFile)
{
    testlistfile::List list = testlistfile::parse(ovOpen(jobFile)).list;
    std::string references;
    for (std::string reference : list.references) {
        const std::string page = testlistfile::resolveReference(reference, jobFile);
        const auto packed = page.empty() ? pageFiles.end() : pageFiles.find(pathKey(page));
        const std::string name = packed != pageFiles.end() ? packed->second
                                                            : pageNames.take(paths::fileName(getTag(reference, "ovFileRel")));
        const std::string categories = getTag(reference, "Categories");
        references += "<ovQuestionRef><ovFileRel>" + name + "</ovFileRel>"
            + (categories.empty() ? "" : "<Categories>" + categories + "</Categories>") + "</ovQuestionRef>";
    }
    const std::string target = packageFolder + paths::fileName(jobFile);
    const filebytes::WriteResult saved =
        envelope::saveFile("<ovTestList> " + setTag(list.settingsText, "questionFiles", references) + " </ovTestList>", target);
    if (!saved.ok)
        return {false, target + ": " + saved.error};
    return {};
}

} // namespace

void ovExport::packageMediaPath(std::string& page, const std::string& relativeTag, const PackagedMedia& media,
                                const std::string& absoluteTag)
{
    const std::string absolute = getTag(page, absoluteTag);
    if (absolute.empty() || absolute == noMedium)
        return;
    const auto packed = media.find(pathKey(absolute));
    if (packed != media.end())
        page = setTag(page, relativeTag, std::string(resourcesFolderName) + "/" + packed->second);
    keepRelativeForm(page, relativeTag, absoluteTag);
}

ziparchive::Result ovExport::writeZipPackage(const std::string& jobFile, const std::string& zipPath,
                                             const PackageProgress& progress) const
{
    return ZipPackageRun(*this, progress).run(jobFile, zipPath);
}
