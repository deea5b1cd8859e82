/*
 * Sorts a link into one of the kinds and finds the file it means. followLink settles the cases
 * that need no file first, then refuses unlisted types before touching the disk, and only then
 * looks for the file in three places. Whether a found document may be opened depends on its
 * permissions and first bytes.
 */
#include "examlinks.h"

#include "paths.h"
#include "textoperations.h"

#include <algorithm>
#include <iterator>
#include <filesystem>
#include <fstream>

namespace examlinks {
namespace {

// Documents and media the desktop opens in a viewer: web pages, PDF, office documents, pictures,
// sound, video and plain text.
constexpr std::string_view documentExtensions[] = {
    ".htm", ".html", ".pdf", ".doc", ".docx", ".odt", ".ods", ".odp", ".rtf", ".xls", ".xlsx", ".ppt", ".pptx",
    ".pps", ".ppsx", ".csv", ".jpg", ".jpeg", ".png", ".gif", ".bmp", ".svg", ".tif", ".tiff", ".mp3", ".wav",
    ".ogg", ".wma", ".mid", ".mp4", ".m4v", ".avi", ".mpg", ".mpeg", ".wmv", ".webm", ".mov", ".txt"};

bool isWebAddress(std::string_view link)
{
    const std::string lower = lowerAscii(link.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

bool isBankPath(std::string_view path)
{
    return path.find(".ovb") != std::string_view::npos;
}

bool isDocumentType(std::string_view path)
{
    const std::string extension = lowerAscii(paths::extension(path));
    return std::find(std::begin(documentExtensions), std::end(documentExtensions), extension) != std::end(documentExtensions);
}

// A file that could run as a program: any execute permission, or a script's "#!" first line.
bool isExecutable(const std::string& path)
{
    const std::filesystem::path file = paths::nativePath(path);
    std::error_code error;
    const std::filesystem::perms permissions = std::filesystem::status(file, error).permissions();
    using std::filesystem::perms;
    // A file whose status cannot be read counts as executable, so followLink refuses it when in
    // doubt.
    if (error || (permissions & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none)
        return true;
    std::ifstream in(file, std::ios::binary);
    char start[2] = {};
    in.read(start, 2);
    // A file shorter than two bytes cannot hold "#!", and the count keeps the zeroed buffer from
    // being judged.
    return in.gcount() == 2 && start[0] == '#' && start[1] == '!';
}

} // namespace

Link followLink(std::string_view link, std::string_view bankPath, std::string_view programFolder)
{
    const std::string text(trimText(link));
    if (text.empty() || text == "-empty45646-")
        return {};
    if (text == "contentspage")
        return {Kind::ContentsPage, text};
    if (isWebAddress(text))
        return {Kind::WebAddress, text};
    if (!isBankPath(text) && !isDocumentType(text))
        return {Kind::Refused, text};
    std::string target = text;
    // Each round tests the current target before replacing it: the link as given, then the path
    // beside the bank. The path beside the program is assigned last and tested only after the
    // loop, so it is also the path a NotFound carries.
    for (const std::string& beside :
         {paths::join(paths::folderOf(bankPath), text), paths::join(programFolder, text)}) {
        if (paths::isExistingFile(target))
            break;
        target = beside;
    }
    if (!paths::isExistingFile(target))
        return {Kind::NotFound, target};
    if (isBankPath(target))
        return {Kind::Bank, target};
    return {isExecutable(target) ? Kind::Refused : Kind::Document, target};
}

} // namespace examlinks
