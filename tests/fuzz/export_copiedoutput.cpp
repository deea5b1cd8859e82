// A copy of an earlier output and a new output made beside it, from entries of any name and kind:
// whatever they hold, the author is asked about exactly what then goes (nothing goes unasked),
// the copy gives way only whole to the output's files, and a refusal, a No or a failure leaves
// every entry of the place with its bytes, as the file system names it.
//
// Input: a byte (bits 0-1 the kind of copy: web test, SCORM package, page's media folder; bit 5
// an author's hidden folder beside the copy named like a work folder, which is the author's; bit 7
// the author's No), then entries, each a byte and a name up to a NUL. The byte says where the
// entry is: 1 in the copy, 2 in the output, 16 beside the copy instead of in it; what it is: 4 a
// folder, 8 (in the copy) a link.
#include "fuzzinput.h"

#include "cdfolder.h"
#include "foldersnapshot.h"
#include "outputfolder.h"
#include "stagedoutput.h"
#include "workfolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

constexpr const char* copyEnginesPage = "<html><head><meta name=\"generator\" content=\"Orvandel\"></head></html>";
constexpr std::size_t copyMostEntries = 48;
constexpr std::size_t copyLongestName = 120;

enum CopyEntryBits { inCopy = 1, inOutput = 2, isFolder = 4, isLink = 8, isBeside = 16 };

struct CopyKind {
    const char* folder;              // the copy's name in the place
    std::map<std::string, std::string> marks; // what makes it a copy, in the copy and the output
    std::map<std::string, std::string> beside; // in the place beside it
};

const CopyKind copyKinds[] = {
    {"testres", {{"control.htm", copyEnginesPage}}, {}},
    {"test",
     {{"imsmanifest.xml", "<manifest href=\"Content/index.html\">"}, {"Content/index.html", copyEnginesPage}},
     {}},
    {"ovresources", {}, {{"Contents.html", copyEnginesPage}, {"AUTORUN.INF", cdfolder::autorunText("Contents.html", true)}}},
};

// A relative name of a few plain parts; none for "", "..", an absolute path and the like.
bool isUsableName(std::string_view name, std::string_view copy)
{
    // A "\\" separates the parts of the engine's paths too.
    if (name.empty() || name.size() > copyLongestName || name.starts_with('/') || name.ends_with('/')
        || name.find("//") != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return false;
    // The name of a work folder of the copy's is the engine's: the next output removes it unasked.
    for (const auto& part : fs::path(name))
        if (part == "." || part == ".." || workfolder::isWorkFolderOf(part.string(), copy))
            return false;
    return true;
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

bool holdsWorkFolder(const fs::path& place, std::string_view copy)
{
    for (const auto& entry : fs::directory_iterator(place))
        if (workfolder::isWorkFolderOf(entry.path().filename().string(), copy))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The list of the engine's output folders goes to a scratch folder, not the user's.
    static const bool dataAside = ::setenv("XDG_DATA_HOME", fuzzing::freshFolder("data").c_str(), 1) == 0;
    fuzzing::require(dataAside, "a data folder of its own");
    fuzzing::Input input(data, size);
    const std::uint8_t head = input.byte();
    const CopyKind& kind = copyKinds[(head & 3) % std::size(copyKinds)];
    const bool agree = (head & 0x80) == 0;

    const fs::path place = fuzzing::freshFolder("place");
    const std::string copy = (place / kind.folder).string();
    fs::create_directory(copy);
    std::map<std::string, std::string> output = kind.marks, outputBeside;
    for (const auto& [name, bytes] : kind.marks)
        writeFile(fs::path(copy) / name, bytes);
    for (const auto& [name, bytes] : kind.beside)
        writeFile(place / name, bytes);
    if (head & 0x20)
        writeFile(place / ".photos.orvandel-2019ab/beach.jpg", "the author's");
    for (std::size_t n = 0; n < copyMostEntries; ++n) {
        const std::uint8_t bits = input.byte();
        const std::string_view name = input.part();
        if (!isUsableName(name, kind.folder)) {
            if (name.empty() && bits == 0)
                break;
            continue;
        }
        const fs::path where = (bits & isBeside) ? place : fs::path(copy);
        std::error_code ignored;
        if ((bits & inCopy) && (bits & isLink))
            fs::create_symlink("elsewhere", where / name, ignored);
        else if ((bits & inCopy) && (bits & isFolder))
            fs::create_directories(where / name, ignored);
        else if (bits & inCopy)
            writeFile(where / name, "copy " + std::string(name));
        if (bits & inOutput)
            ((bits & isBeside) ? outputBeside : output)[std::string(name)] = "output " + std::string(name);
    }

    const testenv::FolderSnapshot before = testenv::snapshotOf(place);
    testenv::FolderSnapshot made;
    std::vector<std::string> asked;
    bool wasAsked = false;
    outputfolder::Result placed;
    {
        StagedOutput staging(copy);
        fuzzing::require(staging.ready(), "a work folder is made");
        fs::create_directories(staging.staged(copy));
        for (const auto& [name, bytes] : output)
            writeFile(fs::path(staging.staged(copy)) / name, bytes);
        for (const auto& [name, bytes] : outputBeside)
            if (fs::path(name).begin()->string() != kind.folder)
                writeFile(fs::path(staging.staged((place / name).string())), bytes);
        made = testenv::snapshotOf(staging.staged(place.string() + "/"));
        placed = staging.finish([&](const std::string&, const std::vector<std::string>& goes) {
            wasAsked = true;
            asked = goes;
            return agree;
        });
    }
    const testenv::FolderSnapshot after = testenv::snapshotOf(place);
    fuzzing::require(!holdsWorkFolder(place, kind.folder), "no work folder is left");
    fuzzing::require(!wasAsked || placed.blocking.empty(), "a copy with entries of its own is refused unasked");
    if (!placed.ok) {
        fuzzing::require(after == before, "a refusal leaves every entry as it was");
        return 0;
    }
    fuzzing::require(testenv::replacedOrRemoved(before, after) == asked, "what goes is what the author was asked about");
    for (const auto& [name, seen] : after) {
        const bool output = made.contains(name) && made.at(name).bytes == seen.bytes;
        const bool kept = before.contains(name) && before.at(name) == seen;
        fuzzing::require(output || kept, "the place holds the output and what it kept, as it was");
    }
    for (const auto& [name, seen] : made)
        fuzzing::require(after.contains(name), "the whole output is in place");
    return 0;
}
