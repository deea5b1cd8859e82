/*
 * Takes paths apart and rebuilds them as text, and asks the file system about them. Stored paths
 * are code page text in which "/" and "\" both separate; nativePath makes them UTF-8 for the
 * system, and storedPath brings names back. Comparisons rest on expand, which normalises without
 * touching the disk. Existence answers go through remembered, so while a LookupMemo lives on the
 * thread they can be older than the disk.
 */
#include "paths.h"

#include "codepage.h"
#include "lookupmemo.h"

#include <algorithm>
#include <system_error>

#include <sys/stat.h>

namespace paths {
namespace {

std::size_t lastSeparator(std::string_view path)
{
    for (std::size_t i = path.size(); i > 0; --i)
        if (isSeparator(path[i - 1]))
            return i - 1;
    return std::string_view::npos;
}

FolderEntry::Kind kindOf(const std::filesystem::directory_entry& entry)
{
    std::error_code error; // an entry that cannot be examined is Other
    // Links come first because is_directory follows them: a link to a folder ends up as Other, so
    // a walk that enters only Folder entries cannot loop through links.
    if (entry.is_symlink(error))
        return entry.is_regular_file(error) ? FolderEntry::Kind::File : FolderEntry::Kind::Other;
    if (entry.is_directory(error))
        return FolderEntry::Kind::Folder;
    return entry.is_regular_file(error) ? FolderEntry::Kind::File : FolderEntry::Kind::Other;
}

} // namespace

// Empty names are dropped, so "/a//b\" gives "a" and "b". The leading "/" is lost too; expand puts
// it back itself.
std::vector<std::string> parts(std::string_view path)
{
    std::vector<std::string> names;
    std::string part;
    for (char c : path) {
        if (isSeparator(c)) {
            if (!part.empty())
                names.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        names.push_back(part);
    return names;
}

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

std::string withSlashes(std::string_view path)
{
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

bool isAbsolute(std::string_view path)
{
    return !path.empty() && path.front() == '/';
}

std::string folderOf(std::string_view path)
{
    const auto at = lastSeparator(path);
    return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at + 1));
}

std::string fileName(std::string_view path)
{
    const auto at = lastSeparator(path);
    return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

std::string extension(std::string_view path)
{
    // Searching the name alone keeps a dot in a folder from counting: "v1.2/readme" has no
    // extension, while "a.tar.gz" gives ".gz".
    const std::string name = fileName(path);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string changeExtension(std::string_view path, std::string_view ext)
{
    const std::string name = fileName(path);
    const auto dot = name.rfind('.');
    // The name is the tail of path, so cutting its length leaves the folder with its separators as
    // written. ext must bring its own dot.
    std::string result(path.substr(0, path.size() - name.size()));
    result += dot == std::string::npos ? name : name.substr(0, dot);
    result += ext;
    return result;
}

std::string withTrailingSeparator(std::string_view folder)
{
    std::string result = withSlashes(folder);
    // An empty folder becomes "/", the root, which is why join handles that case before calling
    // here.
    if (result.empty() || result.back() != '/')
        result += '/';
    return result;
}

std::string withoutTrailingSeparator(std::string_view path)
{
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    return std::string(path);
}

std::string join(std::string_view folder, std::string_view name)
{
    if (folder.empty())
        return withSlashes(name);
    std::string_view rest = name;
    // Leading separators would make name look absolute; without them "/a" and "/b" join to "/a/b".
    while (!rest.empty() && isSeparator(rest.front()))
        rest.remove_prefix(1);
    return withTrailingSeparator(folder) + withSlashes(rest);
}

std::string expand(std::string_view path, std::string_view base)
{
    const std::string full = isAbsolute(withSlashes(path)) ? withSlashes(path) : join(base, path);
    std::vector<std::string> kept;
    for (const std::string& part : parts(full)) {
        if (part == ".")
            continue;
        if (part == "..") {
            // With nothing left to remove, ".." is dropped: "/../a" becomes "/a". This works on
            // text alone, so links are not resolved.
            if (!kept.empty())
                kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    std::string result = isAbsolute(full) ? "/" : "";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0)
            result += '/';
        result += kept[i];
    }
    return result;
}

// For target "/a/b/c.png" and base "/a/d" one part is common: one "../" leaves "d", then "b/c.png"
// follows. Equal paths give "".
std::string relativeTo(std::string_view target, std::string_view baseFolder)
{
    const auto to = parts(expand(target, "/"));
    const auto from = parts(expand(baseFolder, "/"));
    std::size_t common = 0;
    while (common < to.size() && common < from.size() && to[common] == from[common])
        ++common;
    std::string result;
    for (std::size_t i = common; i < from.size(); ++i)
        result += "../";
    for (std::size_t i = common; i < to.size(); ++i) {
        result += to[i];
        if (i + 1 < to.size())
            result += '/';
    }
    return result;
}

bool samePath(std::string_view a, std::string_view b)
{
    return expand(a, "/") == expand(b, "/");
}

bool sameFile(std::string_view a, std::string_view b)
{
    std::error_code error;
    const bool same = std::filesystem::equivalent(nativePath(a), nativePath(b), error);
    // When the files cannot be examined, as when neither exists, the normalised text decides.
    return error ? samePath(a, b) : same;
}

std::filesystem::path nativePath(std::string_view path)
{
    return std::filesystem::path(codepage::toUtf8(withSlashes(path)));
}

std::string storedPath(const std::filesystem::path& path)
{
    return codepage::fromUtf8(path.generic_string());
}

bool isExistingFile(std::string_view path)
{
    // The key holds the path as given, so two spellings of one file are asked separately.
    return remembered<bool>("exists:" + std::string(path), [path] {
        // stat on the converted bytes: a std::filesystem::path would split itself into its
        // parts first, and a page open asks this thousands of times.
        const std::string native = codepage::toUtf8(withSlashes(path));
        struct stat status {};
        // c_str() ends at the first NUL, so without this check stat would answer for a shorter
        // name.
        return native.find('\0') == std::string::npos && ::stat(native.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    });
}

std::vector<std::string> listFolder(std::string_view folder, Entries which)
{
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened yields the end iterator, hence an empty list; folderEntries
    // tells the two apart.
    for (const auto& entry : std::filesystem::directory_iterator(nativePath(folder), error)) {
        std::error_code typeError;
        const bool isFolder = entry.is_directory(typeError);
        if (typeError)
            continue;
        // Whatever is not a folder passes as a file, and a link to a folder counts as a folder,
        // unlike in kindOf.
        if ((which == Entries::Folders) == isFolder)
            names.push_back(storedPath(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<FolderEntry>> folderEntries(std::string_view folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entry(nativePath(folder), error);
    if (error)
        return std::nullopt;
    std::vector<FolderEntry> entries;
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        entries.push_back({storedPath(entry->path().filename()), kindOf(*entry)});
    // A failed increment also ends the loop, so without this second check a partial list would
    // pass for a complete one.
    if (error)
        return std::nullopt;
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

std::string findFileIgnoringCase(std::string_view folder, std::string_view name)
{
    // Only a single name is accepted; a separator or ".." could lead out of folder.
    if (name.empty() || name == "." || name == ".." || std::any_of(name.begin(), name.end(), isSeparator))
        return {};
    if (const std::string exact = join(folder, name); isExistingFile(exact))
        return exact;
    // Folds ASCII letters only, whatever the locale; other code page bytes must match exactly.
    const auto lower = [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    const auto sameName = [&](std::string_view candidate) {
        return std::equal(candidate.begin(), candidate.end(), name.begin(), name.end(),
                          [&](char a, char b) { return lower(static_cast<unsigned char>(a)) == lower(static_cast<unsigned char>(b)); });
    };
    // The list is sorted by bytes, so the choice is stable: asked for "a.png", "A.png" wins over
    // "a.PNG".
    for (const std::string& file : listFolder(folder, Entries::Files))
        if (sameName(file))
            return join(folder, file);
    return {};
}

} // namespace paths
