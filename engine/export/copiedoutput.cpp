#include "copiedoutput.h"

#include "codepage.h"
#include "controlimages.h"
#include "filebytes.h"
#include "paths.h"
#include "textoperations.h"
#include "webescape.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <unordered_set>

namespace copiedoutput {
namespace {

namespace fs = std::filesystem;

// What the engine writes into the head of every page of web output (the block "ovMGenTag").
constexpr std::string_view generatorMark = "<meta name=\"generator\" content=\"Orvandel";
// A SCORM package's manifest and the start page it names, which stands beside it.
constexpr std::string_view manifestName = "imsmanifest.xml";
constexpr std::string_view packageStartPage = "Content/index.html";
// The characters that end a name in a page: quotes, brackets, markup, blanks, separators of a
// script or a style, the backslash of an escaped quote and the ends of an entity ("&#39;").
constexpr std::string_view nameDelimiters = "\"'()<>= \t\r\n\\,;&";

bool endsWith(const std::string& name, std::string_view end)
{
    return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

bool mayBePage(const std::string& name)
{
    return endsWith(name, ".htm") || endsWith(name, ".html") || endsWith(name, ".js") || name == manifestName
        || (endsWith(name, ".xsd") && name.find('/') == std::string::npos);
}

// What the engine puts into every web test's folder whether a page names it or not: the style
// sheet, the program's tick and cross, the help page and pictures of buttons/ (all the control
// images of a style, used or not), and media under the names it gives them ("rn12.gif").
bool isEnginesOwn(const std::string& name)
{
    static const std::set<std::string> fixed = [] {
        std::set<std::string> names{"style.css", "tick.gif", "cross.gif", "buttons/Help.htm", "buttons/blank.gif",
                                    "buttons/owl.gif"};
        for (const std::string_view image : controlImages)
            names.insert("buttons/" + lowerAscii(image));
        return names;
    }();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t dot = name.find('.');
    const bool renamed = name.starts_with("rn") && dot > 2 && dot != std::string::npos && dot + 1 < name.size()
        && std::all_of(name.begin() + 2, name.begin() + static_cast<std::ptrdiff_t>(dot), isDigit)
        && std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dot) + 1, name.end(),
                       [&isDigit](char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    return fixed.contains(name) || renamed;
}

std::string folderOfName(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// Whether a run of a page's text has the form of a file name: a name, a dot and an extension of
// letters and digits ("q0.htm", "media/planet.jpg"), unlike the words and names of its script.
bool hasFileExtension(std::string_view name)
{
    const std::size_t slash = name.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == file.size())
        return false;
    return std::all_of(file.begin() + static_cast<std::ptrdiff_t>(dot) + 1, file.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Whether the run of text at "at" is the value of an attribute that names a file (src, href,
// background, data, data-page) or what url() holds, its quotes (escaped or not) left out.
bool namedByAttribute(std::string_view text, std::size_t at)
{
    while (at > 0 && (text[at - 1] == '"' || text[at - 1] == '\'' || text[at - 1] == '\\'))
        --at;
    if (at == 0 || (text[at - 1] != '=' && text[at - 1] != '('))
        return false;
    const std::size_t wordEnd = at - 1;
    std::size_t word = wordEnd;
    const auto inWord = [](char c) { return c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    while (word > 0 && inWord(text[word - 1]))
        --word;
    static const std::set<std::string, std::less<>> attributes{"src", "href", "background", "data", "data-page"};
    const std::string name = lowerAscii(text.substr(word, wordEnd - word));
    return text[wordEnd] == '(' ? name == "url" : attributes.contains(name);
}

// The files a page names: the runs of its text between delimiters that are the values of
// attributes naming files or have the form of a file name, each also taken from the page's
// folder, so that they compare with the names of the files below the top folder. The other words
// of a page (its texts, its script's names) name nothing, whatever file is called so.
void addNamesOf(const std::string& page, const std::string& text, std::unordered_set<std::string>& names)
{
    const std::string folder = folderOfName(page);
    std::size_t at = 0;
    while ((at = text.find_first_not_of(nameDelimiters, at)) != std::string::npos) {
        const std::size_t end = std::min(text.find_first_of(nameDelimiters, at), text.size());
        std::string name = text.substr(at, end - at);
        const bool named = hasFileExtension(name) || namedByAttribute(text, at);
        at = end;
        if (!named)
            continue;
        if (name.starts_with("./"))
            name.erase(0, 2);
        names.insert(folder + name);
    }
}

// The forms in which a page names a file (a path relative to the top folder, in UTF-8): as it
// stands, in the code page of the pages, and with every byte but letters, digits and "-._~"
// written "%" and two hex digits, as the pages' links hold names.
std::vector<std::string> namings(const std::string& path)
{
    std::string encoded;
    for (const std::string& part : paths::parts(path))
        encoded += (encoded.empty() ? "" : "/") + webescape::urlPathSegment(codepage::fromUtf8(part));
    return {path, codepage::fromUtf8(path), encoded};
}

} // namespace

std::vector<std::string> files(const std::string& folder)
{
    const fs::path root = paths::nativePath(folder);
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        const fs::file_status status = entry->symlink_status(error);
        if (error || fs::is_directory(status))
            continue;
        if (!fs::is_regular_file(status))
            return {};
        names.push_back(fs::relative(entry->path(), root, error).generic_string());
    }
    if (error || names.empty())
        return {};
    std::sort(names.begin(), names.end());

    std::unordered_set<std::string> pages, named;
    for (const std::string& name : names) {
        if (!mayBePage(name))
            continue;
        const std::optional<std::string> text = filebytes::read(paths::join(folder, paths::storedPath(name)));
        if (!text)
            return {};
        const bool manifest = name == manifestName && text->find("<manifest") != std::string::npos
            && text->find("\"" + std::string(packageStartPage) + "\"") != std::string::npos;
        // The schema files beside a manifest name the schema files they import.
        const bool schema = endsWith(name, ".xsd") && std::binary_search(names.begin(), names.end(), std::string(manifestName));
        if (manifest || schema || text->find(generatorMark) != std::string::npos) {
            pages.insert(name);
            addNamesOf(name, *text, named);
        }
    }
    const bool headed = pages.contains("control.htm")
        || (pages.contains(std::string(manifestName)) && pages.contains(std::string(packageStartPage)));
    if (!headed)
        return {};
    const auto isNamed = [&named](const std::string& name) {
        const std::vector<std::string> forms = namings(name);
        return std::any_of(forms.begin(), forms.end(), [&named](const std::string& form) { return named.contains(form); });
    };
    for (const std::string& name : names) {
        // A page's script (NAME.htm.js), which the frame page loads for the page, goes with it.
        const std::string page = endsWith(name, ".htm.js") ? name.substr(0, name.size() - 3) : name;
        if (!pages.contains(page) && !isNamed(page) && !isEnginesOwn(name))
            return {};
    }
    std::vector<std::string> stored;
    for (const std::string& name : names)
        stored.push_back(paths::storedPath(name));
    return stored;
}

bool remove(const std::string& folder, const std::vector<std::string>& files)
{
    const fs::path root = paths::nativePath(folder);
    std::error_code error;
    for (const std::string& file : files)
        fs::remove(paths::nativePath(paths::join(folder, file)), error);
    // The sub-folders left empty, the deepest first.
    std::vector<fs::path> folders;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_directory(error) && !entry->is_symlink(error))
            folders.push_back(entry->path());
    std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
        return a.native().size() > b.native().size();
    });
    for (const fs::path& sub : folders)
        if (fs::is_empty(sub, error))
            fs::remove(sub, error);
    return fs::is_empty(root, error) && !error;
}

} // namespace copiedoutput
