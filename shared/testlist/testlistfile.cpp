/*
 * Reads a test list into its settings text and two vectors, references and categories, and joins
 * them again for writing. Reading runs from openFile through readFile to parse; saving runs from
 * save through fileText to the envelope. In between, callers change the vectors, and fileText
 * rebuilds the matching elements from them. References are looked up from the list's folder on
 * opening and again on writing, then from the folder of the path being written, which may be a new
 * one.
 */
#include "testlistfile.h"

#include "filetags.h"
#include "ovfile.h"
#include "paths.h"
#include "tagtext.h"
#include "textoperations.h"

#include <filesystem>
#include <optional>

namespace testlistfile {
namespace {

// Elements are cut while at least this much text is left, as the lists were always read.
constexpr std::size_t shortestElementText = 6;

// Cuts the first element of that name from text; false when there is none left to cut.
bool cutElement(std::string& text, std::string_view name, std::string& value)
{
    return text.size() >= shortestElementText && cutNextTag(text, name, value);
}

std::vector<std::string> categoriesOf(std::string_view ovCategories)
{
    std::vector<std::string> categories;
    std::string rest(ovCategories);
    std::string value;
    // Blank values are cut from the text but do not count towards the limit.
    while (categories.size() < maxCategories && cutElement(rest, "ovCategory", value))
        if (const std::string_view name = trimText(value); !name.empty())
            categories.emplace_back(name);
    return categories;
}

Status statusOf(envelope::Status status)
{
    // There is no default case, so a compiler can warn when envelope::Status gains a value that is
    // not mapped here.
    switch (status) {
    case envelope::Status::Ok:
        return Status::Ok;
    case envelope::Status::Missing:
        return Status::Missing;
    case envelope::Status::Unreadable:
        return Status::Unreadable;
    case envelope::Status::Damaged:
        return Status::Damaged;
    }
    return Status::Damaged;
}

bool isEmptyFile(std::string_view path)
{
    std::error_code error;
    // The size must be asked for first, since that call sets error. On failure it returns the
    // largest value, not 0, so an unreadable file does not pass as empty.
    return std::filesystem::file_size(paths::nativePath(path), error) == 0 && !error;
}

std::string joined(const std::vector<std::string>& values, std::string_view name)
{
    const std::string open = "<" + std::string(name) + ">";
    const std::string close = "</" + std::string(name) + ">";
    std::string text;
    for (const std::string& value : values)
        if (!value.empty())
            text += open + value + close;
    return text;
}

} // namespace

std::vector<std::string> referencesOf(std::string_view questionFiles)
{
    constexpr std::string_view name = "ovQuestionRef";
    std::vector<std::string> references;
    // An empty reference is passed over: it must not hide the pages after it.
    const auto take = [&references](std::string_view value) {
        if (!value.empty())
            references.emplace_back(value);
    };
    // While only blanks stand before each element, cutting it leaves the text after it, trimmed:
    // read on there rather than copy the whole rest for every page.
    std::string_view ahead = questionFiles;
    // Moves a view along the text instead of cutting a string. It must find the same references as
    // the cutting loop below, and hands over to it, with ahead still at the unread text, as soon
    // as something other than blanks stands before an element or an element is not closed.
    while (references.size() < maxReferences && ahead.size() >= shortestElementText) {
        // The marker is spelt out here and must match name, which nextElement uses.
        std::size_t at = findMarker(ahead, "<ovQuestionRef>");
        if (at == std::string_view::npos || !trimText(ahead.substr(0, at)).empty())
            break;
        const std::optional<std::string_view> value = nextElement(ahead, name, at);
        if (!value)
            break;
        take(*value);
        // nextElement has moved at past the element it returned, so the view now starts at the
        // text behind it.
        ahead = trimText(ahead.substr(at));
    }
    // Anything else before an element: cut as the lists were always read.
    std::string rest(ahead);
    std::string value;
    // Both loops fill the same vector, so the limit holds for their sum; once the first has
    // reached it, this one does not run.
    while (references.size() < maxReferences && cutElement(rest, name, value))
        take(value);
    return references;
}

Read parse(std::string_view text)
{
    // A missing version reads as 0 and is accepted, as are 1 and 2; 3 is refused before anything
    // else is taken from the text.
    if (getTagInt(text, "version", 0) > currentVersion)
        return {Status::NewerVersion, "the list was made by a later version", {}};
    Read read;
    const std::string_view stored = getTagView(text, "ovTestList");
    // Measured before setTag adds the version, after which even a list without settings would have
    // some text.
    read.storedLength = stored.size();
    read.list.settingsText = setTag(stored, "version", std::to_string(currentVersion));
    read.list.references = referencesOf(getTag(read.list.settingsText, "questionFiles"));
    read.list.categories = categoriesOf(getTag(read.list.settingsText, "ovCategories"));
    return read;
}

Read readFile(std::string_view path)
{
    envelope::Read file = envelope::openFile(path);
    // The envelope's Damaged is overruled only for a file of size 0; its text is then empty, and
    // parse makes an empty list of it.
    if (file.status == envelope::Status::Damaged && isEmptyFile(path))
        file = {envelope::Status::Ok, {}, {}}; // holds nothing that a save could lose
    if (file.status != envelope::Status::Ok)
        return {statusOf(file.status), std::move(file.message), {}};
    return parse(file.text);
}

Read openFile(std::string_view path)
{
    Read read = readFile(path);
    // After a failure there are no references to resolve, and the status and message go to the
    // caller unchanged.
    if (read.status == Status::Ok)
        resolveReferences(read.list.references, path);
    return read;
}

std::string resolveReference(std::string& reference, std::string_view listPath)
{
    return resolveFileTags(reference, paths::folderOf(listPath), "ovFileRel", "ovFileAbs");
}

void resolveReferences(std::vector<std::string>& references, std::string_view listPath)
{
    for (std::string& reference : references)
        resolveReference(reference, listPath);
}

std::string newReference(std::string_view pagePath)
{
    return "<ovFileAbs>" + std::string(pagePath) + "</ovFileAbs><ovFileRel> </ovFileRel>";
}

std::string shownName(std::string_view path)
{
    const std::string name = paths::fileName(path);
    // "Maths.ovl" has 9 characters and gives the first 5, "Maths". A name shorter than 4 gives "",
    // as the unsigned subtraction would otherwise wrap and keep the whole name.
    return name.substr(0, name.size() < 4 ? 0 : name.size() - 4);
}

std::string fileText(List& list, std::string_view path, std::string_view rules)
{
    std::string& settings = list.settingsText;
    // Only a value of exactly "0" is replaced. The name then stays in list, so saving the same
    // list later under another path keeps the first name.
    if (getTag(settings, "TestName") == "0")
        settings = setTag(settings, "TestName", shownName(path));
    // Has to come before the references are joined, or the file would hold them as they were for
    // the old place.
    resolveReferences(list.references, path);
    settings = setTag(settings, "questionFiles", joined(list.references, "ovQuestionRef"));
    settings = setTag(settings, "ovCategories", joined(list.categories, "ovCategory"));
    if (!rules.empty())
        settings = setTag(settings, "displayRules", rules);
    return "<ovTestList> " + settings + " </ovTestList>";
}

bool save(List& list, std::string_view path, std::string_view rules)
{
    // fileText changes list before anything is written, so the changes remain in it even when this
    // returns false.
    return saveOvFile(fileText(list, path, rules), path);
}

} // namespace testlistfile
