#include "testlistfile.h"

#include "filetags.h"
#include "ovfile.h"
#include "paths.h"
#include "tagtext.h"
#include "textoperations.h"

#include <filesystem>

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
    while (categories.size() < maxCategories && cutElement(rest, "ovCategory", value))
        if (const std::string_view name = trimText(value); !name.empty())
            categories.emplace_back(name);
    return categories;
}

Status statusOf(envelope::Status status)
{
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
    std::vector<std::string> references;
    std::string rest(questionFiles);
    std::string value;
    // An empty reference is passed over: it must not hide the pages after it.
    while (references.size() < maxReferences && cutElement(rest, "ovQuestionRef", value))
        if (!value.empty())
            references.push_back(std::move(value));
    return references;
}

Read parse(std::string_view text)
{
    if (getTagInt(text, "version", 0) > currentVersion)
        return {Status::NewerVersion, "the list was made by a later version", {}};
    Read read;
    const std::string_view stored = getTagView(text, "ovTestList");
    read.storedLength = stored.size();
    read.list.settingsText = setTag(stored, "version", std::to_string(currentVersion));
    read.list.references = referencesOf(getTag(read.list.settingsText, "questionFiles"));
    read.list.categories = categoriesOf(getTag(read.list.settingsText, "ovCategories"));
    return read;
}

Read openFile(std::string_view path)
{
    envelope::Read file = envelope::openFile(path);
    if (file.status == envelope::Status::Damaged && isEmptyFile(path))
        file = {envelope::Status::Ok, {}, {}}; // holds nothing that a save could lose
    if (file.status != envelope::Status::Ok)
        return {statusOf(file.status), std::move(file.message), {}};
    Read read = parse(file.text);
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
    return name.substr(0, name.size() < 4 ? 0 : name.size() - 4);
}

std::string fileText(List& list, std::string_view path, std::string_view rules)
{
    std::string& settings = list.settingsText;
    if (getTag(settings, "TestName") == "0")
        settings = setTag(settings, "TestName", shownName(path));
    resolveReferences(list.references, path);
    settings = setTag(settings, "questionFiles", joined(list.references, "ovQuestionRef"));
    settings = setTag(settings, "ovCategories", joined(list.categories, "ovCategory"));
    if (!rules.empty())
        settings = setTag(settings, "displayRules", rules);
    return "<ovTestList> " + settings + " </ovTestList>";
}

bool save(List& list, std::string_view path, std::string_view rules)
{
    return saveOvFile(fileText(list, path, rules), path);
}

} // namespace testlistfile
